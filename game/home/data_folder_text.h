// The privacy policy's last line: the folder this copy of the game really
// keeps its save and its event log in, named in readable type in the
// device language (the policy's paragraphs refer to it).
#pragma once

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/ui_text.h"

namespace game {

class DataFolderText : public engine::Component {
public:
    static void describe(engine::ClassBuilder<DataFolderText>& d);

    engine::ComponentRef<engine::UiText> FolderT;  // placed in the scene

    void onSceneStart() override;
};

}  // namespace game
