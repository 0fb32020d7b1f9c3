// The menu's ways out of the home screen: the practice stage and the
// rolling-ball stage, each a fade with the open sound; the main music plays
// on, as it does on the way to mission select.
#pragma once

#include <string_view>

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"

namespace game {

class MenuLinks : public engine::Component {
public:
    static void describe(engine::ClassBuilder<MenuLinks>& d);

    void OnClickPractice();
    void OnClickBall();

private:
    void fadeTo(std::string_view scene);
};

}  // namespace game
