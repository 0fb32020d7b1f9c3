#include "engine/render/gl/internal/shaders.h"

namespace engine::shaders {

// The scene's lighting is worked out per vertex, so the pixels (the
// renderer is fill-bound on a software rasteriser) only band the key light,
// tile the floors and fog. A zero normal marks an emissive part; a normal
// three long marks a character or a prop, which gets the rim light. Lit
// parts: a hemisphere ambient (sky above, ground bounce below), the key
// light in soft toon bands, and the rim light where the surface turns away
// from the camera. Fog thickens with depth, which changes linearly across
// a triangle (so it is exact per vertex, where distance is not).
//
// With u_outline above 0 the same batch format draws outlines: each vertex
// moves out along the direction its normal slot holds (the hull's outward
// direction) by u_outline times its distance from the camera, so outlines
// keep about the same width in pixels near and far, coloured as the part
// times the outline shade.
//
// u_pull moves each vertex that share of its distance toward the camera:
// blob shadows, which lie on the ground, take it to win the depth test
// against the ground under them (a depth offset would cost llvmpipe a
// triangle set-up of its own to compile at start-up).
const char* const kSceneVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_colour;
uniform mat4 u_viewProjection;
uniform highp vec3 u_cameraPosition;
uniform highp vec3 u_cameraForward;
uniform float u_outline;
uniform float u_pull;
uniform vec3 u_keyDirection;
uniform vec3 u_keyColour;
uniform vec3 u_skyAmbient;
uniform vec3 u_groundAmbient;
uniform vec3 u_rimColour;
uniform vec3 u_outlineShade;
uniform vec2 u_fogRange;
uniform float u_fogOn;
out vec4 v_ambientFog;   // rgb: all but the key light; a: fog, unclamped
out vec4 v_keyFacing;    // rgb: the key light at full; a: how squarely it falls
out highp vec4 v_tile;   // xy: world x and z; z: 1 on floors; w: alpha
void main() {
    highp vec3 p = a_position + a_normal * (u_outline * distance(a_position, u_cameraPosition));
    p = mix(p, u_cameraPosition, u_pull);
    gl_Position = u_viewProjection * vec4(p, 1.0);
    highp float depth = dot(p - u_cameraPosition, u_cameraForward);
    v_ambientFog.a = u_fogOn * (depth - u_fogRange.x) / (u_fogRange.y - u_fogRange.x);
    v_tile = vec4(p.xz, 0.0, a_colour.a);
    float mark = dot(a_normal, a_normal);
    if (u_outline > 0.0 || mark < 0.01) {
        v_ambientFog.rgb = u_outline > 0.0 ? a_colour.rgb * u_outlineShade : a_colour.rgb;
        v_keyFacing = vec4(0.0);
        return;
    }
    vec3 n = a_normal * inversesqrt(mark);
    float d = dot(n, -u_keyDirection);
    vec3 c = a_colour.rgb * mix(u_groundAmbient, u_skyAmbient, n.y * 0.5 + 0.5);
    if (mark > 3.0) {
        float facing = 1.0 - max(dot(n, normalize(u_cameraPosition - p)), 0.0);
        c += u_rimColour * (facing * facing * facing) * (0.35 + 0.65 * max(d, 0.0));
    } else if (n.y > 0.85) {
        v_tile.z = 1.0;
    }
    v_ambientFog.rgb = c;
    v_keyFacing = vec4(a_colour.rgb * u_keyColour, d);
}
)";

// Three soft bands of the key light (shade, half lit, lit), with a little
// of the smooth falloff kept so round forms still read; faint two-unit
// tiles on floors, so running shows as motion.
const char* const kSceneFragment = R"(#version 300 es
precision mediump float;
in vec4 v_ambientFog;
in vec4 v_keyFacing;
in highp vec4 v_tile;
uniform vec3 u_fogColour;
out vec4 o_colour;
void main() {
    float d = v_keyFacing.a;
    float bands = 0.5 * smoothstep(0.02, 0.10, d) + 0.5 * smoothstep(0.42, 0.50, d);
    float diffuse = mix(max(d, 0.0), bands, 0.75);
    vec2 cell = floor(v_tile.xy * 0.5);
    float tile = 1.0 + v_tile.z * (0.05 * mod(cell.x + cell.y, 2.0) - 0.035);
    vec3 c = (v_ambientFog.rgb + v_keyFacing.rgb * diffuse) * tile;
    o_colour = vec4(mix(c, u_fogColour, clamp(v_ambientFog.a, 0.0, 1.0)), v_tile.w);
}
)";

