// Rasterised glyphs packed into one single-channel texture, so every text
// on screen draws from the same texture in the UI's one batch. Glyphs are
// added on first use, shelf by shelf; the texture starts a few shelves
// tall and doubles as they fill, up to a square; when that is full it is
// emptied and the frame's text is laid out again. Glyph corners are in
// texels (the UI shader divides by the texture's size). An outlined text's
// rim is a glyph of its own: the glyph grown by the outline's width, so the
// rim costs one quad a character, drawn under the glyph.
#pragma once

#define PAWDO_INTERNAL_OF render_gl
#include "engine/internal_only.h"

#include <cstdint>
#include <unordered_map>

#include "engine/math/math.h"
#include "engine/render/gl/internal/font_library.h"
#include "engine/render/gl/internal/gl_api.h"

namespace engine {

struct Glyph {
    bool provided = false;  // the face has this character
    Vec2 uvMin{0, 0};       // texels
    Vec2 uvMax{0, 0};
    Vec2 offset{0, 0};      // ink's top-left from the pen at the line's ascent line, pixels
    Vec2 size{0, 0};        // ink size in pixels (0 for a space)
    float advance = 0;      // pixels to the next pen position
};

class GlyphAtlas {
public:
    static constexpr int kSize = 2048;        // width, and the most rows
    static constexpr int kFirstHeight = 32;

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    static constexpr float kLargestOutline = 64;  // pixels; wider ones are drawn this wide

    // The glyph, rasterised now if new, grown by `outline` pixels on every
    // side when above 0 (kept in steps of a quarter pixel); nullptr when the
    // texture is full.
    const Glyph* glyph(FontFace face, int pointSize, char32_t codepoint, TTF_Font* font, float outline = 0);
    void clear();
    GLuint texture() const { return texture_; }
    bool filledUp() const { return filledUp_; }
    void resetFilledUp() { filledUp_ = false; }

private:
    bool rasterise(TTF_Font* font, char32_t codepoint, float outline, Glyph& glyph);
    bool reserve(int width, int height, int& x, int& y);
    void grow(int rowsNeeded);

    GLuint texture_ = 0;
    int height_ = 0;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    bool filledUp_ = false;
};

}  // namespace engine
