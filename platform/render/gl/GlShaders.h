#pragma once
// GLSL 3.30 sources of the renderer's programs. Vertex attribute locations are fixed here
// and in GlMeshCache / GlInstanceLayout: 0 position, 1 normal, 2 uv, 3.. per instance.
#include <string>

namespace ragbox::shaders {

/// Lit meshes and decals: sun with shadow map, sky ambient, point lights, fog, cut-out.
std::string litVertex();
std::string litFragment();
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
/// Full-screen copy of the 3D image to the output, with optional FXAA.
std::string postVertex();
std::string postFragment();

}  // namespace ragbox::shaders
