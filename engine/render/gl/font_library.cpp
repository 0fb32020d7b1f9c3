#include "engine/render/gl/internal/font_library.h"

#include <SDL_ttf.h>

#include <fstream>
#include <string>

#include "engine/ui/ui_text.h"

namespace engine {

namespace {

// SDL_ttf gives the line skip in whole pixels, so a large size keeps the rounding small: 117 at
// this size becomes 1.17 per point.
constexpr int kMeasureSize = 100;

std::string describe(FontFace face, const std::filesystem::path& file) {
    const char* package = face == FontFace::BuiltIn ? "fonts-noto-cjk" : "fonts-dejavu-core";
    return "font file " + file.string() + " (Debian package " + package + ")";
}

}  // namespace

FontFiles defaultFontFiles() {
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
            "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc"};
}

FontLibrary::FontLibrary(FontFiles files) : files_(std::move(files)) {
    // A missing font is told at start-up, not when its first text is drawn.
    for (FontFace face : {FontFace::Latin, FontFace::BuiltIn}) {
        const std::filesystem::path& file = face == FontFace::BuiltIn ? files_.builtIn : files_.latin;
        // Checked before TTF_Init, because a throwing constructor never runs the destructor and
        // its TTF_Quit.
        if (!std::ifstream(file, std::ios::binary)) throw FontError("cannot open " + describe(face, file) + ": cannot read it");
    }
    if (TTF_Init() != 0) throw FontError(std::string("SDL_ttf cannot start: ") + TTF_GetError());
}

float FontLibrary::lineSkipPerPoint(FontFace face) {
    float& skip = lineSkip_[static_cast<int>(face)];
    // Zero means not measured yet. Measuring resizes the shared font, so call open() again before
    // drawing with one fetched earlier.
    if (skip == 0) skip = static_cast<float>(TTF_FontLineSkip(open(face, kMeasureSize))) / kMeasureSize;
    return skip;
}

FontLibrary::~FontLibrary() {
    // Fonts must be closed before TTF_Quit shuts down the library they rely on.
    for (const OpenFace& open : open_)
        if (open.font) TTF_CloseFont(open.font);
    TTF_Quit();
}

FontFace FontLibrary::faceFor(std::string_view fontName) {
    // Any other name gets the Latin face, so an unknown font is no error.
    return fontName == kBuiltInFont ? FontFace::BuiltIn : FontFace::Latin;
}

TTF_Font* FontLibrary::open(FontFace face, int pointSize) {
    OpenFace& open = open_[static_cast<int>(face)];
    if (!open.font) {
        open.font = openFile(face, pointSize);
    } else if (open.pointSize != pointSize && TTF_SetFontSize(open.font, pointSize) != 0) {
        const std::filesystem::path& file = face == FontFace::BuiltIn ? files_.builtIn : files_.latin;
        throw FontError("cannot size " + describe(face, file) + " to " + std::to_string(pointSize) + " points: " +
                        TTF_GetError());
    }
    // Reached only on success; after a throw the old size stays recorded and the next request
    // tries again.
    open.pointSize = pointSize;
    return open.font;
}

TTF_Font* FontLibrary::openFile(FontFace face, int pointSize) const {
    const std::filesystem::path& file = face == FontFace::BuiltIn ? files_.builtIn : files_.latin;
    // Index 0 picks the first face, as a .ttc collection can hold several.
    TTF_Font* font = TTF_OpenFontIndex(file.c_str(), pointSize, 0);
    if (!font) throw FontError("cannot open " + describe(face, file) + ": " + TTF_GetError());
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

}  // namespace engine
