// The local advert simulator: loads answer after the delay with the fill,
// a shown advert covers the game while its own clock runs and pays a
// rewarded advert at its length, handlers arrive between frames and only
// while the advert's owner lives, and a destroyed advert reads as none.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/services/ads/ad_simulator.h"
#include "engine/services/ads/ads.h"
#include "tests/support/test_components.h"

namespace {

using engine::AdEventKind;
using engine::AdFormat;
using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::Recorder;
using testing_support::TestWorld;

// Runs the advert simulator inside a bare test world and compares the events it reports, as text,
// with the expected sequence. SimulatorWorld installs the simulator, creates an owner object and
// attaches handlers that append each event's name to heard. A test calls load, show or closeShown
// and then ticks, because the reports reach the handlers during a later tick and not inside the
// call. Every test, and every case in a loop, builds its own world, so settings and adverts do not
// carry over.
const char* name(AdEventKind kind) {
    switch (kind) {
        case AdEventKind::Loaded: return "loaded";
        case AdEventKind::FailedToLoad: return "failed to load";
        case AdEventKind::Opening: return "opening";
        case AdEventKind::Closed: return "closed";
        case AdEventKind::FailedToShow: return "failed to show";
        case AdEventKind::EarnedReward: return "reward";
    }
    return "?";
}

// Handlers are attached from this list, so a kind missing here would go unheard and the exact
// comparisons of heard could not notice it.
constexpr AdEventKind kAllKinds[] = {AdEventKind::Loaded,       AdEventKind::FailedToLoad,
                                     AdEventKind::Opening,      AdEventKind::Closed,
                                     AdEventKind::FailedToShow, AdEventKind::EarnedReward};

// The handlers made in advert capture this, so an instance must stay where it is once it has
// created an advert.
struct SimulatorWorld {
    TestWorld world;
    engine::AdSimulator* ads = nullptr;
    engine::ObjectRef owner;
    std::vector<std::string> heard;

    SimulatorWorld() {
        // The simulator has to be installed before it is looked up on the next line; ads is a
        // plain pointer to what the world returns and is not deleted here.
        engine::installAdSimulator(*world);
        ads = engine::adSimulator(*world);
        owner = world->createObject("Owner").ref();
    }

