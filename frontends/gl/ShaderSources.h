#pragma once

// GLSL of the desktop renderer, shared by GLSL 3.30 core and GLSL ES 3.00 (ShaderProgram puts
// the version header in front).
namespace desktop::shaders {

// Meshes, merged into batches in world space (MeshBatch): vertex colours with alpha and the
// material's tint folded in, a directional light with ambient, a shadow map, and the piece,
// island, water and winter material properties carried by every vertex. Water carries ripples,
// two crossing trains of waves that travel with the game's time (still while it stands still):
// a pattern that tells water from a dry channel without its colour. High contrast darkens the
// board's walls against its tops, so every piece's edge stands out.
inline constexpr const char* kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aLook;  // light attenuation / 2, ambient occlusion / 2, winter,
                                     // surface (0 plain, 0.5 board, 1 water)
layout(location = 4) in vec4 aFog;
layout(location = 5) in vec2 aFade;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform float uTime;
// Few values between the stages: a software renderer keeps each of them for every triangle.
out vec4 vNormalFade;  // the normal, and how far up the fade by height it stands
out vec4 vColor;
out vec4 vLightPos;
out vec2 vRipple;  // the phases of the two wave trains, linear in the position
flat out vec4 vLook;
flat out vec4 vFog;
void main() {
    vec4 world = vec4(aPos, 1.0);
    // Linear in the height, so it interpolates exactly; clamped per pixel.
    float fade = aFade.y != 0.0 ? (aPos.y - aFade.x) / aFade.y : 1.0;
    vNormalFade = vec4(aNormal, fade);
    vColor = aColor;
    vLook = vec4(aLook.xy * 2.0, aLook.zw);
    vFog = aFog;
    // Waves about a fifth of a cell apart, crossing at a narrow angle (long crests that swell
    // and fade along their length), each at its own speed.
    vRipple = vec2(dot(aPos.xz, vec2(0.8, 0.6)) * 28.0 - uTime * 5.0,
                   dot(aPos.xz, vec2(0.45, 0.89)) * 19.0 - uTime * 3.2);
    vLightPos = uLightViewProj * world;
    gl_Position = uViewProj * world;
}
)";

inline constexpr const char* kLitFragment = R"(
in vec4 vNormalFade;
in vec4 vColor;
in vec4 vLightPos;
in vec2 vRipple;
flat in vec4 vLook;
flat in vec4 vFog;
out vec4 fragColor;
uniform int uHighContrast;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uShadowMode;
uniform float uShadowTexel;
uniform sampler2DShadow uShadowMap;

float Shadow() {
    if (uShadowMode == 0) return 1.0;
    vec3 p = vLightPos.xyz / vLightPos.w * 0.5 + 0.5;
    if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
    p.z -= 0.002;
    if (uShadowMode == 1) return texture(uShadowMap, p);
    // Four filtered taps (each a 2 x 2 compare) give soft edges at a software renderer's cost.
    float lit = 0.0;
    for (int k = 0; k < 4; ++k) {
        vec2 o = vec2(float(k % 2) - 0.5, float(k / 2) - 0.5) * 1.5 * uShadowTexel;
        lit += texture(uShadowMap, vec3(p.xy + o, p.z));
    }
    return lit * 0.25;
}

void main() {
    vec3 n = normalize(vNormalFade.xyz);
    vec4 base = vColor;
    float up = clamp(n.y, 0.0, 1.0);
    if (vLook.z > 0.5) {
        float snow = smoothstep(0.55, 0.85, n.y);
        base.rgb = mix(base.rgb, vec3(0.93, 0.96, 1.0), snow * 0.85);
    }
    float ndl = dot(n, uLightDir);
    float diffuse = max(ndl, 0.0) * 0.8 + (ndl * 0.5 + 0.5) * 0.2;
    float ao = mix(1.0, 0.7 + 0.3 * up, clamp(vLook.y, 0.0, 1.0));
    float shade = mix(0.45, 1.0, Shadow());
    vec3 light = uAmbient * ao * mix(1.0, shade, 0.6) + uLightColor * diffuse * shade * vLook.x;
    vec3 rgb = base.rgb * light;
    if (vLook.w > 0.75) {
        // Bright crests and darker troughs where the two trains add up.
        float wave = sin(vRipple.x) * 0.65 + sin(vRipple.y) * 0.35;
        float strength = uHighContrast == 1 ? 1.5 : 1.0;
        rgb = rgb * (1.0 - 0.16 * strength * smoothstep(0.45, 0.85, -wave)) +
              vec3(0.22 * strength) * smoothstep(0.45, 0.85, wave);
    } else if (vLook.w > 0.25 && uHighContrast == 1) {
        // Walls go dark and tops a little lighter: every piece's outline and rim stands out.
        rgb *= mix(1.15, 0.3, smoothstep(0.35, 0.75, 1.0 - up));
    }
    // The window-space depth, 0 near to 1 far: the fog thickens with distance.
    rgb = mix(rgb, vFog.rgb, vFog.a * smoothstep(0.3, 1.0, gl_FragCoord.z));
    float alpha = base.a * clamp(vNormalFade.w, 0.0, 1.0);
    fragColor = vec4(rgb, alpha);
}
)";

