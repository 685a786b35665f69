/*
 * Holds the GLSL text for surfaces, outlines, depth, sky and overlay as plain strings to be
 * compiled elsewhere. A vertex and a fragment source are joined by matching names of their outputs
 * and inputs, so both have to be renamed together. The surface pair must be built with the same
 * defines, since VERTEX_LIT moves the lighting from one stage to the other. No source has a
 * version line, so the text put before it has to supply one.
 */
#include "engine/render/gl/Shaders.h"

namespace Shaders {

// The ambient light goes by the normal's height: y of 1 takes the sky colour, -1 the ground
// colour, 0 half of each. The shadow position is mapped from -1..1 to 0..1 without a divide by w,
// so the light's projection has to be orthographic.
const char* const kSurfaceVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform vec4 uBaseColor;
uniform vec4 uTexST;
uniform vec3 uTowardLight;
uniform vec3 uSun;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
out vec3 vWorld;
out vec3 vShadow;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(uNormalMatrix * aNormal);
    vColor = aColor * uBaseColor;
    vUv = aUv * uTexST.xy + uTexST.zw;
#ifdef SHADOWS
    // Pushed out along the normal, so that a surface does not shadow itself.
    vShadow = (uLightViewProjection * vec4(vWorld + vNormal * 0.07, 1.0)).xyz * 0.5 + 0.5;
#endif
#if defined(VERTEX_LIT) && !defined(UNLIT)
    vec3 a = vColor.rgb;
    float nl = dot(vNormal, uTowardLight);
    vec3 shade = a * mix(vec3(1.0), a, 0.35) * mix(uAmbientGround, uAmbientSky, vNormal.y * 0.5 + 0.5);
    vColor.rgb = mix(shade, a * uSun * (0.92 + 0.12 * nl), smoothstep(0.0, 0.4, nl));
#endif
    gl_Position = uViewProjection * world;
}
)";

// Sunlit averages four shadow samples, so three lit ones out of four give 0.75, and anything
// outside the map counts as lit. Sun and shade blend over nl from 0 to 0.4: at 0.2 a surface with
// no shadow on it is half lit. The highlight is scaled by the same value and so vanishes in
// shadow. PREMULTIPLY comes last, which scales the emission by alpha too.
const char* const kSurfaceFragment = R"(
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;
in vec3 vShadow;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform vec3 uEye;
uniform vec3 uTowardLight;
uniform vec3 uSun;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uEmission;
uniform float uGloss;
uniform float uRim;
uniform float uSelfLit;
uniform float uCutoff;
uniform float uShadowTexel;
out vec4 outColor;

float Sunlit() {
#ifdef SHADOWS
    if (vShadow.x < 0.0 || vShadow.x > 1.0 || vShadow.y < 0.0 || vShadow.y > 1.0 || vShadow.z > 1.0) return 1.0;
    vec3 s = vShadow - vec3(0.0, 0.0, 0.0012);
    float e = uShadowTexel * 1.4;
    return 0.25 * (texture(uShadowMap, s + vec3(e, e * 0.4, 0.0)) + texture(uShadowMap, s + vec3(-e * 0.4, e, 0.0)) +
                   texture(uShadowMap, s + vec3(e * 0.4, -e, 0.0)) + texture(uShadowMap, s - vec3(e, e * 0.4, 0.0)));
#else
    return 1.0;
#endif
}

void main() {
#ifdef UNTEXTURED
    vec4 texel = vec4(1.0);
#else
    vec4 texel = texture(uTexture, vUv);
#endif
    float alpha = vColor.a * texel.a;
#ifdef ALPHA_TEST
    if (alpha < uCutoff) discard;
#endif
#if defined(UNLIT) || defined(VERTEX_LIT)
    vec3 c = vColor.rgb * texel.rgb;
#else
    vec3 a = vColor.rgb * texel.rgb;
    vec3 n = normalize(vNormal);
    vec3 v = normalize(uEye - vWorld);
    float nl = dot(n, uTowardLight);
    float lit = smoothstep(0.0, 0.4, nl) * Sunlit();
    vec3 shade = a * mix(vec3(1.0), a, 0.35) * mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 c = mix(shade, a * uSun * (0.92 + 0.12 * nl), lit);
    float grazing = 1.0 - max(dot(n, v), 0.0);
    c += smoothstep(0.55, 0.9, grazing) * uRim * vec3(0.20, 0.18, 0.16) * (n.y * 0.5 + 0.5);
    c += uGloss * smoothstep(0.93, 0.99, dot(n, normalize(uTowardLight + v))) * lit;
    c = mix(c, a, uSelfLit);
#endif
    c += uEmission;
#ifdef PREMULTIPLY
    c *= alpha;
#endif
    outColor = vec4(c, alpha);
}
)";

