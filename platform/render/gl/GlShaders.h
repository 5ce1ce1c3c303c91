#pragma once
// GLSL 3.30 sources of the renderer's programs. Vertex attribute locations are fixed here
// and in GlMeshCache / GlInstanceLayout: 0 position, 1 normal, 2 uv, 3.. per instance.
#include <string>

namespace ragbox::shaders {

/// What a lit program computes. Software GL runs every branch of a shader for every pixel,
/// so what a draw does not need is compiled out rather than skipped at run time.
struct LitFeatures {
    /// Lookups of the sun's shadow map per pixel: 0 (no shadows), 1 or 4.
    int shadowLookups = 0;
    /// Adds the frame's point lights.
    bool pointLights = false;
    /// Discards pixels below the cut-out threshold (which also stops the early depth test).
    bool cutOut = false;
    /// Adds the sun's highlight, for surfaces with a glossiness.
    bool glossy = false;
};

/// Lit meshes and decals: sun, sky ambient, point lights, highlights, fog and cut-out, as
/// `features` asks.
std::string litVertex(const LitFeatures& features);
std::string litFragment(const LitFeatures& features);
/// Depth only, for the sun's shadow map.
std::string shadowVertex();
std::string shadowFragment();
/// The sky gradient on a full-screen triangle behind everything.
std::string skyVertex();
std::string skyFragment();
/// Camera-facing particle quads.
std::string particleVertex();
std::string particleFragment();
/// Coloured line strips.
std::string lineVertex();
std::string lineFragment();
/// Full-screen copy of the 3D image to the output (scaled with bilinear filtering), plain or
/// with FXAA.
std::string postVertex();
std::string copyFragment();
std::string fxaaFragment();

}  // namespace ragbox::shaders
