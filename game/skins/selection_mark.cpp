#include "game/skins/selection_mark.h"

#include <string_view>

#include "engine/scene/scene_object.h"
#include "engine/world/world.h"
#include "game/stage/language_labels.h"

namespace game {

namespace {

struct MarkLabel {
    std::string_view english, japanese;
};

constexpr MarkLabel kSelected{"SELECTED", "選択中"};
constexpr MarkLabel kSelect{"SELECT", "えらぶ"};

}  // namespace

void SelectionMark::onFrame() {
    const MarkLabel& wanted = selected_ ? kSelected : kSelect;
    const std::string_view text = deviceIsJapanese(world()) ? wanted.japanese : wanted.english;
    if (engine::UiText* ui = label.get(); ui && ui->text != text) ui->text = std::string(text);
    if (dot && dot->shownSelf() != selected_) dot->setShown(selected_);
}

}  // namespace game
