#include "engine/ui/ui_model.h"

#include "engine/content/component_registry.h"

namespace engine {

void UiModel::describe(ClassBuilder<UiModel>& d) {
    d.field("model", &UiModel::model)
        .field("look", &UiModel::look)
        .field("clip", &UiModel::clip)
        .field("clipSeconds", &UiModel::clipSeconds)
        .field("turnSpeed", &UiModel::turnSpeed)
        .field("startAngle", &UiModel::startAngle);
}

}  // namespace engine
