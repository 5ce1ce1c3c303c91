/*
 * Returns the GLSL text of the renderer's programs, vertex and fragment stages separately. The lit
 * pair is assembled from the version line, a block of #defines and a body, so both halves must be
 * built from the same LitFeatures or their varyings stop matching. The lit, particle and line
 * fragment shaders splice in the fog chunk, whose uCameraPosition and uFog uniforms then have to
 * be set. Attribute locations, uniform names and array sizes are a contract with the C++ code that
 * feeds them.
 */
#include "platform/render/gl/GlShaders.h"

namespace ragbox::shaders {
namespace {

// Fog and the sky colour are shared by every program that draws into the world.
const char* kFogChunk = R"(
uniform vec3 uCameraPosition;
uniform vec4 uFog;  // rgb colour, a density (0: no fog)
vec3 applyFog(vec3 color, vec3 world) {
    float d = uFog.a * length(world - uCameraPosition);
    return mix(uFog.rgb, color, exp(-d * d));
}
)";

// The corners come from gl_VertexID, so the draw must issue three vertices starting at 0 and needs
// no vertex buffer. The literal opens directly with #version because GlWebShaderPrelude::adapt
// matches that line only at the first character.
const char* kFullScreenTriangle = R"(#version 330 core
out vec2 vNdc;
void main() {
    // One triangle covering the screen: (-1,-1), (3,-1), (-1,3).
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The preprocessor switches of a lit program: see LitFeatures.
std::string litDefines(const LitFeatures& features) {
    std::string defines;
    // SHADOWS carries a value because the fragment shader tests it with #if as well as #ifdef: 1
    // selects the single lookup, any other positive count the four-lookup average. At 0 it stays
    // undefined, which removes the shadow varying from both stages.
    if (features.shadowLookups > 0)
        defines += "#define SHADOWS " + std::to_string(features.shadowLookups) + "\n";
    if (features.pointLights) defines += "#define POINT_LIGHTS\n";
    if (features.cutOut) defines += "#define CUT_OUT\n";
    if (features.glossy) defines += "#define GLOSSY\n";
    return defines;
}

}  // namespace

// The w of each normal-matrix column carries a separate per-instance number, so those three must
// not be treated as part of the matrix. Texture coordinates are scaled before they are offset:
// scale 2 and offset 0.5 take 1 to 2.5. The shadow position moves along the normal by 0.5 of
// uShadowNormalOffset where the surface faces the sun and by 1.5 where it is edge-on, which needs
// uToSun to be a unit vector.
std::string litVertex(const LitFeatures& features) {
    // The defines go after #version, which must precede other directives, and before the body
    // whose #ifdef blocks they control.
    return "#version 330 core\n" + litDefines(features) + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iNormal0;   // w: receives shadows
layout(location = 8) in vec4 iNormal1;   // w: glossiness
layout(location = 9) in vec4 iNormal2;   // w: double-sided
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iUv;       // xy offset, zw scale
layout(location = 12) in vec4 iEmission; // rgb emission, a cut-out threshold
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
flat out vec4 vColor;
flat out vec4 vEmission;
flat out vec2 vSurface;
#ifdef SHADOWS
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;  // world units: about one and a half shadow texels
uniform vec3 uToSun;
out vec3 vShadow;
#endif
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(iNormal0.xyz, iNormal1.xyz, iNormal2.xyz) * aNormal;
    vUv = aUv * iUv.zw + iUv.xy;
    vColor = iColor;
    vEmission = iEmission;
    vSurface = vec2(iNormal0.w, iNormal1.w);
    gl_Position = uViewProjection * world;
#ifdef SHADOWS
    // The sun's projection is orthographic, so the map position interpolates exactly across
    // a triangle. It is looked up a little off the surface, more so where the sun grazes it,
    // which keeps the surface from shadowing itself (acne) without detaching shadows from
    // their casters. A double-sided surface lit from behind is offset to that side.
    vec3 n = normalize(vNormal);
    float facing = dot(n, uToSun);
    if (iNormal2.w > 0.5 && facing < 0.0) { n = -n; facing = -facing; }
    vec3 offset = n * uShadowNormalOffset * (1.5 - clamp(facing, 0.0, 1.0));
    vShadow = (uShadowMatrix * vec4(world.xyz + offset, 1.0)).xyz;
#endif
}
)";
}

std::string litFragment(const LitFeatures& features) {
    // uPointCount must not exceed 4, the length of the point light arrays. The GLOSSY block takes
    // uCameraPosition from the fog chunk, so the chunk has to stay ahead of main. There 1.442695
    // is 1 / ln 2, which turns exp2 into e^x; a gloss of 0.5 gives an exponent of 8 + 60 = 68.
    return "#version 330 core\n" + litDefines(features) + R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
flat in vec4 vColor;
flat in vec4 vEmission;
flat in vec2 vSurface;
uniform sampler2D uTexture;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
out vec4 fragColor;
#ifdef SHADOWS
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
uniform float uShadowTexel;
uniform float uShadowStrength;
#endif
#ifdef POINT_LIGHTS
uniform int uPointCount;
uniform vec4 uPointPosition[4];  // xyz position, w range
uniform vec3 uPointColor[4];
#endif
)" + kFogChunk +
           R"(
