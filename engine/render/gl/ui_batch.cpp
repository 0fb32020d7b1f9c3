/*
 * Turns boxes, rings, discs and glyphs into one growing list of triangles. Each shape call packs
 * its measurements and mode into vertex attributes and passes them to a shared quad routine, which
 * drops invisible quads, cuts the rest to the current clip box and appends six vertices. The clip
 * counts at the moment of the call, so it has to be set before the shapes it should cut.
 */
#include "engine/render/gl/internal/ui_batch.h"

#include <algorithm>

#include "engine/render/gl/internal/scene_vertex.h"

namespace engine {

namespace {

enum Mode : int { kBox = 0, kGlyph = 1, kRing = 2, kDisc = 3 };

// Shapes get a pixel of room around them for their smoothed edge.
PixelBox grown(const PixelBox& box) { return {box.min - Vec2(1, 1), box.max + Vec2(1, 1)}; }

}  // namespace

void UiBatch::box(const PixelBox& b, const Colour& colour, float cornerRadius, float fill) {
    const Vec2 half = b.size() * 0.5f;
    // The radius stops at half the shorter side: a 100 by 40 box asked for 30 gets 20.
    const float radius = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
    quad(grown(b), {0, 0}, {0, 0}, colour, {half.x, half.y, radius, 0}, {fill, kBox}, b.centre());
}

void UiBatch::ring(const PixelBox& b, const Colour& colour, float thickness, float fill) {
    const Vec2 half = b.size() * 0.5f;
    quad(grown(b), {0, 0}, {0, 0}, colour, {half.x, half.y, 0, thickness}, {fill, kRing}, b.centre());
}

void UiBatch::disc(const PixelBox& b, const Colour& colour, float fill) {
    const Vec2 half = b.size() * 0.5f;
    quad(grown(b), {0, 0}, {0, 0}, colour, {half.x, half.y, 0, 0}, {fill, kDisc}, b.centre());
}

// The quad is not grown as the shapes are, because its texture coordinates belong to exactly this
// box.
void UiBatch::glyph(const PixelBox& b, Vec2 uvMin, Vec2 uvMax, const Colour& colour) {
    quad(b, uvMin, uvMax, colour, {0, 0, 0, 0}, {1, kGlyph}, b.centre());
}

void UiBatch::quad(PixelBox b, Vec2 uvMin, Vec2 uvMax, const Colour& colour, const glm::vec4& shape, Vec2 params,
                   Vec2 centre) {
    if (colour.a <= 0.002f) return;
    // Cut to the clip box; every attribute is affine across the quad, so
    // the cut corners take interpolated values.
    PixelBox cut = b;
    if (clip_) {
        cut.min = glm::max(b.min, clip_->min);
        cut.max = glm::min(b.max, clip_->max);
    }
    if (cut.empty() || b.empty()) return;
    const Vec2 size = b.size();
    auto corner = [&](Vec2 p) {
        // Measured against the uncut box, so a quad cut at its middle starts at t = 0.5 and keeps
        // its texture unstretched.
        const Vec2 t = (p - b.min) / size;
        UiVertex v;
        v.position = p;
        v.uv = uvMin + (uvMax - uvMin) * t;
        v.colour = packColour(colour);
        // Offset from the shape's own centre with y turned upwards; clipping moves the corners but
        // not the shape.
        v.local = Vec2(p.x - centre.x, centre.y - p.y);
        v.shape = shape;
        v.params = params;
        return v;
    };
    const UiVertex a = corner(cut.min), c = corner(cut.max);
    const UiVertex bTop = corner({cut.max.x, cut.min.y}), d = corner({cut.min.x, cut.max.y});
    vertices_.insert(vertices_.end(), {a, bTop, c, a, c, d});
}

}  // namespace engine
