// Hunting mode on the shipped "HauntingMode2" scene: the prey's pace on each
// hunting stage, their targets and destinations, a touched prey freezing,
// prey groups past the last one, the stamina colour on leaving a damage
// area, and the catch by collision.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/camera/impulse_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/save/save.h"
#include "engine/services/analytics/analytics_record.h"
#include "engine/services/analytics/json_lines_analytics.h"
#include "engine/ui/ui_text.h"
#include "game/game_world.h"
#include "game/hunting/h_stage_manager.h"
#include "game/hunting/haunting_controller.h"
#include "game/hunting/random_move.h"
#include "game/hunting/random_move2.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::Colour;
using engine::Vec3;

// These tests play the hunt in the real scene and check how prey move, how they stop when touched,
// and what damage and a catch do to the wolf and the save. Hunt brings a chosen stage to its first
// running step, and the tests then advance it by whole physics steps. Touches and damage are
// mostly made by calling the trigger handlers with a real collider, while the catch test lets a
// moving body hit the wolf. Time limits are counted in steps, including the one the constructor
// has already taken.
const Colour kNormal{0.9f, 0.9f, 0.9f, 1};
const Colour kWarning{1, 0.5f, 0.5f, 1};
constexpr float kStep = engine::Time::kPhysicsStep;

struct Hunt {
    // The order of these two members matters: the world's initialiser reads dataDir.path(), so the
    // folder must be built first, and it is also destroyed last.
    testing_support::TempDir dataDir;
    std::unique_ptr<engine::World> world = game::makeGameWorld({PAWDO_CONTENT_DIR, dataDir.path(), 1, engine::Language::English});

    // The home screen sets the wolves up; then the hunt at `stage`, started.
    explicit Hunt(int stage) {
        world->loadScene("Home");
        world->runSceneStarts();
        // The stage is stored after the home screen has started and before the hunt scene is
        // loaded, so the hunt finds it in the save when it comes up.
        world->store().writeInt("HNow", stage);
        world->loadScene("HauntingMode2");
        world->runSceneStarts();
        wolf().StartHaunt();
        // This first step counts as part of the hunt's time. Tests that measure an interval must
        // add it to their own steps.
        steps(1);
    }
    void steps(int count) {
        for (int i = 0; i < count; ++i) world->tick(kStep);
    }
    engine::SceneObject& wolfObject() { return *world->find("Wolf"); }
    game::HauntingController& wolf() { return *wolfObject().getComponent<game::HauntingController>(); }
    // The wolf's mover is itself a collider, so it can be handed to a prey's trigger handler to
    // stand for the wolf touching it.
    engine::Collider& wolfCollider() { return *wolfObject().getComponent<engine::CharacterMover>(); }
    engine::SceneObject& prey(const std::string& name) { return *world->find(name); }
    // Keeps the objects tagged "Goal" that carry the wanted component, as one tag covers both
    // wandering prey and runners. The list is empty when the stage has none of that kind, so
    // callers must check before taking the first.
    template <class Kind>
    std::vector<Kind*> shownPrey() {
        std::vector<Kind*> found;
        for (engine::SceneObject* p : world->findAllWithTag("Goal"))
            if (auto* kind = p->getComponent<Kind>()) found.push_back(kind);
        return found;
    }
    engine::UiText& text(const char* name) { return *world->findIncludingHidden(name)->getComponent<engine::UiText>(); }
};

struct Pace {
    int stage;
    const char* prey;
    float speed;
    float interval;
};

