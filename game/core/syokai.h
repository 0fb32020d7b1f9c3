// First-run initialisation: writes the wolves' starting stats from the
// three lists placed in the scene, once on the first run and afterwards only
// for wolves added since. Also clears the retry counter on every start.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"

namespace game {

class Syokai : public engine::Component {
public:
    static void describe(engine::ClassBuilder<Syokai>& d);

    std::vector<std::int32_t> SpeedList;
    std::vector<std::int32_t> PowerList;
    std::vector<std::int32_t> LifeList;
    std::int32_t count = 0;
    std::int32_t kidou = 0;  // nothing reads or writes it
    std::int32_t Syote = 0;
    float WaitSpeed = 0;     // nothing reads it

    void onSceneStart() override;

private:
    int wolfListLength();
    std::int32_t savedWolfCount();
    void initialiseWolf(int n);
};

}  // namespace game