    // An advert of `format` with a handler for every kind that notes what it heard.
    engine::AdHandle advert(AdFormat format) {
        // The rewarded format uses the engine's test unit id, while for the other format these
        // tests pass arbitrary text.
        const engine::AdHandle handle =
            ads->create(format, format == AdFormat::Rewarded ? engine::kTestRewardedUnitId : "any-unit-id", owner);
        for (AdEventKind kind : kAllKinds)
            ads->attach(handle, kind, [this](const engine::AdEvent& e) { heard.push_back(name(e.kind)); });
        return handle;
    }
    // Returns an advert whose load delay has passed. The events heard so far are cleared, those of
    // other adverts included, so a test's list begins with what it does next. It does not check
    // the answer itself: the fill setting must still be on for the advert to be loaded.
    engine::AdHandle loaded(AdFormat format) {
        const engine::AdHandle handle = advert(format);
        ads->load(handle, {});
        ticksFor(ads->settings().loadDelaySeconds);
        heard.clear();
        return handle;
    }
    void tick(int frames = 1) { world.tick(frames); }
    // Rounds to the nearest tick, since a float quotient can fall just under a whole number and
    // truncation would lose a tick. With a step of 0.02 s, 1.0 s becomes 50 ticks and 0 s becomes
    // none.
    void ticksFor(float seconds) { tick(static_cast<int>(std::lround(seconds / engine::Time::kPhysicsStep))); }
};

TEST(AdSimulator, ALoadAnswersWhenTheDelayHasPassedWithTheFill) {
    struct Case { float delay; bool fill; const char* answer; bool loaded; };
    // The delays cover an ordinary wait, a single step and no wait at all, with both answers among
    // them.
    for (const Case c : {Case{0.5f, true, "loaded", true}, Case{1.0f, false, "failed to load", false},
                         Case{0.0f, true, "loaded", true}, Case{0.02f, false, "failed to load", false}}) {
        SCOPED_TRACE(testing::Message() << "delay " << c.delay << " fill " << c.fill);
        SimulatorWorld w;
        w.ads->settings().loadDelaySeconds = c.delay;
        w.ads->settings().fill = c.fill;
        const engine::AdHandle handle = w.advert(AdFormat::Interstitial);
        w.ads->load(handle, {});
        // A delay of 0.5 s gives 25 ticks and 0.02 s gives 1. A delay of 0 rounds to 0 and is
        // raised to 1, because even an immediate answer waits for the next tick.
        const int ticks = std::max(1, static_cast<int>(std::lround(c.delay / engine::Time::kPhysicsStep)));
        // Stops one tick short of the answer. For the cases of one tick this runs nothing, so the
        // checks below show that load does not answer inside the call.
        w.tick(ticks - 1);
        EXPECT_THAT(w.heard, IsEmpty());
        EXPECT_FALSE(w.ads->isLoaded(handle));
        w.tick();
        EXPECT_THAT(w.heard, ElementsAre(c.answer));
        EXPECT_EQ(w.ads->isLoaded(handle), c.loaded);
        w.tick(100);
        EXPECT_THAT(w.heard, ElementsAre(c.answer)) << "one load answers once";
    }
}

TEST(AdSimulator, ARewardedAdvertPaysOnceWhenItHasRunItsLengthWhileTheGameIsCovered) {
    SimulatorWorld w;
    w.ads->settings().lengthSeconds = 2.0f;
    const engine::AdHandle handle = w.loaded(AdFormat::Rewarded);
    // Read after loading, because the world still takes its steps while an advert loads.
    const std::int64_t stepsBefore = w.world->time().physicsSteps;
    ASSERT_TRUE(w.ads->show(handle));
    // 2.0 s less one step of 0.02 s is 99 ticks, the last moment before the reward is due; the
    // single tick below is the hundredth.
    w.ticksFor(2.0f - engine::Time::kPhysicsStep);
    EXPECT_THAT(w.heard, ElementsAre("opening"));
    EXPECT_FALSE(w.ads->shown()->rewardPaid);
    w.tick();
    EXPECT_THAT(w.heard, ElementsAre("opening", "reward"));
    EXPECT_TRUE(w.ads->coversGame()) << "the player still closes it";
    // The elapsed time is built up step by step, so it is compared with a tolerance instead of
    // exactly.
    EXPECT_NEAR(w.ads->shown()->elapsedSeconds, 2.0f, 1e-3f);
    w.tick(100);
    EXPECT_EQ(w.world->time().physicsSteps, stepsBefore) << "the game took no steps while covered";
    // The result describes the advert as it was when it closed, which lets the reward be checked
    // after it has left the screen. The "closed" event itself is heard only after the tick below.
    const std::optional<engine::ShownAdvert> closed = w.ads->closeShown();
    ASSERT_TRUE(closed);
    EXPECT_TRUE(closed->rewardPaid);
    w.tick();
    EXPECT_THAT(w.heard, ElementsAre("opening", "reward", "closed"));
    EXPECT_FALSE(w.ads->isLoaded(handle)) << "a closed advert cannot be shown again";
}

TEST(AdSimulator, ClosingEarlyPaysNothingAndAnInterstitialNeverPays) {
    for (AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial}) {
        SimulatorWorld w;
        w.ads->settings().lengthSeconds = 1.0f;
        const engine::AdHandle handle = w.loaded(format);
        ASSERT_TRUE(w.ads->show(handle));
        // The rewarded advert is closed at 0.5 s, half its length of 1 s. The interstitial runs
        // for 3 s, three times the length, so its missing reward cannot be put down to an early
        // close.
        w.ticksFor(format == AdFormat::Rewarded ? 0.5f : 3.0f);
        EXPECT_EQ(w.ads->shown()->format, format);
        EXPECT_FALSE(w.ads->closeShown()->rewardPaid);
        w.tick(100);
        EXPECT_THAT(w.heard, ElementsAre("opening", "closed"));
        EXPECT_FALSE(w.ads->shown());
        // A second close returns an empty optional, so a caller must test the result before
        // reading it.
        EXPECT_FALSE(w.ads->closeShown()) << "nothing left to close";
    }
}

