/*
 * Grows a glyph by laying a shifted, weighted copy of it at each offset within reach and keeping
 * the strongest value per pixel, so the work rises with the square of the radius.
 */
#include "engine/render/glyph_rim.h"

#include <algorithm>
#include <cmath>

namespace engine {

Coverage grownBy(const Coverage& glyph, float radius) {
    const int reach = static_cast<int>(std::ceil(std::max(radius, 0.0f)));
    Coverage out{glyph.width + 2 * reach, glyph.height + 2 * reach, {}};
    out.alpha.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // For radius 1.5, ink one pixel away counts fully and ink two away counts half.
            const float weight = std::clamp(radius + 1.0f - std::hypot(static_cast<float>(dx), static_cast<float>(dy)), 0.0f, 1.0f);
            if (weight <= 0) continue;
            for (int y = 0; y < glyph.height; ++y) {
                // Shifting by reach keeps the index inside the bitmap even at the most negative
                // offset.
                std::uint8_t* to = out.alpha.data() + static_cast<std::size_t>((y + reach + dy) * out.width + reach + dx);
                const std::uint8_t* from = glyph.alpha.data() + static_cast<std::size_t>(y * glyph.width);
                for (int x = 0; x < glyph.width; ++x)
                    to[x] = std::max(to[x], static_cast<std::uint8_t>(static_cast<float>(from[x]) * weight + 0.5f));
            }
        }
    }
    return out;
}

}  // namespace engine