// Depth of shadow casters (a batch, in world space) seen from the light.
inline constexpr const char* kShadowVertex = R"(
layout(location = 0) in vec3 aPos;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * vec4(aPos, 1.0); }
)";

inline constexpr const char* kShadowFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// The backdrop: three colours by screen height, bottom, middle and top. It lies on the far
// plane and is drawn after the opaque scene, so only the pixels nothing covers are shaded.
inline constexpr const char* kGradientVertex = R"(
layout(location = 0) in vec3 aPos;
uniform mat4 uModel;
uniform mat4 uViewProj;
void main() {
    gl_Position = uViewProj * uModel * vec4(aPos, 1.0);
    gl_Position.z = gl_Position.w;
}
)";

inline constexpr const char* kGradientFragment = R"(
out vec4 fragColor;
uniform vec4 uTop;
uniform vec4 uMid;
uniform vec4 uBot;
uniform vec2 uViewport;
void main() {
    float t = clamp(gl_FragCoord.y / uViewport.y, 0.0, 1.0);
    vec4 c = t > 0.5 ? mix(uMid, uTop, (t - 0.5) * 2.0) : mix(uBot, uMid, t * 2.0);
    fragColor = vec4(c.rgb, 1.0);
}
)";

// Quads: sprites, text, particles (soft discs) and screen images (rounded rectangles).
inline constexpr const char* kQuadVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec2 aLocal;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aShape;
uniform mat4 uViewProj;
out vec2 vUv;
out vec2 vLocal;
out vec4 vColor;
out vec4 vShape;
void main() {
    vUv = aUv;
    vLocal = aLocal;
    vColor = aColor;
    vShape = aShape;
    gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

inline constexpr const char* kQuadFragment = R"(
in vec2 vUv;
in vec2 vLocal;
in vec4 vColor;
in vec4 vShape;
out vec4 fragColor;
uniform sampler2D uTex;
void main() {
    vec4 c = vColor * texture(uTex, vUv);
    if (vShape.w > 0.5 && vShape.w < 1.5) {
        float r = length(vLocal);
        c.a *= 1.0 - smoothstep(0.15, 1.0, r);
    } else if (vShape.w > 1.5) {
        vec2 inner = max(vShape.xy - vec2(vShape.z), vec2(0.0));
        float d = length(max(abs(vLocal) - inner, vec2(0.0))) - vShape.z;
        c.a *= clamp(0.5 - d, 0.0, 1.0);
    }
    if (c.a <= 0.002) discard;
    fragColor = c;
}
)";

// The soft particle layer laid over the frame: one triangle covering the screen, its colour
// already multiplied by its coverage.
inline constexpr const char* kLayerVertex = R"(
out vec2 vUv;
uniform vec2 uScale;  // the part of the layer's texture the frame covers
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner * uScale;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kLayerFragment = R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uLayer;
void main() {
    vec4 c = texture(uLayer, vUv);
    if (c.a <= 0.002) discard;
    fragColor = c;
}
)";

// The finished scene laid over the window, scaled to it: one triangle covering the screen.
inline constexpr const char* kPresentFragment = R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uLayer;
void main() { fragColor = vec4(texture(uLayer, vUv).rgb, 1.0); }
)";

}  // namespace desktop::shaders
