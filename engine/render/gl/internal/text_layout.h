// Lays out a UI text in window pixels: UTF-8 decoded, "\n" starting a new
// line, long lines (when wrapping) broken where engine/render/line_breaks.h
// allows, each line aligned in the box and the block of lines placed
// top, middle or bottom. `lineHeight` is the distance from one line to the
// next; glyphs come from the atlas at the nearest cached size and are
// scaled to the exact one.
#pragma once

#define PAWDO_INTERNAL_OF render_gl
#include "engine/internal_only.h"

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/gl/internal/font_library.h"
#include "engine/render/gl/internal/glyph_atlas.h"
#include "engine/render/gl/internal/ui_batch.h"
#include "engine/render/line_breaks.h"
#include "engine/ui/ui_choices.h"

namespace engine {

struct TextRequest {
    std::string_view text;
    FontFace face = FontFace::Latin;
    float lineHeight = 40;
    // The size glyphs are rasterised at, 0 for lineHeight: a text that an
    // animation grows or shrinks keeps its resting size here, so the
    // animation scales the glyphs instead of rasterising every size it passes.
    float rasterLineHeight = 0;
    TextAlign align = TextAlign::Centre;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    PixelBox box;
    float outline = 0;  // window pixels of rim round each glyph, 0: none
};

struct LaidGlyph {
    PixelBox quad;
    Vec2 uvMin;
    Vec2 uvMax;
};

struct LaidText {
    std::vector<LaidGlyph> glyphs;
    std::vector<LaidGlyph> outlines;  // each glyph's rim, when the request has an outline
    PixelBox ink;  // the glyphs' bounds; empty for a blank text
    int missing = 0;  // characters neither face has (each drawn as the font's box)
};

std::u32string decodeUtf8(std::string_view text);

class TextLayout {
public:
    TextLayout(FontLibrary& fonts, GlyphAtlas& atlas) : fonts_(&fonts), atlas_(&atlas) {}

    // False when the atlas filled up on the way (clear it and lay out again).
    bool lay(const TextRequest& request, LaidText& out);

private:
    struct FaceAtSize {
        FontFace face;
        TTF_Font* font;
        int pointSize;
        float scale;   // exact size / cached size
        float ascent;  // pixels, at the exact size
        float descent;
    };
    struct Char {
        char32_t codepoint;
        const Glyph* glyph;
        const FaceAtSize* face;
        float advance;
    };

    FaceAtSize faceAtSize(FontFace face, float lineHeight, float rasterLineHeight);
    bool shape(const std::u32string& text, FaceAtSize (&faces)[2], float lineHeight, float rasterLineHeight,
               std::vector<Char>& chars);
    int kerning(const FaceAtSize& face, char32_t previous, char32_t c);
    bool addOutline(const Char& c, Vec2 at, float outline, LaidText& out);
    static void breakInto(const std::vector<Char>& chars, float maxWidth, bool wrap, std::vector<LineSpan>& lines);

    FontLibrary* fonts_;
    GlyphAtlas* atlas_;
    // Kerning by face, point size and pair of characters, as SDL_ttf gives it.
    std::unordered_map<std::uint64_t, int> kerning_;
};

}  // namespace engine