// A second point a little way along the normal gives the direction on screen. Multiplying by
// clip.w cancels the later perspective divide, which keeps the width constant at any distance: 3
// pixels in a view 1200 wide are 3 * 2 / 1200 = 0.005 of clip space. Where the normal points
// straight at the eye there is no direction, and the vertex stays put. A fixed colour with alpha
// above 0 replaces the one derived from the surface.
const char* const kOutlineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uBaseColor;
uniform vec2 uViewportPixels;
uniform float uWidth;
uniform vec4 uFixedColor;
uniform vec3 uTint;
uniform vec3 uLift;
out vec4 vColor;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 normal = normalize(uNormalMatrix * aNormal);
    vec4 clip = uViewProjection * world;
    vec4 along = uViewProjection * vec4(world.xyz + normal * 0.01, 1.0);
    vec2 direction = along.xy / max(along.w, 1e-4) - clip.xy / max(clip.w, 1e-4);
    float length2 = dot(direction, direction);
    if (length2 > 1e-12) clip.xy += direction * inversesqrt(length2) * uWidth * 2.0 / uViewportPixels * clip.w;
    vec3 a = aColor.rgb * uBaseColor.rgb;
    vColor = uFixedColor.a > 0.0 ? uFixedColor : vec4(a * a * uTint + uLift, 1.0);
    gl_Position = clip;
}
)";

// Fits any vertex source that writes vColor, as both the outline and the surface ones do.
const char* const kFlatFragment = R"(
in vec4 vColor;
out vec4 outColor;
void main() { outColor = vColor; }
)";

// Reads location 0 alone, so it can draw from the same vertex arrays as the surfaces.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0); }
)";

// Nothing is discarded, so each fragment that passes the depth test can write its depth.
const char* const kDepthFragment = R"(
out vec4 outColor;
void main() { outColor = vec4(1.0); }
)";

// Needs no buffers: vertices 0, 1 and 2 become (-1, -1), (3, -1) and (-1, 3), which covers the
// view. With z equal to w the depth is 1, the far plane, so over a depth cleared to 1 the test has
// to accept equal values.
const char* const kSkyVertex = R"(
out vec2 vNdc;
void main() {
    vNdc = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    gl_Position = vec4(vNdc, 1.0, 1.0);
}
)";

// The view direction runs from the pixel's point on the near plane to the one on the far plane.
// The power makes the top colour come in early: at a height of 0.1 it is already about a quarter.
// Both branches give the horizon colour at height 0, so no seam shows.
const char* const kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uTop;
uniform vec3 uHorizon;
out vec4 outColor;
void main() {
    vec4 near = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - near.xyz / near.w);
    float up = clamp(direction.y, 0.0, 1.0);
    vec3 below = uHorizon * vec3(0.93, 0.9, 0.97);
    vec3 c = direction.y >= 0.0 ? mix(uHorizon, uTop, pow(up, 0.6)) : mix(uHorizon, below, clamp(-direction.y * 3.0, 0.0, 1.0));
    outColor = vec4(c, 1.0);
}
)";

// Pixels count from the top left with y downwards: on an 800 by 600 screen, (0, 0) becomes (-1, 1)
// and (400, 150) becomes (0, 0.5). Locations 1 and 2 are uv and colour here, unlike in the surface
// layout, so the quads need a vertex array of their own.
const char* const kOverlayVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// Overlay uvs count v from the top, while GlResources stores rows from the bottom; the flip makes
// v of 0 read the image's top row.
const char* const kOverlayFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 outColor;
void main() { outColor = vColor * texture(uTexture, vec2(vUv.x, 1.0 - vUv.y)); }
)";

}  // namespace Shaders
