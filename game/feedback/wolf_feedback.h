// What a player sees happen round the wolf, in a normal stage and in the
// hunt: sparkles at a coin, dust and chips where a tower breaks, a puff at
// a jump, a green glow and rising stars while it rests, confetti at the
// goal, a hurt shake (with the screen's red edge and the stamina ring's
// pulse) and the wolf sitting down when the attempt fails; the hurt, a
// tower down and the goal are felt as short vibrations too. The player
// controllers call it at the moment each thing happens; it changes nothing
// they count, and with no particle system (a bare world) it shows only the
// screen's part.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/content/class_builder.h"
#include "engine/math/math.h"
#include "engine/render/render.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace engine {
class Animator;
}

namespace game {

class CoinFly;
class HurtFlash;
class RingPulse;

class WolfFeedback : public engine::Component {
public:
    static void describe(engine::ClassBuilder<WolfFeedback>& d);

    // The wolf's drawn model shakes this far and this long when hurt.
    static constexpr float kShakeReach = 0.09f;
    static constexpr float kShakeSeconds = 0.3f;
    static constexpr float kShakeSwingsPerSecond = 28;
    // While resting, a star rises every this many physics steps, and the glow is renewed every so many.
    static constexpr std::int64_t kRestSparkleSteps = 3;
    static constexpr std::int64_t kRestGlowSteps = 10;
    // Hurt comes every step in a damage volume: it is felt at most this often.
    static constexpr float kHurtBuzzSeconds = 0.6f;

    // Scene parts; any may be left out.
    engine::ComponentRef<HurtFlash> hurtFlash;
    engine::ComponentRef<RingPulse> ringPulse;
    engine::ComponentRef<CoinFly> coinFly;

    // The feedback of a player's wolf, none when its object carries none.
    static WolfFeedback* of(engine::SceneObject& wolf);

    void CoinPicked(const engine::Vec3& coin);
    void TowerBroken(engine::SceneObject& tower);
    void Hurt();
    void Resting();
    void Jumped();
    void ReachedGoal();
    void Failed();

    void onSceneStart() override;
    void onFrame() override;

private:
    void burst(std::string_view effect, const engine::Vec3& at, int count = -1);
    engine::Vec3 feet() const;
    void shake();

    engine::ComponentRef<engine::Mesh> mesh_;
    engine::Vec3 meshCentre_{0, 0, 0};  // where the model sits when not shaken
    float shakeLeft_ = 0;               // seconds
    float hurtBuzzLeft_ = 0;            // seconds until a hurt is felt again
    std::int64_t restSteps_ = 0;
};

}  // namespace game
