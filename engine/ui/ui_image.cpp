#include "engine/ui/ui_image.h"

#include "engine/content/component_registry.h"

namespace engine {

void UiImage::describe(ClassBuilder<UiImage>& d) {
    d.field("colour", &UiImage::colour)
        .field("shape", &UiImage::shape)
        .field("fillAmount", &UiImage::fillAmount)
        .field("cornerRadius", &UiImage::cornerRadius)
        .field("ringThickness", &UiImage::ringThickness);
}

}  // namespace engine
