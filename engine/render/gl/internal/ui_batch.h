// The UI's one batch: boxes with rounded corners, rings, discs and glyphs
// as quads in window pixels, in the order they are painted. Shapes are cut
// by signed distance in the shader, so edges stay smooth at any size; a
// clip box (a paged scroll view) cuts quads on the CPU, so clipping does
// not break the batch.
#pragma once

#define PAWDO_INTERNAL_OF render_gl
#include "engine/internal_only.h"

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/math/math.h"
#include "engine/render/gl/frame_facts.h"

namespace engine {

struct UiVertex {
    Vec2 position;
    Vec2 uv;
    std::uint32_t colour;
    Vec2 local;
    glm::vec4 shape;
    Vec2 params;
};

class UiBatch {
public:
    void clear() { vertices_.clear(); }
    void setClip(const std::optional<PixelBox>& clip) { clip_ = clip; }

    // `fill` cuts a box from the left, a ring or disc clockwise from the top.
    void box(const PixelBox& box, const Colour& colour, float cornerRadius = 0, float fill = 1);
    void ring(const PixelBox& box, const Colour& colour, float thickness, float fill = 1);
    void disc(const PixelBox& box, const Colour& colour, float fill = 1);
    void glyph(const PixelBox& box, Vec2 uvMin, Vec2 uvMax, const Colour& colour);

    const std::vector<UiVertex>& vertices() const { return vertices_; }

private:
    void quad(PixelBox box, Vec2 uvMin, Vec2 uvMax, const Colour& colour, const glm::vec4& shape, Vec2 params,
              Vec2 centre);

    std::vector<UiVertex> vertices_;
    std::optional<PixelBox> clip_;
};

}  // namespace engine
