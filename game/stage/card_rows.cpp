#include "game/stage/card_rows.h"

#include "engine/content/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"

namespace game {

void CardRows::describe(engine::ClassBuilder<CardRows>& d) {
    d.field("board", &CardRows::board)
        .field("rows", &CardRows::rows)
        .field("gap", &CardRows::gap)
        .field("padding", &CardRows::padding);
}

namespace {

engine::UiRect* shownRect(const engine::ObjectRef& row) {
    return row && row->isShown() ? row->getComponent<engine::UiRect>() : nullptr;
}

}  // namespace

// Runs only while the card shows; it writes positions, which cost nothing
// when unchanged.
void CardRows::onFrame() {
    float height = 0;
    int shown = 0;
    for (const engine::ObjectRef& row : rows)
        if (const engine::UiRect* rect = shownRect(row)) {
            height += rect->size.y;
            ++shown;
        }
    if (shown == 0) return;
    height += gap * static_cast<float>(shown - 1);
    float top = height * 0.5f;
    for (const engine::ObjectRef& row : rows)
        if (engine::UiRect* rect = shownRect(row)) {
            rect->position.y = top - rect->size.y * 0.5f;
            top -= rect->size.y + gap;
        }
    if (engine::UiRect* card = board ? board->getComponent<engine::UiRect>() : nullptr) {
        card->position.y = 0;
        card->size.y = height + 2 * padding;
    }
}

}  // namespace game
