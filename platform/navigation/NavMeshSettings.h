#pragma once
// How a navigation mesh is built: the voxel size Recast rasterises the level at and the one
// agent shape the mesh is made for (agents of other sizes walk the same mesh).
namespace ragbox {

struct NavMeshSettings {
    /// Horizontal voxel size; smaller follows walls more closely and builds slower.
    float cellSize = 0.2f;
    float cellHeight = 0.1f;
    /// Walls are kept this far from the walkable area.
    float agentRadius = 0.4f;
    /// Clearance an agent needs above the ground.
    float agentHeight = 1.8f;
    /// Highest ledge an agent steps up.
    float agentMaxClimb = 0.4f;
    /// Steepest walkable slope, degrees.
    float agentMaxSlope = 45;
};

}  // namespace ragbox
