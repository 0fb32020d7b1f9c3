// The soak's player, between the autopilot's attempts: closes adverts
// (early or once they have run, as drawn from the soak's random numbers)
// and the review dialog, finds the buttons a touch can press, and presses
// them. Coins are watched on every tick it runs.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/services/ads/ad_simulator.h"
#include "engine/world/world.h"

namespace soak {

// A button a touch can press now: shown, enabled, interactable, big enough
// to touch, on top at its centre, and the game not covered.
struct WorkingButton {
    std::string name;
    engine::Vec2 centre{0.0f};
};

std::vector<WorkingButton> workingButtons(engine::World& world);

class Hands {
public:
    // `earlyCloseChance`: how often an advert is closed before it has run.
    Hands(std::mt19937& random, float earlyCloseChance) : random_(random), earlyCloseChance_(earlyCloseChance) {}

    // Asked every tick an advert is on screen: whether to close it now.
    bool closesNow(const engine::ShownAdvert& advert);
    // Ticks for `seconds`, closing adverts and the review dialog as they
    // come; stops early once `stopWhen` holds.
    template <class Stop>
    void wait(engine::World& world, float seconds, Stop stopWhen);
    // Presses the button as a touch at its centre would; false when the touch pressed nothing.
    bool press(engine::World& world, const WorkingButton& button);

    // The lowest coin balance seen on any tick.
    std::int32_t lowestCoins() const { return lowestCoins_; }
    void watchCoins(engine::World& world);
    int advertsClosed() const { return advertsClosed_; }
    int earlyCloses() const { return earlyCloses_; }

private:
    void tick(engine::World& world);

    std::mt19937& random_;
    float earlyCloseChance_;
    engine::AdHandle advert_;     // the advert whose close time is drawn
    float closeAtSeconds_ = 0;
    bool closeEarly_ = false;
    std::int32_t lowestCoins_ = 0;
    int advertsClosed_ = 0;
    int earlyCloses_ = 0;
};

template <class Stop>
void Hands::wait(engine::World& world, float seconds, Stop stopWhen) {
    const int ticks = static_cast<int>(seconds / engine::Time::kPhysicsStep);
    for (int i = 0; i < ticks && !stopWhen(); ++i) tick(world);
}

}  // namespace soak
