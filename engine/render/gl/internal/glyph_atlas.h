// Rasterised glyphs packed into one single-channel texture, so every text
// on screen draws from the same texture in the UI's one batch. Glyphs are
// added on first use, shelf by shelf; when the texture is full it is
// emptied and the frame's text is laid out again.
#pragma once

#include "engine/internal_only.h"

#include <cstdint>
#include <unordered_map>

#include "engine/math/math.h"
#include "engine/render/gl/internal/font_library.h"
#include "engine/render/gl/internal/gl_api.h"

namespace engine {

struct Glyph {
    bool provided = false;  // the face has this character
    Vec2 uvMin{0, 0};
    Vec2 uvMax{0, 0};
    Vec2 offset{0, 0};      // ink's top-left from the pen at the line's ascent line, pixels
    Vec2 size{0, 0};        // ink size in pixels (0 for a space)
    float advance = 0;      // pixels to the next pen position
};

class GlyphAtlas {
public:
    static constexpr int kSize = 2048;

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The glyph, rasterised now if new; nullptr when the texture is full.
    const Glyph* glyph(FontFace face, int pointSize, char32_t codepoint, TTF_Font* font);
    void clear();
    GLuint texture() const { return texture_; }
    bool filledUp() const { return filledUp_; }
    void resetFilledUp() { filledUp_ = false; }

private:
    bool rasterise(TTF_Font* font, char32_t codepoint, Glyph& glyph);
    bool reserve(int width, int height, int& x, int& y);

    GLuint texture_ = 0;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    bool filledUp_ = false;
};

}  // namespace engine
