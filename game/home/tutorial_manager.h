// The two how-to-play pages of the menu: the first shows when the scene
// starts, Next turns to the second, Back to the first again, Close hides both.
#pragma once

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace game {

class TutorialManager : public engine::Component {
public:
    static void describe(engine::ClassBuilder<TutorialManager>& d);

    engine::ObjectRef PP1;  // placed in the scene
    engine::ObjectRef PP2;

    void onSceneStart() override;
    void Next();
    void Back();
    void Close();

private:
    void show(const engine::ObjectRef& page, const char* field, bool shown);
};

}  // namespace game
