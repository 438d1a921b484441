/*
 * Holds the GLSL ES 3.00 text of the drawing system's programs and assembles it on request.
 * SceneProgram turns a surface kind and a few flags into #define lines and sets them between the
 * common header and one shared pair of texts, so that the lit, skinned, road and character
 * variants come from the same source. The other functions join the header to fixed texts. Nothing
 * is compiled here; the strings go to the code that builds programs. Uniform names, attribute
 * locations and array sizes must agree with the C++ side, which looks the uniforms up by name.
 */
#include "engine/render/gl/GlShaders.h"

#include <fmt/format.h>

namespace Engine::Gl
{

namespace
{
// The locations are those of the Attribute enum. A skinned vertex ignores the model rows, so its
// bone matrices must lead straight to world space. The shadow map is looked up with the bent
// position, because ShadowVertex bends the casters by the same formula: change the bend in one
// text only and shadows come away from what casts them. At 50 m from the pivot and an amount of
// 0.0004 a vertex drops by 1 m.
constexpr const char* SceneVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUV;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
layout(location = 6) in vec4 aModel0;
layout(location = 7) in vec4 aModel1;
layout(location = 8) in vec4 aModel2;

uniform mat4 uViewProjection;
uniform vec3 uBendPivot;
uniform float uBendAmount;

#ifdef LIT
// The sun's view is a parallel projection, so a point's place in its map is an affine function of the point, and
// interpolated between the vertices it is exact.
uniform mat4 uShadowMatrix;
out vec3 vShadow;
#endif

#ifdef SKINNED
layout(std140) uniform Bones { mat4 uBones[128]; };
#endif

out vec3 vWorld;
out vec3 vNormal;
out vec2 vUV;
out vec4 vColor;

void main()
{
#ifdef SKINNED
    mat4 skin = uBones[int(aBones.x)] * aWeights.x + uBones[int(aBones.y)] * aWeights.y +
                uBones[int(aBones.z)] * aWeights.z + uBones[int(aBones.w)] * aWeights.w;
    vec4 world = skin * vec4(aPosition, 1.0);
    vNormal = mat3(skin) * aNormal;
#else
    vec4 position = vec4(aPosition, 1.0);
    vec4 world = vec4(dot(aModel0, position), dot(aModel1, position), dot(aModel2, position), 1.0);
    // The normal turns by the inverse transpose of the matrix, which is its cofactor matrix over its determinant;
    // the length does not matter, since the fragment normalises it, but the sign does.
    vec3 x = vec3(aModel0.x, aModel1.x, aModel2.x);
    vec3 y = vec3(aModel0.y, aModel1.y, aModel2.y);
    vec3 z = vec3(aModel0.z, aModel1.z, aModel2.z);
    vec3 yz = cross(y, z);
    vNormal = mat3(yz, cross(z, x), cross(x, y)) * (aNormal * sign(dot(x, yz)));
#endif
    // The world bends down with the square of the horizontal distance from the pivot.
    vec2 away = world.xz - uBendPivot.xz;
    world.y -= uBendAmount * dot(away, away);
    vWorld = world.xyz;
#ifdef LIT
    vShadow = (uShadowMatrix * world).xyz * 0.5 + 0.5;
#endif
    vUV = aUV;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// Haze is mixed in last, so that a far surface reaches the pure haze colour whatever its light. On
// characters the vertex alpha is a slot number: a byte of 3 arrives as 3/255, becomes slot 3 and
// takes uSlots[2], while 0 or anything above 6 keeps the vertex's own colour and alpha. The
// ambient light follows normal.y: 1 gives the sky's colour, -1 the ground's, 0 half of each. The
// 0.0015 taken off the depth helps to keep a lit surface from shadowing itself.
constexpr const char* SceneFragment = R"(
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform vec3 uCameraPosition;
uniform vec3 uHazeColor;
uniform vec2 uHaze;

#ifdef LIT
in vec3 vShadow;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uShadowStrength;
uniform vec2 uShadowFade;
uniform mediump sampler2DShadow uShadowMap;
uniform vec3 uExtraDirections[EXTRA_LIGHTS];
uniform vec3 uExtraColors[EXTRA_LIGHTS];
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
#endif

#ifdef ROAD
uniform sampler2D uLines;
uniform sampler2D uNormalLines;
uniform int uHasLines;
uniform int uHasNormalLines;
uniform float uPlaneScale;
#endif

#ifdef CHARACTER
uniform vec4 uSlots[6];
#endif

in vec3 vWorld;
in vec3 vNormal;
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;

#ifdef LIT
float SunVisibility()
{
#ifdef UNSHADOWED
    return 1.0;
#else
    // The map covers the view out to the fade's end, past which the shadow is gone, so a point off the map needs no
    // test of its own: its clamped read is faded out.
    float lit = texture(uShadowMap, vec3(vShadow.xy, vShadow.z - 0.0015));
    float fade = smoothstep(uShadowFade.x, uShadowFade.y, distance(vWorld, uCameraPosition));
    return mix(1.0 - uShadowStrength, 1.0, max(lit, fade));
#endif
}
#endif

void main()
{
    vec4 surface = vColor;
#ifdef CHARACTER
    int slot = int(vColor.a * 255.0 + 0.5);
    if (slot >= 1 && slot <= 6)
        surface = vec4(vColor.rgb * uSlots[slot - 1].rgb, 1.0);
#endif
#ifdef TEXTURED
    vec4 base = uColor * texture(uMainTex, vUV) * surface;
#else
    vec4 base = uColor * surface;
#endif
    vec3 normal = normalize(vNormal);
#ifdef ROAD
    vec2 across = vec2(vWorld.x / uPlaneScale + 0.5, vWorld.z / uPlaneScale);
    if (uHasLines != 0)
    {
        vec4 lines = texture(uLines, across);
        base.rgb = mix(base.rgb, lines.rgb, lines.a);
    }
    if (uHasNormalLines != 0 && normal.y > 0.5)
    {
        vec3 bump = texture(uNormalLines, across).xyz * 2.0 - 1.0;
        normal = normalize(vec3(bump.x, bump.z, bump.y));
    }
#endif
    vec3 color = base.rgb;
#ifdef LIT
    float facing = max(dot(normal, uSunDirection), 0.0);
    vec3 light = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
    light += uSunColor * facing * SunVisibility();
    // Every slot is lit, those of lights that are off in black: a loop of fixed length unrolls into plain reads of
    // the values, where a loop bounded by the count makes a software renderer read them lane by lane.
    for (int i = 0; i < EXTRA_LIGHTS; ++i)
        light += uExtraColors[i] * max(dot(normal, uExtraDirections[i]), 0.0);
    color *= light;
#endif
    float haze = smoothstep(uHaze.x, uHaze.y, distance(vWorld, uCameraPosition));
    fragColor = vec4(mix(color, uHazeColor, haze), base.a);
}
)";

// The shadow map holds depth alone: the pass reads positions and writes no colour.
constexpr const char* ShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 aBones;
layout(location = 5) in vec4 aWeights;
layout(location = 6) in vec4 aModel0;
layout(location = 7) in vec4 aModel1;
layout(location = 8) in vec4 aModel2;

uniform mat4 uViewProjection;
uniform vec3 uBendPivot;
uniform float uBendAmount;

#ifdef SKINNED
layout(std140) uniform Bones { mat4 uBones[128]; };
#endif

void main()
{
#ifdef SKINNED
    mat4 skin = uBones[int(aBones.x)] * aWeights.x + uBones[int(aBones.y)] * aWeights.y +
                uBones[int(aBones.z)] * aWeights.z + uBones[int(aBones.w)] * aWeights.w;
    vec4 world = skin * vec4(aPosition, 1.0);
#else
    vec4 position = vec4(aPosition, 1.0);
    vec4 world = vec4(dot(aModel0, position), dot(aModel1, position), dot(aModel2, position), 1.0);
#endif
    vec2 away = world.xz - uBendPivot.xz;
    world.y -= uBendAmount * dot(away, away);
    gl_Position = uViewProjection * world;
}
)";

// OpenGL ES 3.0 links a program only when it has a fragment stage, even if that stage does
// nothing.
constexpr const char* ShadowFragment = R"(
void main()
{
}
)";