float sunVisibility(float facing) {
#ifndef SHADOWS
    return 1.0;
#else
    if (vSurface.x < 0.5 || facing <= 0.0) return 1.0;
    vec3 p = vShadow;
    if (p.z >= 1.0 || any(lessThan(p.xy, vec2(0.0))) || any(greaterThan(p.xy, vec2(1.0)))) return 1.0;
#if SHADOWS == 1
    float lit = texture(uShadowMap, p);
#else
    float t = uShadowTexel * 0.75;
    float lit = 0.25 * (texture(uShadowMap, vec3(p.xy + vec2(-t, -t), p.z))
                      + texture(uShadowMap, vec3(p.xy + vec2( t, -t), p.z))
                      + texture(uShadowMap, vec3(p.xy + vec2(-t,  t), p.z))
                      + texture(uShadowMap, vec3(p.xy + vec2( t,  t), p.z)));
#endif
    return mix(1.0, lit, uShadowStrength);
#endif
}
#ifdef POINT_LIGHTS
vec3 pointLight(int i, vec3 n) {
    vec3 d = uPointPosition[i].xyz - vWorld;
    float falloff = clamp(1.0 - length(d) / uPointPosition[i].w, 0.0, 1.0);
    return uPointColor[i] * max(dot(n, normalize(d)), 0.0) * falloff * falloff;
}
#endif
void main() {
    vec4 albedo = texture(uTexture, vUv) * vColor;
#ifdef CUT_OUT
    // A cut-off of 1 hides the whole surface, whatever the texture's alpha (wound overlays
    // start hidden at full health).
    if (albedo.a < vEmission.a || vEmission.a >= 1.0) discard;
#endif
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float facing = dot(n, uToSun);
    float sun = sunVisibility(facing);
    vec3 light = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
    light += uSunColor * max(facing, 0.0) * sun;
#ifdef POINT_LIGHTS
    for (int i = 0; i < uPointCount; ++i) light += pointLight(i, n);
#endif
    vec3 color = albedo.rgb * light + vEmission.rgb;
#ifdef GLOSSY
    vec3 toEye = normalize(uCameraPosition - vWorld);
    float gloss = vSurface.y;
    // x^k ~ e^(k (x - 1)) near x = 1, where a highlight is seen: one exponential instead
    // of the logarithm and exponential of pow().
    float exponent = 8.0 + gloss * 120.0;
    float highlight = exp2(exponent * 1.442695 * (max(dot(n, normalize(uToSun + toEye)), 0.0) - 1.0));
    color += uSunColor * highlight * gloss * sun;
#endif
    fragColor = vec4(applyFog(color, vWorld), albedo.a);
}
)";
}

// Reads the model matrix from the same locations 3 to 6 as litVertex, so one instance layout can
// feed both. The two must place vertices alike, or shadows part from their meshes.
std::string shadowVertex() {
    return R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
}
)";
}

// The pipeline writes depth by itself. No texture is sampled, so alpha has no effect on a shadow's
// shape.
std::string shadowFragment() {
    return R"(#version 330 core
void main() {}
)";
}

// With z equal to w the sky lands at depth 1, so against a cleared depth buffer it needs a test
// that accepts equality, as GlSkyPass::draw sets. Each unprojected point is divided by its own w
// before the subtraction.
std::string skyVertex() {
    return R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    // One triangle covering the screen: (-1,-1), (3,-1), (-1,3). Points on the near and on
    // the far plane are linear in screen position, so the view direction between them can be
    // found at the corners and interpolated.
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vec4 farPoint = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vec4 nearPoint = uInverseViewProjection * vec4(p, -1.0, 1.0);
    vDirection = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";
}

// The power of 0.6 makes the colour change fastest near the horizon: at a height of 0.1 the mix is
// already a quarter of the way to uSkyTop. Below, uGround is reached in full at -0.25. The factors
// 865.6 and 17.31 are 600 and 12 divided by ln 2, for a tight disc and a wide glow.
std::string skyFragment() {
    return R"(#version 330 core
in vec3 vDirection;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uGround;
uniform vec3 uToSun;
uniform vec3 uSunColor;
out vec4 fragColor;
void main() {
    vec3 dir = normalize(vDirection);
    vec3 color = dir.y >= 0.0 ? mix(uSkyHorizon, uSkyTop, pow(max(dir.y, 0.0), 0.6))
                              : mix(uSkyHorizon, uGround, min(-dir.y * 4.0, 1.0));
    // The sun's disc and glow, x^k as e^(k (x - 1)), which is the same near x = 1.
    float sun = max(dot(dir, uToSun), 0.0) - 1.0;
    color += uSunColor * (exp2(865.6 * sun) * 2.0 + exp2(17.31 * sun) * 0.12);
    fragColor = vec4(color, 1.0);
}
)";
}