// Stages 0 to 4 set the pace; later ones (and stages wrapped round to an
// early group) keep the speed placed in the scene and the 4 s interval.
TEST(HuntingPrey, RunAtTheirStagesSpeedAndDrawTargetsAtItsInterval) {
    // Stage 14 wraps to group 2, since 14 - 12 = 2. Its Prey2_0 has the same speed of 7.5 as on
    // stage 2, but the interval is 4 s instead of 3 because the stage number itself is past 4.
    for (const Pace& p : {Pace{0, "Prey0_0", 2, 4}, Pace{1, "Prey1_1", 4.5f, 3}, Pace{2, "Prey2_0", 7.5f, 3},
                          Pace{3, "Prey3_0", 10.5f, 3}, Pace{4, "Prey4_0", 16.5f, 3}, Pace{5, "Prey5_0", 6, 4},
                          Pace{11, "Prey11_0", 18, 4}, Pace{14, "Prey2_0", 7.5f, 4}}) {
        SCOPED_TRACE("hunting stage " + std::to_string(p.stage));
        Hunt hunt(p.stage);
        hunt.wolfObject().transform().setPosition(Vec3(180, 0, -20));  // out of the prey's way
        engine::SceneObject& prey = hunt.prey(p.prey);
        // The target is copied by value before the walk, as a change from it is the only sign the
        // test has that a new one was drawn.
        const Vec3 placedTarget = prey.getComponent<game::RandomMove>()->target;
        auto& walk = *prey.getComponent<game::RandomMove>();
        EXPECT_FLOAT_EQ(walk.hspeed, p.speed);
        EXPECT_FLOAT_EQ(walk.interval(), p.interval);
        // Straight on along its facing until the first new target.
        const Vec3 start = prey.transform().position();
        const Vec3 facing = prey.transform().forward();
        hunt.steps(50);
        // Fifty steps of 0.02 s are one second, so the distance equals the speed: 2 units on stage
        // 0 and 18 on stage 11. Measuring start to end in a straight line also fails if the prey
        // turned on the way.
        EXPECT_NEAR(glm::length(prey.transform().position() - start), 50 * kStep * p.speed, 1e-3f);
        EXPECT_NEAR(glm::dot(prey.transform().forward(), facing), 1.0f, 1e-4f) << "facing +Z, or its placed target";
        EXPECT_EQ(walk.target, placedTarget) << "no new target yet";
        // The first new target comes once more than the interval has passed
        // (the prey's first step came with the start).
        int stepsTaken = 51;
        // The limit of 1000 steps, or 20 s, ends the loop if no target is ever drawn. The check
        // after it then fails instead of the test hanging.
        while (walk.target == placedTarget && stepsTaken < 1000) {
            hunt.steps(1);
            ++stepsTaken;
        }
        // An interval of 4 s is 200 steps and one more to pass it, so 201 are expected, and 151
        // for 3 s. One step either way is allowed because summed float steps may cross the limit
        // slightly early or late.
        EXPECT_NEAR(stepsTaken, p.interval / kStep + 1, 1);
        // The target is an offset from the prey, so its position is added to get the point on the
        // field. This holds on the step of the draw; once the prey moves on, the sum no longer
        // gives the drawn point.
        const Vec3 point = prey.transform().position() + walk.target;
        EXPECT_FLOAT_EQ(point.y, 0);
        for (float c : {point.x, point.z}) {
            EXPECT_GE(c, -1e-3f);
            EXPECT_LE(c, 179 + 1e-3f);
            // Taking the position away and adding it back costs some float precision, so the whole
            // number is matched within 0.01.
            EXPECT_NEAR(c, std::round(c), 1e-2f) << "targets are whole numbers";
        }
    }
}

TEST(HuntingPrey, ATouchedWanderingPreyNeverMovesAgain) {
    Hunt hunt(3);
    engine::SceneObject& prey = hunt.prey("Prey3_2");
    auto& walk = *prey.getComponent<game::RandomMove>();
    walk.onTriggerEntered(hunt.wolfCollider());
    // The position is read after the touch and later compared exactly, so even a tiny drift over
    // the 8 s would fail.
    const Vec3 caughtAt = prey.transform().position();
    hunt.steps(400);  // past several target intervals
    EXPECT_EQ(walk.isTouch, 1);
    EXPECT_EQ(prey.transform().position(), caughtAt);
    EXPECT_EQ(prey.getComponent<engine::Animator>()->currentClipName(), "C_Caught");
    EXPECT_EQ(prey.transform().position(), caughtAt) << "still there";
}

TEST(HuntingPrey, RunnersDrawDestinationsAheadWithinTheField) {
    struct Span {
        float z, low, high;
    };
    // The low end is z + 20 but at most 150, and the high end is z + 20 but at least 150. From 0
    // that gives 20 to 150, from 130 the single value 150, and from 160 the span 150 to 180.
    for (const Span& s : {Span{0, 20, 150}, Span{-20, 0, 150}, Span{130, 150, 150}, Span{140, 150, 160},
                          Span{160, 150, 180}}) {
        const auto span = game::RandomMove2::zSpan(s.z);
        EXPECT_FLOAT_EQ(span.low, s.low) << s.z;
        EXPECT_FLOAT_EQ(span.high, s.high) << s.z;
    }
    Hunt hunt(8);
    std::vector<game::RandomMove2*> runners = hunt.shownPrey<game::RandomMove2>();
    ASSERT_FALSE(runners.empty());
    for (int draw = 0; draw < 4; ++draw) {
        for (game::RandomMove2* runner : runners) {
            const Vec3 z0 = runner->object().transform().position();
            const Vec3 to = runner->object().getComponent<engine::NavAgent>()->destination();
            EXPECT_GE(to.x, -55);
            EXPECT_LE(to.x, 55);
            // The runner has moved since its destination was drawn, so its present z is not the
            // one the draw used. The extra 6 allows for a runner that stood up to 6 units further
            // on at that time.
            EXPECT_LE(to.z, std::max(150.0f, z0.z + 20 + 6)) << "drawn from where it stood at most 5 s ago";
            EXPECT_FALSE(runner->object().getComponent<engine::NavAgent>()->autoBraking);
        }
        // 251 steps are 5.02 s, just past the 5 s between draws, so each round looks at new
        // destinations.
        hunt.steps(251);
    }
    game::RandomMove2& first = *runners.front();
    first.onTriggerEntered(hunt.wolfCollider());
    const Vec3 destination = first.object().getComponent<engine::NavAgent>()->destination();
    // Twelve seconds would hold two further draws, so an unchanged destination shows that drawing
    // has stopped, not that it is late.
    hunt.steps(600);
    EXPECT_EQ(first.Over, 1);
    EXPECT_TRUE(first.object().getComponent<engine::NavAgent>()->isStopped);
    EXPECT_EQ(first.object().getComponent<engine::NavAgent>()->destination(), destination) << "no new destination";
}

