// The rim drawn under an outlined text: a glyph's coverage grown by the
// outline's width, so the rim is one quad a glyph. Plain pixels, so
// headless tests check its width and edge.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A single-channel coverage bitmap, rows top to bottom.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

// `glyph` grown by `radius` pixels on every side (the result is larger by
// the radius rounded up, each way): each pixel takes the most ink near it,
// the ink d pixels away weighed by how far past d - 1 the rim reaches (all
// of it within the radius, a share in the last pixel), so the rim keeps
// the glyph's smooth edge at any width, fractions of a pixel included.
Coverage grownBy(const Coverage& glyph, float radius);

}  // namespace engine
