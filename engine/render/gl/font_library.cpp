#include "engine/render/gl/internal/font_library.h"

#include <SDL_ttf.h>

#include "engine/ui/ui_text.h"

namespace engine {

namespace {

constexpr int kMeasureSize = 100;

std::string describe(FontFace face, const std::filesystem::path& file) {
    const char* package = face == FontFace::BuiltIn ? "fonts-noto-cjk" : "fonts-dejavu-core";
    return "font file " + file.string() + " (Debian package " + package + ")";
}

}  // namespace

FontFiles defaultFontFiles() {
    return {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
            "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"};
}

FontLibrary::FontLibrary(FontFiles files) : files_(std::move(files)) {
    if (TTF_Init() != 0) throw FontError(std::string("SDL_ttf cannot start: ") + TTF_GetError());
    for (FontFace face : {FontFace::Latin, FontFace::BuiltIn}) {
        TTF_Font* font = open(face, kMeasureSize);
        lineSkip_[static_cast<int>(face)] = static_cast<float>(TTF_FontLineSkip(font)) / kMeasureSize;
    }
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : open_) TTF_CloseFont(font);
    TTF_Quit();
}

FontFace FontLibrary::faceFor(std::string_view fontName) {
    return fontName == kBuiltInFont ? FontFace::BuiltIn : FontFace::Latin;
}

TTF_Font* FontLibrary::open(FontFace face, int pointSize) {
    const auto key = std::make_pair(static_cast<int>(face), pointSize);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    TTF_Font* font = openFile(face, pointSize);
    open_.emplace(key, font);
    return font;
}

TTF_Font* FontLibrary::openFile(FontFace face, int pointSize) const {
    const std::filesystem::path& file = face == FontFace::BuiltIn ? files_.builtIn : files_.latin;
    TTF_Font* font = TTF_OpenFontIndex(file.c_str(), pointSize, 0);
    if (!font) throw FontError("cannot open " + describe(face, file) + ": " + TTF_GetError());
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

}  // namespace engine
