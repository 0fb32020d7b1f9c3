#include "engine/render/gl/internal/text_layout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

namespace {

// Sizes are cached in steps that grow with the size, so an animated panel
// does not fill the atlas with every size it passes through.
int cachedPointSize(float exact) {
    // Steps are 1 point up to 24, 2 up to 64 and 4 above: 50.7 becomes 50 and 101 becomes 100. The
    // caller's scale makes up the difference.
    const float clamped = std::clamp(exact, 4.0f, 400.0f);
    const float step = clamped <= 24 ? 1.0f : (clamped <= 64 ? 2.0f : 4.0f);
    return static_cast<int>(std::lround(clamped / step) * static_cast<long>(step));
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length; 0 marks a stray continuation byte or
        // an invalid lead.
        int length = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
            out.push_back(U'\uFFFD');  // a broken byte shows as a replacement mark
            ++i;
            continue;
        }
        // The mask drops the length bits of the lead byte, and each later byte adds six bits: E2
        // 98 85 goes 0x2, 0x98, 0x2605.
        char32_t c = length == 1 ? b : (b & (0x7F >> length));
        for (int k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(c);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

TextLayout::FaceAtSize TextLayout::faceAtSize(FontFace face, float lineHeight, float rasterLineHeight) {
    const float perPoint = fonts_->lineSkipPerPoint(face);
    const int size = cachedPointSize(rasterLineHeight / perPoint);
    TTF_Font* font = fonts_->open(face, size);
    // Maps cached pixels to the exact size. With 1.25 pixels of line per point, a line of 50
    // rasterised at 100 opens size 80 and scales by 0.5.
    const float scale = lineHeight / perPoint / static_cast<float>(size);
    return {face, font, size, scale, static_cast<float>(TTF_FontAscent(font)) * scale,
            static_cast<float>(TTF_FontDescent(font)) * scale};
}

// faces[1], the other face, is opened only when the first lacks a glyph,
// so a text in one script never opens the other script's font.
bool TextLayout::shape(const std::u32string& text, FaceAtSize (&faces)[2], float lineHeight, float rasterLineHeight,
                       std::vector<Char>& chars) {
    const FaceAtSize& primary = faces[0];
    for (char32_t c : text) {
        if (c == U'\r') continue;
        if (c == U'\n') {
            chars.push_back({c, nullptr, &primary, 0});
            continue;
        }
        const FaceAtSize* face = &primary;
        const Glyph* glyph = atlas_->glyph(face->face, face->pointSize, c, face->font);
        if (glyph && !glyph->provided) {
            if (!faces[1].font) faces[1] = faceAtSize(faces[1].face, lineHeight, rasterLineHeight);
            const Glyph* other = atlas_->glyph(faces[1].face, faces[1].pointSize, c, faces[1].font);
            if (other && other->provided) glyph = other, face = &faces[1];
        }
        if (!glyph) return false;
        // Kerning moves this glyph against the one before it: it changes the previous advance.
        if (!chars.empty() && chars.back().face == face && chars.back().glyph)
            chars.back().advance += static_cast<float>(kerning(*face, chars.back().codepoint, c)) * face->scale;
        chars.push_back({c, glyph, face, glyph->advance * face->scale});
    }
    return true;
}

// Asked of SDL_ttf once per pair: one font serves every size of a face, so
// texts of other sizes between two frames empty SDL_ttf's glyph cache and
// each question would load both glyphs through FreeType again.
// Face in bits 62-63, size in 42-61, the pair's characters below (21 bits each).
int TextLayout::kerning(const FaceAtSize& face, char32_t previous, char32_t c) {
    assert(previous <= 0x1FFFFF && c <= 0x1FFFFF && face.pointSize >= 0 && "characters fit 21 bits");
    const std::uint64_t key = (static_cast<std::uint64_t>(face.face) << 62) |
                              (static_cast<std::uint64_t>(face.pointSize) << 42) |
                              (static_cast<std::uint64_t>(previous) << 21) | c;
    const auto [at, added] = kerning_.try_emplace(key, 0);
    if (added) at->second = TTF_GetFontKerningSizeGlyphs32(face.font, previous, c);
    return at->second;
}

void TextLayout::breakInto(const std::vector<Char>& chars, float maxWidth, bool wrap, std::vector<LineSpan>& lines) {
    breakLines(
        chars.size(), [&](std::size_t i) { return chars[i].codepoint; }, [&](std::size_t i) { return chars[i].advance; },
        maxWidth, wrap, lines);
}

// The rim's glyph is grown in the cached size's pixels, so it is as wide
// as asked once scaled to the exact size.
bool TextLayout::addOutline(const Char& c, Vec2 at, float outline, LaidText& out) {
    const FaceAtSize& face = *c.face;
    const Glyph* rim = atlas_->glyph(face.face, face.pointSize, c.codepoint, face.font, outline / face.scale);
    if (!rim) return false;
    out.outlines.push_back({{at + rim->offset * face.scale, at + (rim->offset + rim->size) * face.scale}, rim->uvMin, rim->uvMax});
    return true;
}

bool TextLayout::lay(const TextRequest& request, LaidText& out) {
    out.glyphs.clear();
    out.outlines.clear();
    out.ink = {};
    out.missing = 0;
    if (request.text.empty() || request.lineHeight < 1) return true;
    const FontFace other = request.face == FontFace::Latin ? FontFace::BuiltIn : FontFace::Latin;
    const float raster = request.rasterLineHeight > 0 ? request.rasterLineHeight : request.lineHeight;
    FaceAtSize faces[2] = {faceAtSize(request.face, request.lineHeight, raster), {other, nullptr, 0, 0, 0, 0}};
    std::vector<Char> chars;
    if (!shape(decodeUtf8(request.text), faces, request.lineHeight, raster, chars)) return false;
    for (const Char& c : chars)
        if (c.glyph && !c.glyph->provided) ++out.missing;

    const PixelBox& box = request.box;
    std::vector<LineSpan> lines;
    breakInto(chars, box.size().x, request.wrap, lines);
    const float blockHeight = request.lineHeight * static_cast<float>(lines.size());
    float top = box.min.y;
    if (request.verticalAlign == TextVerticalAlign::Middle) top = box.centre().y - blockHeight * 0.5f;
    if (request.verticalAlign == TextVerticalAlign::Bottom) top = box.max.y - blockHeight;

    const FaceAtSize& primary = faces[0];
    bool anyInk = false;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const LineSpan& line = lines[n];
        float x = box.min.x;
        if (request.align == TextAlign::Centre) x = box.centre().x - line.width * 0.5f;
        if (request.align == TextAlign::Right) x = box.max.x - line.width;
        x = std::round(x);
        const float lineTop = top + request.lineHeight * static_cast<float>(n);
        const float baseline =
            std::round(lineTop + (request.lineHeight - (primary.ascent - primary.descent)) * 0.5f + primary.ascent);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Char& c = chars[i];
            if (c.glyph && c.glyph->size.x > 0) {
                const Vec2 at(x, baseline - c.face->ascent);
                const PixelBox quad{at + c.glyph->offset * c.face->scale,
                                    at + (c.glyph->offset + c.glyph->size) * c.face->scale};
                out.glyphs.push_back({quad, c.glyph->uvMin, c.glyph->uvMax});
                if (request.outline > 0 && !addOutline(c, at, request.outline, out)) return false;
                out.ink.min = anyInk ? glm::min(out.ink.min, quad.min) : quad.min;
                out.ink.max = anyInk ? glm::max(out.ink.max, quad.max) : quad.max;
                anyInk = true;
            }
            x += c.advance;
        }
    }
    return true;
}

}  // namespace engine
