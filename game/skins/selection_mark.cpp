#include "game/skins/selection_mark.h"

#include <string_view>

#include "engine/content/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/world/world.h"
#include "game/stage/language_labels.h"

namespace game {

void SelectionMark::describe(engine::ClassBuilder<SelectionMark>& d) {
    d.field("label", &SelectionMark::label)
        .field("dot", &SelectionMark::dot);
}

namespace {

constexpr std::string_view kSelectedEnglish = "SELECTED";
constexpr std::string_view kSelectedJapanese = "選択中";

}  // namespace

// The label's own text (the screen's label table gives it) is the one for a
// wolf not selected; it is kept at the first frame, before any change.
void SelectionMark::onFrame() {
    engine::UiText* ui = label.get();
    if (ui && !labelKept_) {
        selectText_ = ui->text;
        labelKept_ = true;
    }
    const std::string_view selectedText = deviceIsJapanese(world()) ? kSelectedJapanese : kSelectedEnglish;
    const std::string_view text = selected_ ? selectedText : std::string_view(selectText_);
    if (ui && ui->text != text) ui->text = std::string(text);
    if (dot && dot->shownSelf() != selected_) dot->setShown(selected_);
}

}  // namespace game