// Vertex numbers 0, 1 and 2 give the corners (0, 0), (2, 0) and (0, 2), which land at (-1, -1),
// (3, -1) and (-1, 3) in device space. The view's square lies inside that triangle, and no vertex
// buffer is read.
constexpr const char* FullScreenVertex = R"(
out vec2 vDevice;
void main()
{
    // One triangle that covers the screen.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vDevice = corner * 2.0 - 1.0;
    gl_Position = vec4(vDevice, 1.0, 1.0);
}
)";

// The sight line through each corner of the screen; across the screen it changes linearly (for a perspective view
// it is the camera's axes weighed by the place on the screen), so the pixels take it interpolated.
constexpr const char* SkyVertex = R"(
uniform mat4 uInverseViewProjection;
out vec3 vSight;
void main()
{
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vec2 device = corner * 2.0 - 1.0;
    vec4 nearPoint = uInverseViewProjection * vec4(device, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(device, 1.0, 1.0);
    vSight = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = vec4(device, 1.0, 1.0);
}
)";

// Sight lines at or below the horizontal take the horizon's colour whole. Above it the power of
// 0.4 brings the zenith's colour in quickly: at a height of 0.1 the mix is already about 0.4.
constexpr const char* SkyFragment = R"(
uniform vec3 uZenith;
uniform vec3 uHorizon;
in vec3 vSight;
out vec4 fragColor;
void main()
{
    vec3 direction = normalize(vSight);
    float height = clamp(direction.y, 0.0, 1.0);
    fragColor = vec4(mix(uHorizon, uZenith, pow(height, 0.4)), 1.0);
}
)";

constexpr const char* EdgeFilterFragment = R"(
uniform sampler2D uFrame;
uniform vec2 uTexel;
in vec2 vDevice;
out vec4 fragColor;