// Bit 0 of gl_VertexID picks the side and bit 1 the height, so ids 0 to 3 run in triangle strip
// order. The corner is turned before it is spread along the camera axes; with unit axes,
// iPositionSize.w is the quad's full side length.
std::string particleVertex() {
    return R"(#version 330 core
layout(location = 3) in vec4 iPositionSize;  // xyz world position, w size
layout(location = 4) in vec4 iColor;
layout(location = 5) in float iRotation;     // radians
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vec2 corner = vec2((gl_VertexID & 1) == 0 ? -0.5 : 0.5, (gl_VertexID & 2) == 0 ? -0.5 : 0.5);
    float c = cos(iRotation), s = sin(iRotation);
    vec2 turned = vec2(c * corner.x - s * corner.y, s * corner.x + c * corner.y) * iPositionSize.w;
    vec3 world = iPositionSize.xyz + uCameraRight * turned.x + uCameraUp * turned.y;
    vUv = corner + 0.5;
    vColor = iColor;
    vWorld = world;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";
}

// The alpha limit drops pixels of at most about one 8-bit step (1/255 is 0.0039), which would
// hardly show. Fog changes only the colour, not the alpha.
std::string particleFragment() {
    return std::string(R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform vec4 uTint;
uniform int uAdditive;
out vec4 fragColor;
)") + kFogChunk +
           R"(
void main() {
    vec4 color = texture(uTexture, vUv) * vColor * uTint;
    if (color.a < 0.004) discard;
    // Additive light fades with fog instead of turning fog-coloured.
    float keep = uAdditive == 1 ? applyFog(vec3(1.0), vWorld).r : 1.0;
    vec3 rgb = uAdditive == 1 ? color.rgb * keep : applyFog(color.rgb, vWorld);
    fragColor = vec4(rgb, color.a);
}
)";
}

// Positions arrive in world space, so there is no model matrix. Location 1 holds the colour here,
// not a normal.
std::string lineVertex() {
    return R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vColor = aColor;
    vWorld = aPosition;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";
}

// With a fog density of 0.01 at distance 100, d is 1 and e^-1 leaves about 37% of the line's
// colour.
std::string lineFragment() {
    return std::string(R"(#version 330 core
in vec4 vColor;
in vec3 vWorld;
out vec4 fragColor;
)") + kFogChunk +
           R"(
void main() { fragColor = vec4(applyFog(vColor.rgb, vWorld), vColor.a); }
)";
}

// Serves both copyFragment and fxaaFragment, which turn vNdc into texture coordinates themselves.
std::string postVertex() {
    return kFullScreenTriangle;
}

std::string copyFragment() {
    return R"(#version 330 core
in vec2 vNdc;
uniform sampler2D uImage;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uImage, vNdc * 0.5 + 0.5).rgb, 1.0); }
)";
}

// Low contrast returns early: with a brightest luma of 0.8 the spread must reach 0.1. For an edge
// with luma 1 on the left and 0 on the right, dir is (0, 2), along the edge; reduce is 0.0625, and
// the scaled (0, 32) is clamped to 8 texels. Then a averages reads a sixth of that to either side,
// and b mixes in reads at half of it. A luma of b outside the local range means the wide reads
// left the edge, so a is used.
std::string fxaaFragment() {
    // FXAA after Lottes's whitepaper, reduced to its simple form: find the local edge
    // direction from the luma of the four diagonal neighbours and blend along it.
    return R"(#version 330 core
in vec2 vNdc;
uniform sampler2D uImage;
uniform vec2 uTexel;
out vec4 fragColor;
float luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
// The edge search reads single texels: software GL spends most of a filtered lookup on
// the filtering.
vec3 texelAt(ivec2 texel, ivec2 offset) {
    return texelFetch(uImage, clamp(texel + offset, ivec2(0), textureSize(uImage, 0) - 1), 0).rgb;
}
void main() {
    vec2 uv = vNdc * 0.5 + 0.5;
    ivec2 texel = ivec2(uv * vec2(textureSize(uImage, 0)));
    vec3 centre = texelAt(texel, ivec2(0, 0));
    float nw = luma(texelAt(texel, ivec2(-1, -1)));
    float ne = luma(texelAt(texel, ivec2( 1, -1)));
    float sw = luma(texelAt(texel, ivec2(-1,  1)));
    float se = luma(texelAt(texel, ivec2( 1,  1)));
    float m = luma(centre);
    float lo = min(m, min(min(nw, ne), min(sw, se)));
    float hi = max(m, max(max(nw, ne), max(sw, se)));
    if (hi - lo < max(0.0312, hi * 0.125)) { fragColor = vec4(centre, 1.0); return; }
    vec2 dir = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * uTexel;
    vec3 a = 0.5 * (texture(uImage, uv + dir * (1.0 / 3.0 - 0.5)).rgb +
                    texture(uImage, uv + dir * (2.0 / 3.0 - 0.5)).rgb);
    vec3 b = a * 0.5 + 0.25 * (texture(uImage, uv - dir * 0.5).rgb + texture(uImage, uv + dir * 0.5).rgb);
    float lb = luma(b);
    fragColor = vec4((lb < lo || lb > hi) ? a : b, 1.0);
}
)";
}

}  // namespace ragbox::shaders
