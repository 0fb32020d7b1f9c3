#include "engine/ui/ui_text.h"

#include "engine/content/component_registry.h"

namespace engine {

void UiText::describe(ClassBuilder<UiText>& d) {
    d.field("text", &UiText::text)
        .field("font", &UiText::font)
        .field("fontSize", &UiText::fontSize)
        .field("colour", &UiText::colour)
        .field("align", &UiText::align)
        .field("verticalAlign", &UiText::verticalAlign)
        .field("wrap", &UiText::wrap)
        .field("fit", &UiText::fit)
        .field("maxFontSize", &UiText::maxFontSize)
        .field("outline", &UiText::outline)
        .field("outlineColour", &UiText::outlineColour);
}

}  // namespace engine
