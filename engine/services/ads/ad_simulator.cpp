/*
 * Simulates adverts as small state machines: created, loading, loaded or failed, shown, closed.
 * Calls from the game change the state at once, while advanceUnscaled runs the load and display
 * clocks. What happens along the way is queued as events, and handlers run only when
 * deliverCallbacks empties the queue, never inside the call that caused the event. Adverts live in
 * generational slots and are looked up by handle, so a queued event may outlast its advert and is
 * then dropped. At most one advert is on screen, named by shownIndex_, which also decides whether
 * the game is covered.
 */
#include "engine/services/ads/ad_simulator.h"

#include <cassert>

#include "engine/scene/scene_object.h"

namespace engine {

namespace {

// Unscaled time arrives in float steps; a little slack keeps a 0.5 s delay
// from slipping a frame on rounding.
constexpr float kTimeSlack = 1e-4f;

// An owner is gone in two ways: its handle no longer resolves, or it still resolves but its
// destruction is pending.
bool lives(const ObjectRef& owner) {
    const SceneObject* object = owner.get();
    return object && !object->isDestroyed();
}

}  // namespace

// --- AdService ---------------------------------------------------------------

void AdSimulator::initialise(ObjectRef owner, std::function<void()> onComplete) {
    // The flag is set at once, but the callback waits for the next delivery, so isInitialised()
    // can be true before onComplete has run.
    initialised_ = true;
    pendingInits_.push_back({owner, std::move(onComplete)});
}

AdHandle AdSimulator::create(AdFormat format, std::string unitId, ObjectRef owner) {
    assert(lives(owner) && "an advert needs a live owner");
    const std::uint32_t index = slots_.acquire();
    Advert& advert = slots_[index].emplace();
    advert.format = format;
    advert.unitId = std::move(unitId);
    advert.owner = owner;
    return handleOf(index);
}

void AdSimulator::attach(AdHandle handle, AdEventKind kind, AdHandler handler) {
    Advert* advert = find(handle);
    assert(advert && "handlers attached to a destroyed advert");
    if (advert) advert->handlers.emplace_back(kind, std::move(handler));
}

void AdSimulator::load(AdHandle handle, const AdRequest& /*request*/) {
    Advert* advert = find(handle);
    assert(advert && "load on a destroyed advert");
    // Loading is allowed from any state but Shown. A repeated call starts the delay again from
    // zero, and a loaded advert stops being loaded until that delay has passed.
    if (!advert || advert->state == State::Shown) return;
    advert->state = State::Loading;
    advert->secondsInState = 0;
}

bool AdSimulator::isLoaded(AdHandle handle) const {
    const Advert* advert = find(handle);
    return advert && advert->state == State::Loaded;
}

bool AdSimulator::show(AdHandle handle) {
    Advert* advert = find(handle);
    if (!advert) return false;
    // A refused show reports FailedToShow as well as returning false, and leaves the state alone,
    // so a loaded advert can be shown later. A handle that finds no advert gets only the false.
    if (advert->state != State::Loaded || shownIndex_) {
        report(handle, AdEventKind::FailedToShow,
               shownIndex_ ? "another advert is being shown" : "the advert is not loaded");
        return false;
    }
    advert->state = State::Shown;
    advert->secondsInState = 0;
    // The same advert can be loaded and shown again after closing, so the mark from an earlier
    // showing must go or the new one would never pay.
    advert->rewardPaid = false;
    shownIndex_ = handle.index;
    report(handle, AdEventKind::Opening);
    return true;
}

void AdSimulator::destroy(AdHandle handle) {
    // The lookup comes first because a stale handle may carry the index of a slot now used by
    // another advert, which must not be taken off the screen or released.
    if (!find(handle)) return;
    // A shown advert that is destroyed leaves the screen without reporting:
    // its handlers went with it.
    if (shownIndex_ == handle.index) shownIndex_.reset();
    release(handle.index);
}

bool AdSimulator::exists(AdHandle handle) const { return find(handle) != nullptr; }

// --- the player's side -------------------------------------------------------

std::optional<ShownAdvert> AdSimulator::shown() const {
    if (!shownIndex_) return std::nullopt;
    const Advert& advert = *slots_[*shownIndex_];
    return ShownAdvert{handleOf(*shownIndex_), advert.format,         advert.unitId,
                       advert.secondsInState,  settings_.lengthSeconds, advert.rewardPaid};
}

std::optional<ShownAdvert> AdSimulator::closeShown() {
    if (!shownIndex_) return std::nullopt;
    const std::size_t index = *shownIndex_;
    Advert& advert = *slots_[index];
    // The tick already pays on time, but the length may have been cut since: at 4 s on screen,
    // lowering it from 5 to 3 makes the reward due here. Paying first also queues EarnedReward
    // ahead of Closed.
    payIfDue(advert, handleOf(index));
    // The snapshot is taken after paying, so it carries the final rewardPaid, and before
    // shownIndex_ is reset, since shown() would then return none. Listeners get it directly, while
    // the advert still counts as on screen.
    std::optional<ShownAdvert> closed = shown();
    closeListeners_.notify(*closed);
    advert.state = State::Closed;
    shownIndex_.reset();
    report(handleOf(index), AdEventKind::Closed);
    return closed;
}

std::size_t AdSimulator::advertCount() const {
    std::size_t count = 0;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i]) ++count;
    return count;
}

