#pragma once

// GLSL 3.30 sources of the renderer's programs.
namespace gw::shaders {

// Lit surfaces: one directional light with a filtered shadow map, ambient light, linear fog;
// unlit sprites through the same program. Both stages are built once for each set of features
// a surface needs (LitPrograms): TEXTURED, CUT_OUT, SHADOWS, GLOSS, FOG, UNLIT defined or not. A
// software rasteriser runs both sides of every branch, so what a surface does not use is left
// out of its program instead of skipped by a uniform; and it pays for every fragment's
// instructions and interpolated values, so whatever is the same at every point of a triangle,
// or changes across it as an affine function of the position, is worked out at its corners:
// the tint, the sun's angle (the surfaces are flat-faced, low-poly), the point in the shadow
// map (the sun's projection is orthographic) and the fog's depth.
inline constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec2 uUvScale;
uniform vec4 uColor;
uniform vec3 uToLight;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform float uFogStart;
uniform float uFogEnd;
out vec4 vColor;
out vec2 vUv;
out float vDirect;
out vec3 vShadow;
out float vFog;
out vec3 vNormal;
out vec3 vHalfway;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vColor = uColor * aColor;
    vUv = aUv * uUvScale;
    gl_Position = uViewProjection * world;
#ifndef UNLIT
    vec3 n = normalize(uNormalMatrix * aNormal);
    vDirect = max(dot(n, uToLight), 0.0);
#ifdef SHADOWS
    vec4 light = uLightViewProjection * world;
    vShadow = light.xyz / light.w * 0.5 + 0.5;
    vShadow.z -= max(0.002 * (1.0 - dot(n, uToLight)), 0.0005);
#endif
#ifdef FOG
    // Fog by the depth along the view, which interpolates exactly over a triangle however
    // large (the distance itself would not, on the ground's few big triangles).
    vFog = dot(world.xyz - uCameraPosition, uCameraForward) - uFogStart;
    vFog /= max(uFogEnd - uFogStart, 0.001);
#endif
#ifdef GLOSS
    vNormal = n;
    vHalfway = uToLight + normalize(uCameraPosition - world.xyz);
#endif
#endif
}
)";

inline constexpr const char* kLitFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vUv;
in float vDirect;
in vec3 vShadow;
in float vFog;
in vec3 vNormal;
in vec3 vHalfway;
out vec4 fragColor;
uniform float uMetallic;
uniform vec3 uEmissive;
// What the material makes of the light, worked out once a draw (see Renderer::drawItems): the
// share of diffuse light a metal keeps, the highlight's exponent and strength, the ambient
// a metal reflects.
uniform float uDiffuseShare;
uniform float uShininess;
uniform float uHighlight;
uniform vec3 uMetalAmbient;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uFogColor;

// Materials as model files describe them, on our one-light model: metals trade diffuse light
// for a highlight tinted by their own colour, smooth surfaces (GLOSS) get a tighter and
// stronger highlight, and a fully rough one (every primitive shape) none at all.
void main() {
    vec4 base = vColor;
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
#ifdef CUT_OUT
    // Cut-out edges of leaves, fences and decals; sprites blend their soft edges instead.
    if (texel.a < 0.5) discard;
#endif
    base *= texel;
#endif
#ifdef UNLIT
    // Sprites: the texture and tint as they are, no light or fog.
    fragColor = base;
#else
    float direct = vDirect;
#ifdef SHADOWS
    // One filtered comparison, which blends the four nearest texels. Outside the map's square
    // its undrawn edge texels read as unshadowed; beyond its far side nothing is shadowed.
    float lit = vShadow.z < 1.0 ? texture(uShadowMap, vShadow) : 1.0;
    direct *= 1.0 - uShadowStrength * (1.0 - lit);
#endif
    vec3 rgb = base.rgb * uDiffuseShare * (uAmbient + uLightColor * direct);
#ifdef GLOSS
    float facing = max(dot(normalize(vNormal), normalize(vHalfway)), 0.0);
    float highlight = pow(facing, uShininess) * uHighlight;
    vec3 tint = mix(vec3(0.25), base.rgb, uMetallic);
    rgb += tint * (uLightColor * highlight * direct + uMetalAmbient);
#endif
    rgb += uEmissive;
#ifdef FOG
    rgb = mix(rgb, uFogColor, clamp(vFog, 0.0, 1.0));
#endif
    fragColor = vec4(rgb, base.a);
#endif
}
)";

// Depth only, seen from the light.
inline constexpr const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0); }
)";

inline constexpr const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

// The sky: one triangle over the whole screen at the far plane, coloured by how far each view
// ray points up. Drawn after the opaque objects with the depth test, it shades only the pixels
// they leave uncovered. The ray from the near to the far plane is an affine function of the
// screen position (both planes lie at one depth each), so the corners' rays interpolate to
// each pixel's exactly and the fragment program only normalises it.
inline constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vRay;
void main() {
    vec2 ndc = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 nearPoint = uInverseViewProjection * vec4(ndc, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
    vRay = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 330 core
in vec3 vRay;
out vec4 fragColor;
uniform vec3 uSkyColor;
uniform vec3 uHorizonColor;
void main() {
    float up = vRay.y * inversesqrt(dot(vRay, vRay));
    fragColor = vec4(mix(uHorizonColor, uSkyColor, sqrt(clamp(up, 0.0, 1.0))), 1.0);
}
)";

// Window-pixel quads written into the depth buffer at the nearest depth before a view's
// objects: where opaque UI will be painted over the picture, every surface and the sky then
// fail the depth test unshaded.
inline constexpr const char* kCoverVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
uniform vec2 uScreen;
void main() { gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, -1.0, 1.0); }
)";

// Flat and textured quads over the finished picture (the UI and the ad overlay), placed in
// window pixels from the bottom-left corner.
inline constexpr const char* kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTexture;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

// Flat quads (panels, bars, the dimming behind a modal panel): the colour alone, without the
// texture fetch a software rasteriser would pay for at every pixel of a band across the screen.
inline constexpr const char* kUiFlatFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

}  // namespace gw::shaders