TEST(AdSimulator, TheWorldTakesNoStepsWhileAnAdvertIsShownAndRegainsFocusAfter) {
    SimulatorWorld w;
    w.world->createObject("Game").addComponent<Recorder>("game");
    const engine::AdHandle handle = w.loaded(AdFormat::Interstitial);
    // Loading ran the world for some ticks and filled the journal with the recorder's steps;
    // clearing it leaves only what happens once the advert shows.
    w.world.journal().clear();
    const double gameSeconds = w.world->time().seconds;

    ASSERT_TRUE(w.ads->show(handle));
    w.tick(20);
    // Twenty ticks give one blur and no physics or frame entry: focus is lost once and the game's
    // steps stop entirely.
    EXPECT_THAT(w.world.journal(), ElementsAre("game:blur"));
    EXPECT_FALSE(w.world->hasFocus());
    EXPECT_EQ(w.world->time().seconds, gameSeconds);
    // 20 ticks of 0.02 s make 0.4 s on the advert's clock, while the game's seconds above have not
    // moved.
    EXPECT_NEAR(w.ads->shown()->elapsedSeconds, 0.4f, 1e-3f) << "the advert's own clock runs";

    w.ads->closeShown();
    w.tick();
    // The first tick after the close is already a full one: focus returns first, then the physics
    // step and the frame run in that same tick.
    EXPECT_THAT(w.world.journal(),
                ElementsAre("game:blur", "game:focus", "game:physics", "game:frame", "game:afterframe"));
    EXPECT_TRUE(w.world->hasFocus());
}

TEST(AdSimulator, OnlyALoadedAdvertShowsAndOnlyOneAtATime) {
    SimulatorWorld w;
    const engine::AdHandle notLoaded = w.advert(AdFormat::Rewarded);
    // Showing an advert that is not loaded is refused at once through the return value and
    // reported to its handlers on the next tick. The none handle below has no handlers, which is
    // why a single "failed to show" is heard.
    EXPECT_FALSE(w.ads->show(notLoaded));
    EXPECT_FALSE(w.ads->show(engine::AdHandle{})) << "none shows nothing";
    w.tick();
    EXPECT_THAT(w.heard, ElementsAre("failed to show"));
    EXPECT_FALSE(w.ads->coversGame());

    const engine::AdHandle first = w.loaded(AdFormat::Interstitial);
    // The second load ticks the world again, and the first advert stays loaded meanwhile, so both
    // are ready when the first is shown.
    const engine::AdHandle second = w.loaded(AdFormat::Interstitial);
    ASSERT_TRUE(w.ads->show(first));
    EXPECT_FALSE(w.ads->show(second));
    EXPECT_EQ(w.ads->shown()->advert, first);
    EXPECT_TRUE(w.ads->isLoaded(second)) << "a refused show leaves the advert loaded";
}

TEST(AdSimulator, ADestroyedAdvertReadsAsNoneAndReportsNothingMore) {
    SimulatorWorld w;
    const engine::AdHandle handle = w.advert(AdFormat::Interstitial);
    w.ads->load(handle, {});
    // Destroyed while its load is still pending; the 50 ticks that follow would otherwise bring
    // the answer.
    w.ads->destroy(handle);
    w.ticksFor(1.0f);
    EXPECT_THAT(w.heard, IsEmpty());
    EXPECT_FALSE(w.ads->exists(handle));
    EXPECT_FALSE(w.ads->isLoaded(handle));
    w.ads->destroy(handle);  // harmless

    const engine::AdHandle next = w.advert(AdFormat::Interstitial);
    EXPECT_EQ(next.index, handle.index) << "the slot is reused";
    // The index alone does not identify an advert: both handles share a slot and still compare
    // unequal, which keeps an old handle from reaching the slot's new advert.
    EXPECT_NE(next, handle);
    EXPECT_FALSE(w.ads->exists(handle)) << "the old handle stays none";

    // Destroying the advert on screen takes it off without a report.
    const engine::AdHandle shown = w.loaded(AdFormat::Rewarded);
    ASSERT_TRUE(w.ads->show(shown));
    w.ads->destroy(shown);
    w.tick();
    EXPECT_FALSE(w.ads->coversGame());
    EXPECT_THAT(w.heard, IsEmpty()) << "the opening report went with it";
}

