#include "engine/ui/ui.h"

#include "engine/content/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/paged_scroll.h"
#include "engine/ui/touch_stick.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_model.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace engine {

void registerUiParts(ComponentRegistry& registry) {
    registry.add<UiCanvas>("UiCanvas").field("sortOrder", &UiCanvas::sortOrder);
    registry.add<UiRect>("UiRect")
        .field("anchorMin", &UiRect::anchorMin)
        .field("anchorMax", &UiRect::anchorMax)
        .field("pivot", &UiRect::pivot)
        .field("position", &UiRect::position)
        .field("size", &UiRect::size);
    registry.add<UiText>("UiText")
        .field("text", &UiText::text)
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
    registry.add<UiModel>("UiModel")
        .field("model", &UiModel::model)
        .field("look", &UiModel::look)
        .field("clip", &UiModel::clip)
        .field("clipSeconds", &UiModel::clipSeconds)
        .field("turnSpeed", &UiModel::turnSpeed)
        .field("startAngle", &UiModel::startAngle);
    registry.add<UiImage>("UiImage")
        .field("colour", &UiImage::colour)
        .field("shape", &UiImage::shape)
        .field("fillAmount", &UiImage::fillAmount)
        .field("cornerRadius", &UiImage::cornerRadius)
        .field("ringThickness", &UiImage::ringThickness);
    registry.add<UiButton>("UiButton")
        .field("interactable", &UiButton::interactable)
        .field("onClick", &UiButton::onClick)
        .field("pressedTint", &UiButton::pressedTint)
        .field("disabledTint", &UiButton::disabledTint)
        .field("touchMargin", &UiButton::touchMargin);
    registry.add<UiPagedScroll>("UiPagedScroll")
        .field("startPage", &UiPagedScroll::startPage)
        .field("animationSeconds", &UiPagedScroll::animationSeconds)
        .field("swipeThreshold", &UiPagedScroll::swipeThreshold)
        .field("onPageChanged", &UiPagedScroll::onPageChanged)
        .operation("GoToPage", &UiPagedScroll::GoToPage)
        .operation("NextPage", &UiPagedScroll::NextPage)
        .operation("PreviousPage", &UiPagedScroll::PreviousPage);
    registry.add<UiTouchStick>("UiTouchStick").field("radius", &UiTouchStick::radius);
}

}  // namespace engine
