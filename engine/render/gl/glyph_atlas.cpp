/*
 * Draws glyphs with SDL_ttf the first time they are asked for and packs the alpha of their inked
 * part into one single-channel texture, row by row on shelves. A lookup goes through the cache
 * first; on a miss the glyph is rasterised, given a place, and uploaded, the texture growing
 * taller when the shelves pass its end. When no place is left the lookup returns null and sets a
 * flag, and clearing the atlas starts the packing afresh. Growing replaces the texture object, so
 * its name must be fetched after the text is laid out.
 */
#include "engine/render/gl/internal/glyph_atlas.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/glyph_rim.h"

namespace engine {

namespace {

// Spacing right of and below each glyph, which keeps linear filtering at its edge from reaching
// the neighbour's ink.
constexpr int kPadding = 1;

constexpr float kOutlineSteps = 4;  // outline widths are kept in quarter pixels

// Face in bits 60-63, outline in quarter pixels in 44-59, size in 32-43, character below.
std::uint64_t keyOf(FontFace face, int pointSize, int outlineSteps, char32_t codepoint) {
    // Each field must stay within its bits or it changes the one above: the size below 4096, the
    // outline below 65536 steps. An outline of 1.5 pixels arrives here as 6.
    return (static_cast<std::uint64_t>(face) << 60) | (static_cast<std::uint64_t>(outlineSteps) << 44) |
           (static_cast<std::uint64_t>(pointSize) << 32) | codepoint;
}

// The rows and columns with ink, or false for a blank glyph.
bool inkBounds(const SDL_Surface& s, int& x0, int& y0, int& x1, int& y1) {
    // The bounds start inside out, so the first inked pixel sets all four and x1 stays -1 when
    // there is none.
    x0 = s.w, y0 = s.h, x1 = -1, y1 = -1;
    for (int y = 0; y < s.h; ++y) {
        // Rows are stepped by the pitch in bytes, as SDL may pad them beyond four bytes a pixel.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch);
        for (int x = 0; x < s.w; ++x) {
            // Blended glyph surfaces are ARGB8888, so the top byte is the alpha.
            if ((row[x] >> 24) == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    return x1 >= 0;
}

// The alpha of the surface's inked rows and columns.
Coverage inkOf(const SDL_Surface& s, int x0, int y0, int x1, int y1) {
    // Both ends are inclusive: columns 3 to 7 make a width of 5.
    Coverage ink{x1 - x0 + 1, y1 - y0 + 1, {}};
    ink.alpha.resize(static_cast<std::size_t>(ink.width) * static_cast<std::size_t>(ink.height));
    for (int y = 0; y < ink.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s.pixels) + (y0 + y) * s.pitch);
        for (int x = 0; x < ink.width; ++x)
            ink.alpha[static_cast<std::size_t>(y * ink.width + x)] = static_cast<std::uint8_t>(row[x0 + x] >> 24);
    }
    return ink;
}

GLuint makeTexture(int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Without data the new texels would be undefined; zeros mean no ink.
    std::vector<std::uint8_t> empty(static_cast<std::size_t>(GlyphAtlas::kSize) * static_cast<std::size_t>(height), 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphAtlas::kSize, height, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace

GlyphAtlas::GlyphAtlas() : texture_(makeTexture(kFirstHeight)), height_(kFirstHeight) {}

GlyphAtlas::~GlyphAtlas() { glDeleteTextures(1, &texture_); }

void GlyphAtlas::clear() {
    // Pointers handed out by glyph() end here. The texture keeps the height it has grown to.
    glyphs_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
}

const Glyph* GlyphAtlas::glyph(FontFace face, int pointSize, char32_t codepoint, TTF_Font* font, float outline) {
    // Rounding to steps lets nearly equal widths share an entry: 1.6 pixels, if within the limit,
    // gives 6.4, kept as 6 and drawn as 1.5.
    const int outlineSteps = static_cast<int>(std::lround(std::clamp(outline, 0.0f, kLargestOutline) * kOutlineSteps));
    const std::uint64_t key = keyOf(face, pointSize, outlineSteps, codepoint);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    Glyph glyph;
    if (!rasterise(font, codepoint, static_cast<float>(outlineSteps) / kOutlineSteps, glyph)) {
        // Nothing is cached on failure, so the same glyph is tried again at the next request.
        filledUp_ = true;
        return nullptr;
    }
    return &glyphs_.emplace(key, glyph).first->second;
}

bool GlyphAtlas::reserve(int width, int height, int& x, int& y) {
    // A glyph that does not fit the rest of the shelf opens a new one below the tallest glyph so
    // far: a shelf at 0 with height 20 is followed by one at 21.
    if (shelfX_ + width + kPadding > kSize) {
        shelfY_ += shelfHeight_ + kPadding;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    // kSize limits the height as well as the width; past it the atlas counts as full.
    if (shelfY_ + height + kPadding > kSize || width + kPadding > kSize) return false;
    if (shelfY_ + height + kPadding > height_) grow(shelfY_ + height + kPadding);
    x = shelfX_, y = shelfY_;
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height);
    return true;
}

// A taller texture with the rows packed so far copied over. Glyphs keep
// their texel positions, so text already laid out this frame stays right.
void GlyphAtlas::grow(int rowsNeeded) {
    // Doubling keeps growth rare: from 256 rows, a need for 300 gives 512.
    int height = height_;
    while (height < rowsNeeded) height *= 2;
    const GLuint taller = makeTexture(height);
    // The copy needs the old texture bound as a read framebuffer, so the caller's binding is saved
    // and put back afterwards.
    GLint readFramebuffer = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readFramebuffer);
    GLuint copyFrom = 0;
    glGenFramebuffers(1, &copyFrom);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, copyFrom);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    glBindTexture(GL_TEXTURE_2D, taller);
    // Only the old rows are copied; those below keep the zeros from makeTexture.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, kSize, height_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readFramebuffer));
    glDeleteFramebuffers(1, &copyFrom);
    glDeleteTextures(1, &texture_);
    texture_ = taller;
    height_ = height;
}

// The glyph's surface has the pen at x = min(0, minx) and the font's ascent
// at the top; only its inked part goes into the texture.
bool GlyphAtlas::rasterise(TTF_Font* font, char32_t codepoint, float outline, Glyph& glyph) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    glyph.provided = TTF_GlyphIsProvided32(font, codepoint) != 0;
    // True means only that room did not run out, so a glyph the font cannot measure or render is
    // cached without ink instead of being tried again.
    if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return true;
    glyph.advance = static_cast<float>(advance);
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    if (!surface) return true;
    int x0, y0, x1, y1;
    bool ok = true;
    // A blank glyph such as a space keeps its advance but takes no room in the texture.
    if (inkBounds(*surface, x0, y0, x1, y1)) {
        Coverage ink = inkOf(*surface, x0, y0, x1, y1);
        if (outline > 0) {
            const int plainWidth = ink.width;
            ink = grownBy(ink, outline);
            // The outline widens the ink equally on both sides: from 10 to 14 columns the reach is
            // 2, and the top-left corner moves 2 left and 2 up.
            const int reach = (ink.width - plainWidth) / 2;
            x0 -= reach, y0 -= reach;
        }
        const int w = ink.width, h = ink.height;
        int ax = 0, ay = 0;
        ok = reserve(w, h, ax, ay);
        if (ok) {
            glBindTexture(GL_TEXTURE_2D, texture_);
            // Rows are tightly packed bytes; under the default alignment of 4, a width of 5 would
            // be read as 8 bytes a row.
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, ax, ay, w, h, GL_RED, GL_UNSIGNED_BYTE, ink.alpha.data());
            // Kept in texels, not as 0 to 1 shares, so a taller texture leaves them valid.
            glyph.uvMin = Vec2(static_cast<float>(ax), static_cast<float>(ay));
            glyph.uvMax = Vec2(static_cast<float>(ax + w), static_cast<float>(ay + h));
            // With minX at -3 the surface starts 3 pixels left of the pen, so ink in its column 0
            // gets an offset of -3.
            glyph.offset = Vec2(static_cast<float>(x0 + std::min(0, minX)), static_cast<float>(y0));
            glyph.size = Vec2(static_cast<float>(w), static_cast<float>(h));
        }
    }
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
