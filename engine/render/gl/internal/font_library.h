// The fonts texts are drawn with, opened through SDL_ttf once a face and
// kept open, set to each point size as a text asks for it: opening a face
// anew for every size costs its file read and its hinting analysis each
// time (about 0.5 ms a size). A face is first opened when a text needs it
// (the Japanese face is large, and English screens never need it). Two
// faces: the built-in font ("Arial.ttf", which Japanese texts switch to) is
// Noto Sans CJK JP, and every other font name, the placed default
// included, is a bold friendly Latin font. A glyph one face lacks is
// taken from the other, so no text shows empty boxes.
#pragma once

#define PAWDO_INTERNAL_OF render_gl
#include "engine/internal_only.h"

#include <string_view>

#include "engine/render/gl/gl_renderer.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

enum class FontFace { Latin = 0, BuiltIn = 1 };

class FontLibrary {
public:
    // Throws FontError naming the file (and the package it comes from) when
    // a font cannot be opened.
    explicit FontLibrary(FontFiles files);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    static FontFace faceFor(std::string_view fontName);
    // The face at that size, until the face is next opened at another.
    TTF_Font* open(FontFace face, int pointSize);
    // The distance from one line to the next per point of size (the face is
    // opened to measure it the first time it is asked for).
    float lineSkipPerPoint(FontFace face);

private:
    TTF_Font* openFile(FontFace face, int pointSize) const;

    struct OpenFace {
        TTF_Font* font = nullptr;
        int pointSize = 0;
    };

    FontFiles files_;
    float lineSkip_[2] = {0, 0};  // 0 until measured
    OpenFace open_[2];
};

}  // namespace engine