// Glyph corners come in texels and leave in the atlas's 0-1 range. A
// partly filled ring or disc gets its cut as a pseudo-angle (below), the
// same for the whole shape, so the pixels need no arc tangent.
//
// What goes to the pixels is packed into three full vec4s, as the scene's
// is: llvmpipe compiles a triangle set-up for each layout of a program's
// inputs, at its first draw and without its shader cache, so the two
// programs sharing one takes about 7 ms off the first frame. A glyph needs
// no shape and a shape no atlas place, so they share a slot.
const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 a_position;   // window pixels, y down
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
layout(location = 3) in vec2 a_local;      // pixels from the shape's centre, y up
layout(location = 4) in vec4 a_shape;      // half width, half height, corner radius, ring thickness
layout(location = 5) in vec2 a_params;     // fill amount, mode
uniform vec2 u_viewport;
uniform sampler2D u_atlas;
out highp vec4 v_place;  // xy: atlas 0-1 (glyphs) or pixels from the centre (shapes); z: fill or cut; w: mode
out vec4 v_colour;
out vec4 v_shape;
// Clockwise from the top, 0 to 1, growing with the angle (not in step with it).
float pseudoAngle(vec2 p) {
    float y = p.y / (abs(p.x) + abs(p.y) + 1e-6);
    return p.x >= 0.0 ? (1.0 - y) * 0.25 : 0.5 + (1.0 + y) * 0.25;
}
void main() {
    float fill = a_params.x;
    float mode = a_params.y;
    float cut = fill < 0.999 ? pseudoAngle(vec2(sin(fill * 6.2831853), cos(fill * 6.2831853))) : 2.0;
    v_place.xy = abs(mode - 1.0) < 0.5 ? a_uv / vec2(textureSize(u_atlas, 0)) : a_local;
    v_place.z = mode < 0.5 ? fill : (fill <= 0.0 ? -1.0 : cut);
    v_place.w = mode;
    v_colour = a_colour;
    v_shape = a_shape;
    gl_Position = vec4(a_position.x / u_viewport.x * 2.0 - 1.0, 1.0 - a_position.y / u_viewport.y * 2.0, 0.0, 1.0);
}
)";

// Modes: 0 box with rounded corners (filled from the left), 1 glyph from
// the atlas, 2 ring and 3 disc (filled clockwise from the top, cut where
// the pixel's pseudo-angle passes the vertex shader's). Edges are
// smoothed over one pixel. Every component of the three inputs is read.
const char* const kUiFragment = R"(#version 300 es
precision mediump float;
in highp vec4 v_place;
in vec4 v_colour;
in vec4 v_shape;
uniform sampler2D u_atlas;
out vec4 o_colour;
float roundedBox(vec2 p, vec2 halfSize, float radius) {
    vec2 q = abs(p) - halfSize + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}
float pseudoAngle(vec2 p) {
    float y = p.y / (abs(p.x) + abs(p.y) + 1e-6);
    return p.x >= 0.0 ? (1.0 - y) * 0.25 : 0.5 + (1.0 + y) * 0.25;
}
void main() {
    int mode = int(v_place.w + 0.5);
    float a;
    if (mode == 1) {
        a = texture(u_atlas, v_place.xy).r;
    } else if (mode == 0) {
        float fill = v_place.z;
        a = clamp(0.5 - roundedBox(v_place.xy, v_shape.xy, v_shape.z), 0.0, 1.0);
        if (fill < 0.999) a *= clamp(-v_shape.x + 2.0 * v_shape.x * fill - v_place.x + 0.5, 0.0, 1.0);
    } else {
        float radius = min(v_shape.x, v_shape.y);
        float r = length(v_place.xy);
        a = clamp(radius - r + 0.5, 0.0, 1.0);
        if (mode == 2) a *= clamp(r - (radius - v_shape.w) + 0.5, 0.0, 1.0);
        if (pseudoAngle(v_place.xy) > v_place.z) a = 0.0;
    }
    o_colour = vec4(v_colour.rgb, v_colour.a * a);
}
)";

}  // namespace engine::shaders
