// The choose button of the wolf screen says whether the wolf shown is the
// one the player plays with: "SELECTED" ("選択中") with a filled mark when
// it is, its own label ("SELECT") with the ring left hollow when it is not.
// The wolf screen tells it whenever it tints the button; it writes the label
// in its frame step, after the screen's labels have been set.
#pragma once

#include <string>

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/ui_text.h"

namespace game {

class SelectionMark : public engine::Component {
public:
    static void describe(engine::ClassBuilder<SelectionMark>& d);

    engine::ComponentRef<engine::UiText> label;
    engine::ObjectRef dot;  // fills the ring while the wolf shown is the selected one

    void show(bool selected) { selected_ = selected; }
    bool selected() const { return selected_; }

    void onFrame() override;

private:
    bool selected_ = false;
    bool labelKept_ = false;
    std::string selectText_;  // the label as the screen gave it
};

}  // namespace game
