// What the player sees happen on the stage screen: a coin picked up throws
// its sparkles, counts on the coin counter and sends a "+1" to it; a hurt
// lights the red edge, beats the ring and shakes only the drawn wolf; the
// stamina ring fills by the share of the wolf's life; a failed wolf sits.
// The hunt shows the same where the same things happen.
// None of it changes what the controller counts.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/particles.h"
#include "engine/render/render.h"
#include "game/feedback/coin_fly.h"
#include "game/feedback/stamina_gauge.h"
#include "game/feedback/wolf_feedback.h"
#include "game/hunting/haunting_controller.h"
#include "tests/support/game_world_fixture.h"
#include "tests/unit/stage_controller_world.h"

namespace {

using stage_controller_test::StagePlayWorld;

// These tests start a shipped scene, cause one event through physics, a direct handler call or a
// written field, run a set number of frames and read back what is drawn. FeedbackStage serves the
// stage screen and HuntScreen the hunt. The usual order is to read the idle state, cause the
// event, step, and then check the effect. Several tests step further to see it end, so their
// counts depend on the fixed frame rate below.
constexpr int kFramesPerSecond = 50;

const engine::ParticlePool& particles(engine::World& world) { return world.coreSystems().particles->pool(); }

// Red, green and blue are compared exactly and alpha is left out, so a particle still counts after
// its alpha has changed. The match relies on particles carrying an unblended colour from the
// effect's own list.
std::size_t particlesOfColour(engine::World& world, const engine::Colour& colour) {
    std::size_t n = 0;
    for (const engine::Particle& p : particles(world).live())
        if (p.colour.r == colour.r && p.colour.g == colour.g && p.colour.b == colour.b) ++n;
    return n;
}

// Gold of the coin sparkle, as the game defines it.
engine::Colour coinGold(engine::World& world) {
    return world.coreSystems().particles->find("coin-sparkle")->colours.front();
}

struct FeedbackStage : StagePlayWorld {
    // The key is written before the stage is entered, so that it is already in the store when the
    // scene starts. The single frame lets the components update once before a test reads its idle
    // values.
    FeedbackStage() {
        writeKey("Tuto", 1);
        enterStage();
        frames(1);
    }
    // Both the object and its UiImage must exist, as the component pointer is dereferenced without
    // a check. The result can be asked whether it is enabled, so an image that is switched off is
    // still found.
    engine::UiImage& image(std::string_view name) { return *anyObject(name).getComponent<engine::UiImage>(); }
};

TEST(Feedback, ACoinPickedUpSparklesCountsOnTheCounterAndSendsAPlusOneThere) {
    FeedbackStage stage;
    engine::World& world = *stage.world;
    EXPECT_EQ(stage.text("CoinCount").text, "0");
    EXPECT_FALSE(stage.text("CoinPlus").isEnabled()) << "no +1 before a coin";
    EXPECT_TRUE(particles(world).live().empty());

    stage.touch("coin");
    stage.frames(1);
    EXPECT_EQ(stage.wolf().coins, 1);
    EXPECT_EQ(stage.text("CoinCount").text, "1");
    // This counts just the first colour of the effect's list, so one match is enough. The bound of
    // ten on the next line is for the whole pool, whatever the colours.
    EXPECT_GE(particlesOfColour(world, coinGold(world)), 1u) << "gold sparkles at the coin";
    EXPECT_GE(particles(world).live().size(), 10u);
    EXPECT_TRUE(stage.text("CoinPlus").isEnabled()) << "the +1 is on its way";
    EXPECT_GT(stage.text("CoinCount").fontSize, 100) << "the number pops";

    const auto* fly = stage.anyObject("CoinPlus").getComponent<game::CoinFly>();
    // The fly component was fetched while the +1 was under way, and the same pointer is asked
    // again here, after its object has gone out. The flight and the pop must both end within these
    // 50 frames.
    stage.frames(kFramesPerSecond);
    EXPECT_FALSE(fly->isFlying());
    EXPECT_FALSE(stage.text("CoinPlus").isEnabled()) << "the +1 went out at the counter";
    EXPECT_EQ(stage.text("CoinCount").fontSize, 100) << "the pop is over";
    EXPECT_LT(glm::distance(engine::canvasBox(stage.anyObject("CoinPlus")).centre(),
                            engine::canvasBox(stage.anyObject("CoinCount")).centre()),
              5.0f)
        << "it landed on the counter";
    stage.frames(kFramesPerSecond);
    EXPECT_TRUE(particles(world).live().empty()) << "the sparkles are gone within a second";
}

TEST(Feedback, AHurtLightsTheRedEdgeBeatsTheRingAndShakesOnlyTheDrawnWolf) {
    FeedbackStage stage;
    engine::SceneObject& wolf = *stage.world->find("Wolf");
    // Position and mesh centre are copied while the wolf is unhurt. The centre moves only what is
    // drawn and the transform says where the wolf is, so comparing both later tells a shake from a
    // real movement.
    const engine::Vec3 at = wolf.transform().position();
    const engine::Vec3 centre = wolf.getComponent<engine::Mesh>()->center;
    EXPECT_FALSE(stage.image("TopEdge").isEnabled()) << "no red edge before a hurt";
    EXPECT_FALSE(stage.image("SringPulse").isEnabled());

    engine::SceneObject& damage = stage.volume("Damage2");
    stage.frames(3);
    EXPECT_TRUE(stage.image("TopEdge").isEnabled());
    EXPECT_GT(stage.image("TopEdge").colour.a, 0.3f);
    EXPECT_TRUE(stage.image("SringPulse").isEnabled());
    // The beat is drawn by the separate SringPulse image, so the ring itself must still measure
    // 400 by 400 in the middle of a hurt.
    EXPECT_EQ(stage.ringSize(), engine::Vec2(400, 400)) << "the ring keeps the size the controller gives it";
    EXPECT_NE(wolf.getComponent<engine::Mesh>()->center, centre) << "the drawn wolf shakes";
    EXPECT_EQ(wolf.transform().position(), at) << "where the wolf is stays the physics'";

    // The damage volume has to go before the wait, or the wolf could be hurt again and the edge
    // lit anew.
    stage.remove(damage);
    stage.frames(kFramesPerSecond);
    EXPECT_FALSE(stage.image("TopEdge").isEnabled()) << "the edge faded out";
    EXPECT_FALSE(stage.image("SringPulse").isEnabled());
    // The comparison is exact, so the shake must put the stored centre back. Adding and
    // subtracting offsets could leave a small rounding error and fail here.
    EXPECT_EQ(wolf.getComponent<engine::Mesh>()->center, centre) << "the shake settles where it began";
}

TEST(Feedback, TheStaminaRingFillsByTheShareOfTheWolfsLife) {
    struct Case {
        int hp, life;
        float share;
    };
    // The share is hp over life held between 0 and 1: 30 of 120 gives 0.25, -3 of 100 gives 0 and
    // 130 of 100 gives 1. A life of 0 cannot be divided by, so any hp above zero counts as full
    // and no hp as empty.
    for (const Case& c : {Case{100, 100, 1}, Case{50, 100, 0.5f}, Case{30, 120, 0.25f}, Case{0, 100, 0},
                          Case{-3, 100, 0}, Case{130, 100, 1}, Case{5, 0, 1}, Case{0, 0, 0}})
        EXPECT_FLOAT_EQ(game::StaminaGauge::share(c.hp, c.life), c.share) << c.hp << " of " << c.life;

    FeedbackStage stage;
    const int life = stage.key("Life0");
    ASSERT_GT(life, 0);
    // Integer halving loses half a point when life is odd: 101 gives 50, a share of about 0.495.
    // That still lies within the tolerance of 0.01 used below.
    stage.wolf().hp = life / 2;
    stage.frames(1);
    EXPECT_NEAR(stage.image("Sring").fillAmount, 0.5f, 0.01f);
    EXPECT_EQ(stage.ringColour(), (engine::Colour{0.9f, 0.9f, 0.9f, 1})) << "the colour stays the controller's";
}

TEST(Feedback, AFailedWolfSitsDown) {
    FeedbackStage stage;
    stage.wolf().hp = 0;
    // The controller notices the empty hp on its next frame and sets FC. The half second after it
    // gives the animator time to change to the sitting clip.
    stage.frames(1);
    ASSERT_EQ(stage.wolf().FC, 1) << "the attempt failed";
    stage.seconds(0.5);
    const auto* animator = stage.world->find("Wolf")->getComponent<engine::Animator>();
    EXPECT_EQ(animator->currentClipName(), "C_Sit");
}

// The hunt at stage 0, started from the home screen (which sets the wolves up).
struct HuntScreen : testing_support::GameWorldFixture {
    // StartHaunt comes after runSceneStarts because it acts on a controller whose scene must
    // already be started. The one step then brings the screen up to date with the started hunt.
    HuntScreen() {
        start("Home");
        world->loadScene("HauntingMode2");
        world->runSceneStarts();
        wolf().StartHaunt();
        steps(1);
    }
    engine::SceneObject& wolfObject() { return *world->find("Wolf"); }
    game::HauntingController& wolf() { return *wolfObject().getComponent<game::HauntingController>(); }
    engine::UiImage& image(std::string_view name) {
        return *world->findIncludingHidden(name)->getComponent<engine::UiImage>();
    }
};

TEST(Feedback, InTheHuntAHurtLightsTheEdgeTheGaugeFollowsAndACatchThrowsConfetti) {
    HuntScreen hunt;
    engine::World& world = *hunt.world;
    engine::Collider& damage = *world.find("Damage0")->getComponent<engine::BoxCollider>();
    // Calling the handler directly hurts the wolf without having to steer it into the damage area.
    hunt.wolf().onTriggerStays(damage);
    hunt.steps(1);
    EXPECT_TRUE(hunt.image("TopEdge").isEnabled());
    EXPECT_TRUE(hunt.image("SringPulse").isEnabled());
    const int life = world.store().readInt("Life0");
    EXPECT_NEAR(hunt.image("Sring").fillAmount, static_cast<float>(hunt.wolf().hp) / static_cast<float>(life), 0.01f);

    engine::SceneObject& prey = world.createObject("Ball");
    prey.setTag("Goal");
    prey.transform().setPosition(hunt.wolfObject().transform().position() + engine::Vec3(3, 0.6f, 0));
    prey.addComponent<engine::SphereCollider>().radius = 0.4f;
    auto& body = prey.addComponent<engine::RigidBody>();
    body.setUseGravity(false);
    // At 6 units a second and 0.02 s a step the ball covers 0.12 units a step. The 3 units to the
    // wolf take at most 25 steps, so the limit of 40 is reached only if no catch happens.
    body.setVelocity(engine::Vec3(-6, 0, 0));
    for (int i = 0; i < 40 && hunt.wolf().haunt_hit == 0; ++i) hunt.steps(1);
    ASSERT_EQ(hunt.wolf().haunt_hit, 1) << "caught";
    const engine::Colour paper = world.coreSystems().particles->find("goal-confetti")->colours.front();
    EXPECT_GE(particlesOfColour(world, paper), 5u) << "confetti at the catch";
}

}  // namespace