TEST(HuntingStages, AStagePastTheLastGroupPlaysTheGroupItWrapsTo) {
    struct Wrap {
        int stage, groups, group;
    };
    // A negative stage wraps backwards, so -1 gives 11, where the plain % operator would give -1.
    // The largest int leaves 7, as 12 * 178956970 is 2147483640. With no groups there is nothing
    // to divide by and the answer is -1.
    for (const Wrap& w : {Wrap{0, 12, 0}, Wrap{11, 12, 11}, Wrap{12, 12, 0}, Wrap{25, 12, 1}, Wrap{-1, 12, 11},
                          Wrap{2147483647, 12, 7}, Wrap{3, 0, -1}})
        EXPECT_EQ(game::HStageManager::groupFor(w.stage, static_cast<std::size_t>(w.groups)), w.group) << w.stage;
}

// Leaving a damage area brings the normal colour back only above 50.
TEST(HuntingStamina, LeavingDamageAtExactly50KeepsTheWarningColour) {
    for (const auto& [hp, colour] : {std::pair{50, kWarning}, std::pair{51, kNormal}, std::pair{-3, kWarning}}) {
        Hunt hunt(0);
        engine::Collider& damage = *hunt.world->find("Damage0")->getComponent<engine::BoxCollider>();
        hunt.wolf().onTriggerStays(damage);
        EXPECT_EQ(hunt.text("StaminaM").colour, kWarning);
        // The hp is set after the damage call, which may change it, and before the leave call,
        // which decides the colour from it. In the other order the exact limit of 50 would not be
        // what is tested.
        hunt.wolf().hp = hp;
        hunt.wolf().onTriggerLeft(damage);
        EXPECT_EQ(hunt.text("StaminaM").colour, colour) << hp;
    }
}

// A solid body tagged "Goal" that hits the wolf is a catch too: paid and
// advanced, the camera shaken, no event and no advert; the wolf can still
// be steered.
TEST(HuntingCatch, ByCollisionPaysWithoutAnEventAndLeavesTheWolfFree) {
    Hunt hunt(2);
    engine::SceneObject& ball = hunt.world->createObject("Ball");
    ball.setTag("Goal");
    ball.transform().setPosition(hunt.wolfObject().transform().position() + Vec3(3, 0.6f, 0));
    ball.addComponent<engine::SphereCollider>().radius = 0.4f;
    auto& body = ball.addComponent<engine::RigidBody>();
    body.setUseGravity(false);
    body.setVelocity(Vec3(-6, 0, 0));
    // The ball closes in by 0.12 units a step and needs at most 25 steps for the 3 units. The loop
    // stops at the catch, so the shake is looked at while it is fresh.
    for (int i = 0; i < 40 && hunt.wolf().haunt_hit == 0; ++i) hunt.steps(1);
    EXPECT_TRUE(hunt.world->find("Shake")->getComponent<engine::ImpulseSource>()->isShaking());
    // The save folder is new, so the 10 coins are the whole payment and the stage goes from 2 to
    // 3. A catch counted twice would show in both values.
    EXPECT_EQ(hunt.world->store().readInt("Coins"), 10);
    EXPECT_EQ(hunt.world->store().readInt("HNow"), 3);
    EXPECT_EQ(hunt.wolf().haunt_hit, 1);
    EXPECT_FALSE(hunt.wolf().GoalHantei);
    EXPECT_TRUE(hunt.world->find("Clear") != nullptr) << "the results show as cleared";
    EXPECT_EQ(hunt.text("CoinT").text, "You got 10 coins");
    const std::vector<std::string>& events = engine::analyticsRecord(*hunt.world)->events();
    // Only this event is counted, as others may have been logged since the home screen started.
    EXPECT_EQ(std::count(events.begin(), events.end(), "ClearH2"), 0);
}

}  // namespace
