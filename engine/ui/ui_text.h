// A UI text: UTF-8 text drawn in its object's box with a font by name,
// a size, a colour and an alignment. Line breaks ("\n") in the text always
// start a new line; with `wrap`, long lines also break at the box's width.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/content/class_builder.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_choices.h"

namespace engine {

// The built-in font: the renderer maps it to a font file with Japanese
// glyphs, which is why Japanese texts switch to it.
inline constexpr std::string_view kBuiltInFont = "Arial.ttf";
// The font a text has unless content places another: a Latin font.
inline constexpr std::string_view kDefaultFont = "DejaVuSans.ttf";

class UiText : public Component {
public:
    static void describe(ClassBuilder<UiText>& d);

    std::string text;
    std::string font{kDefaultFont};
    std::int32_t fontSize = 40;  // canvas units from one line to the next
    Colour colour{0.196f, 0.196f, 0.196f, 1};
    TextAlign align = TextAlign::Centre;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wrap = true;
    // With `fit`, the text is drawn at the largest size from `fontSize` up to
    // `maxFontSize` at which it still fits its box, so a label fills its
    // button alike in every language; `fontSize` stays the smallest.
    bool fit = false;
    std::int32_t maxFontSize = 0;
    // A dark rim round every glyph, `outline` canvas units wide, so numbers
    // over a bright sky or ground still read. With 0 a light text still
    // gets a thin rim in `outlineColour` (6% of its line, 2 pixels at
    // least), so white labels read on any button; a dark one gets none.
    float outline = 0;
    Colour outlineColour{0.08f, 0.08f, 0.1f, 0.9f};

    bool usesBuiltInFont() const { return font == kBuiltInFont; }
};

}  // namespace engine