// --- the tick ------------------------------------------------------------------

void AdSimulator::advanceUnscaled(World& /*world*/, float unscaledSeconds) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i]) continue;
        Advert& advert = *slots_[i];
        if (advert.state == State::Loading) {
            // The delay is read from the settings at each tick, so a change applies to loads
            // already running. An advert in any other state than Loading or Shown has no running
            // clock.
            advert.secondsInState += unscaledSeconds;
            if (advert.secondsInState >= settings_.loadDelaySeconds - kTimeSlack) finishLoading(i, advert);
        } else if (advert.state == State::Shown) {
            advert.secondsInState += unscaledSeconds;
            payIfDue(advert, handleOf(i));
        }
    }
    forgetOrphans();
}

void AdSimulator::deliverCallbacks(World& /*world*/) {
    // Handlers may start new work (a fresh request, a show); what that
    // reports waits for the next delivery, so this round ends.
    std::vector<PendingInit> inits = std::move(pendingInits_);
    // A moved-from vector has no promised content, so it is cleared to make sure that work queued
    // by the callbacks starts from an empty list.
    pendingInits_.clear();
    for (const PendingInit& init : inits)
        if (lives(init.owner) && init.onComplete) init.onComplete();

    // The events are taken only after the init callbacks have run, so whatever those report, such
    // as a refused show, still goes out in this round.
    std::vector<AdEvent> events = std::move(pending_);
    pending_.clear();
    for (const AdEvent& event : events) deliver(event);
}

// --- inside ----------------------------------------------------------------------

AdSimulator::Advert* AdSimulator::find(AdHandle handle) {
    return const_cast<Advert*>(std::as_const(*this).find(handle));
}

const AdSimulator::Advert* AdSimulator::find(AdHandle handle) const { return slots_.get(handle); }

AdHandle AdSimulator::handleOf(std::size_t index) const { return slots_.handleOf<AdHandle>(index); }

// Only queues the event, so it can be called in the middle of a state change without game code
// running. The reward is filled in for EarnedReward alone.
void AdSimulator::report(AdHandle handle, AdEventKind kind, std::string message) {
    AdEvent event;
    event.kind = kind;
    event.advert = handle;
    event.message = std::move(message);
    if (kind == AdEventKind::EarnedReward) event.reward = {"Reward", 1};
    pending_.push_back(std::move(event));
}

void AdSimulator::finishLoading(std::size_t index, Advert& advert) {
    // The clock starts afresh for the next state. After a failure the advert keeps its slot and
    // handlers, so load can be tried again on the same handle.
    advert.secondsInState = 0;
    if (settings_.fill) {
        advert.state = State::Loaded;
        report(handleOf(index), AdEventKind::Loaded);
    } else {
        advert.state = State::FailedToLoad;
        report(handleOf(index), AdEventKind::FailedToLoad, "No fill");
    }
}

void AdSimulator::payIfDue(Advert& advert, AdHandle handle) {
    // Called at each tick while the advert is shown, so rewardPaid is what limits the payment to
    // one per showing. With a length of 5 s, closing at 3 s pays nothing.
    if (advert.format != AdFormat::Rewarded || advert.rewardPaid) return;
    if (advert.secondsInState < settings_.lengthSeconds - kTimeSlack) return;
    advert.rewardPaid = true;
    report(handle, AdEventKind::EarnedReward);
}

void AdSimulator::release(std::size_t index) { slots_.release(index); }

// An advert whose owner is gone can never be shown or destroyed by it (its
// scene dropped the field), so it is forgotten, unless it is on screen: the
// player still closes that one.
void AdSimulator::forgetOrphans() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const std::optional<Advert>& advert = slots_[i];
        // With nothing on screen shownIndex_ is empty and differs from any index, so all orphans
        // go. A shown orphan is kept now and released by a later tick once it has been closed.
        if (advert && shownIndex_ != i && !lives(advert->owner)) release(i);
    }
}

// Handlers may destroy the advert or its owner, or attach more handlers, so
// the advert is looked up again before each one.
void AdSimulator::deliver(const AdEvent& event) {
    // Counts by index because a handler that attaches another may move the vector's storage. The
    // size is read again each time, so a handler added for the same kind during delivery is called
    // for this event too.
    for (std::size_t i = 0;; ++i) {
        const Advert* advert = find(event.advert);
        if (!advert || !lives(advert->owner) || i >= advert->handlers.size()) return;
        if (advert->handlers[i].first != event.kind) continue;
        // Runs a copy, as the handler may destroy its advert and with it the stored function that
        // is being executed.
        const AdHandler handler = advert->handlers[i].second;
        if (handler) handler(event);
    }
}

}  // namespace engine