float Luma(vec3 color)
{
    return dot(color, vec3(0.299, 0.587, 0.114));
}

void main()
{
    // Where the brightness of the pixel and its four diagonal neighbours changes, the pixel lies on an edge: it
    // takes the mean of two reads along the edge's direction. A software renderer shades pixels in blocks and
    // runs a branch for the whole block when any pixel takes it, so the filter has none; it reads the neighbours
    // whole (a quarter of a filtered read each), clamped at the border.
    vec2 uv = vDevice * 0.5 + 0.5;
    ivec2 pixel = ivec2(gl_FragCoord.xy);
    ivec2 last = textureSize(uFrame, 0) - 1;
    vec3 middle = texelFetch(uFrame, pixel, 0).rgb;
    float lumaNW = Luma(texelFetch(uFrame, clamp(pixel + ivec2(-1, 1), ivec2(0), last), 0).rgb);
    float lumaNE = Luma(texelFetch(uFrame, clamp(pixel + ivec2(1, 1), ivec2(0), last), 0).rgb);
    float lumaSW = Luma(texelFetch(uFrame, clamp(pixel + ivec2(-1, -1), ivec2(0), last), 0).rgb);
    float lumaSE = Luma(texelFetch(uFrame, clamp(pixel + ivec2(1, -1), ivec2(0), last), 0).rgb);
    vec2 direction = vec2(-((lumaNW + lumaNE) - (lumaSW + lumaSE)), (lumaNW + lumaSW) - (lumaNE + lumaSE));
    float reduce = max((lumaNW + lumaNE + lumaSW + lumaSE) * 0.03125, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(direction.x), abs(direction.y)) + reduce);
    direction = clamp(direction * scale, vec2(-8.0), vec2(8.0)) * uTexel;
    vec3 near = 0.5 * (texture(uFrame, uv - direction / 6.0).rgb + texture(uFrame, uv + direction / 6.0).rgb);
    float lumaMin = min(Luma(middle), min(min(lumaNW, lumaNE), min(lumaSW, lumaSE)));
    float lumaMax = max(Luma(middle), max(max(lumaNW, lumaNE), max(lumaSW, lumaSE)));
    float edge = step(max(0.05, lumaMax * 0.125), lumaMax - lumaMin);
    fragColor = vec4(mix(middle, near, edge), 1.0);
}
)";

// Points come in as shares of the view, from 0 to 1 and counted from the bottom left: (0.5, 0.5)
// becomes (0, 0), the middle.
constexpr const char* LineVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aColor;
out vec4 vColor;
void main()
{
    vColor = aColor;
    gl_Position = vec4(aPosition * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* LineFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main()
{
    fragColor = vColor;
}
)";

// The #version line must come first in a GLSL ES 3.00 shader, so this goes ahead of the defines.
// The fragment stage has no default precision for floats and does not compile without one.
constexpr const char* Header = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

// Unlit and Blended get no LIT, and with it go the light uniforms and the shadow coordinate.
// EXTRA_LIGHTS takes its number from MaximumExtraLights, so that the shader's arrays have the
// length that the renderer sends.
std::string Defines(SurfaceKind kind, bool skinned)
{
    std::string defines;
    if (skinned)
        defines += "#define SKINNED\n";
    if (kind == SurfaceKind::Standard || kind == SurfaceKind::Road || kind == SurfaceKind::Character ||
        kind == SurfaceKind::BlendedLit)
        defines += fmt::format("#define LIT\n#define EXTRA_LIGHTS {}\n", MaximumExtraLights);
    if (kind == SurfaceKind::Road)
        defines += "#define ROAD\n";
    if (kind == SurfaceKind::Character)
        defines += "#define CHARACTER\n";
    return defines;
}
} // namespace

// Both stages get the same defines, because an output such as vShadow must be declared on both
// sides or on neither. For the shadow pass only `skinned` counts; the kind and the other two flags
// change nothing there.
ProgramSource SceneProgram(SurfaceKind kind, bool skinned, bool shadowPass, bool textured, bool shadowed)
{
    const std::string defines =
        Defines(kind, skinned) + (textured ? "#define TEXTURED\n" : "") + (shadowed ? "" : "#define UNSHADOWED\n");
    if (shadowPass)
        return {fmt::format("{}{}{}", Header, skinned ? "#define SKINNED\n" : "", ShadowVertex),
                fmt::format("{}{}", Header, ShadowFragment)};
    return {fmt::format("{}{}{}", Header, defines, SceneVertex), fmt::format("{}{}{}", Header, defines, SceneFragment)};
}

ProgramSource SkyProgram()
{
    return {fmt::format("{}{}", Header, SkyVertex), fmt::format("{}{}", Header, SkyFragment)};
}

ProgramSource EdgeFilterProgram()
{
    return {fmt::format("{}{}", Header, FullScreenVertex), fmt::format("{}{}", Header, EdgeFilterFragment)};
}

ProgramSource LineProgram()
{
    return {fmt::format("{}{}", Header, LineVertex), fmt::format("{}{}", Header, LineFragment)};
}

} // namespace Engine::Gl