TEST(AdSimulator, HandlersNeverReachADestroyedOwner) {
    {
        SCOPED_TRACE("owner gone while loading: forgotten");
        SimulatorWorld w;
        // The handle is not kept, since this case only needs the advert to exist and to have an
        // owner.
        w.ads->load(w.advert(AdFormat::Interstitial), {});
        w.world->destroy(*w.owner);
        w.ticksFor(1.0f);
        EXPECT_THAT(w.heard, IsEmpty());
        // The advert is removed together with its pending load, without anyone calling destroy on
        // it.
        EXPECT_EQ(w.ads->advertCount(), 0u);
    }
    {
        SCOPED_TRACE("owner gone while shown: the advert stays until the player closes it");
        SimulatorWorld w;
        w.ads->settings().lengthSeconds = 1.0f;
        ASSERT_TRUE(w.ads->show(w.loaded(AdFormat::Rewarded)));
        // Lets the opening report reach the owner while it still lives; without this tick
        // "opening" would be missing from the final list.
        w.tick();
        w.world->destroy(*w.owner);
        // With the tick above this makes 101 ticks, or 2.02 s, well past the length of 1 s. The
        // reward is therefore marked as paid in the shown advert although no handler hears of it.
        w.ticksFor(2.0f);
        EXPECT_TRUE(w.ads->coversGame());
        EXPECT_TRUE(w.ads->shown()->rewardPaid);
        w.ads->closeShown();
        w.tick();
        EXPECT_THAT(w.heard, ElementsAre("opening")) << "reward and close had no owner to reach";
        EXPECT_FALSE(w.ads->coversGame());
        EXPECT_EQ(w.ads->advertCount(), 0u);
    }
    {
        SCOPED_TRACE("a handler destroys its owner: the next handler of the same report is not called");
        SimulatorWorld w;
        // Created directly and not through advert, so that the two handlers below are the only
        // ones attached.
        const engine::AdHandle handle = w.ads->create(AdFormat::Interstitial, "u", w.owner);
        // Handlers of one kind run in the order they were attached, so this one removes the owner
        // before the second gets its turn.
        w.ads->attach(handle, AdEventKind::Loaded, [&](const engine::AdEvent&) {
            w.heard.push_back("first");
            w.world->destroy(*w.owner);
        });
        w.ads->attach(handle, AdEventKind::Loaded, [&](const engine::AdEvent&) { w.heard.push_back("second"); });
        w.ads->load(handle, {});
        w.ticksFor(1.0f);
        EXPECT_THAT(w.heard, ElementsAre("first"));
    }
}

TEST(AdSimulator, InitialiseCallsBackBetweenFramesWhileItsOwnerLives) {
    SimulatorWorld w;
    int calls = 0;
    w.ads->initialise(w.owner, [&] { ++calls; });
    // The state changes inside the call, but the callback waits for the next tick, hence the count
    // of 0 below.
    EXPECT_TRUE(w.ads->isInitialised());
    EXPECT_EQ(calls, 0);
    w.tick();
    EXPECT_EQ(calls, 1);
    w.ads->initialise(w.owner, [&] { ++calls; });
    // The owner goes between the request and the tick that would deliver it, so the second
    // callback is dropped and the count stays at 1.
    w.world->destroy(*w.owner);
    w.tick();
    EXPECT_EQ(calls, 1);
}

}  // namespace
