#include "app/sim/session.h"

#include <charconv>
#include <cstdio>

#include "app/sim/output.h"
#include "engine/content/content_error.h"
#include "engine/save/save.h"
#include "game/game_world.h"

namespace sim {

namespace {

void printStoreMessage(const engine::SaveMessage& message) { std::fprintf(stderr, "%s\n", message.line.c_str()); }

// The whole text must be a number that fits 32 bits; an empty text, "12a" and "3000000000" are
// refused.
bool parseInt(const std::string& text, std::int32_t& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

Session::Session(std::filesystem::path contentDir, std::filesystem::path dataDir)
    : contentDir_(std::move(contentDir)), dataDir_(std::move(dataDir)) {}

// Members are destroyed in reverse order, so without this reset the subscriptions, declared after
// world_, would end before the app does.
Session::~Session() { world_.reset(); }

engine::World& Session::world() {
    if (!world_) throw CommandFailed("the app has not been started (use start)");
    return *world_;
}

void Session::start(const std::string& scene) {
    world_.reset();  // a second start rebuilds the app; the data directory stays
    pause_ = AppPause();
    world_ = game::makeGameWorld({contentDir_, dataDir_, seed_, language_});
    for (const auto& [name, apply] : appSettings_) apply(*world_);
    if (date_) world_->device().clock.set(*date_);
    listenTo(*world_);
    tickCounter_ = world_->listenToTicks([this](const engine::World::TickPhase& phase) {
        if (phase == engine::World::TickPhase::End) ++ticks_;
    });
    if (recorder_) recorder_->appStarted(*world_, scene);
    world_->addSceneListener([](const std::string& name) { emit({{"type", "scene"}, {"name", name}}); });
    try {
        world_->loadScene(scene);
    } catch (const engine::ContentError& e) {
        throw CommandFailed(e.what());
    }
    world_->runSceneStarts();
    world_->store().commit();
}

// Every debug line of the app, those written while it was built included,
// is printed; the store's messages also go to stderr, where a person
// running the script sees them.
void Session::listenTo(engine::World& world) {
    logListener_ = world.log().listen([this](const std::string& line) { debugLine(line); });
    storeListener_ = world.store().listen([](const engine::SaveMessage& message) { printStoreMessage(message); });
}

void Session::debugLine(const std::string& line) {
    debugLines_.push_back(line);
    emit({{"type", "debug"}, {"line", line}});
}

void Session::steps(int count) {
    engine::World& w = world();
    if (!pause_.ticking()) return;
    for (int i = 0; i < count; ++i) w.tick(frameSeconds_);
}

std::optional<std::uint64_t> Session::rememberedState(const std::string& name) const {
    auto it = rememberedStates_.find(name);
    if (it == rememberedStates_.end()) return std::nullopt;
    return it->second;
}

void Session::record(const std::filesystem::path& file) {
    // A date has to be set before the recorder is made, since its start data reads *date_.
    if (!date_) {
        engine::LocalDateTime now = engine::DeviceClock().now();
        now.second = 0;  // the recording keeps minutes
        setDate(now);
    }
    recorder_ = std::make_unique<Recorder>(file, RecordingStart{contentDir_, seed_, frameSeconds_, language_, *date_});
}

bool Session::finishRecording() {
    if (!recorder_ || !world_) return false;
    recorder_->finish(*world_);
    return true;
}

void Session::setLanguage(engine::Language language) {
    language_ = language;
    if (world_) world_->device().language = language;
}

void Session::setDate(const engine::LocalDateTime& when) {
    date_ = when;
    if (world_) world_->device().clock.set(when);
}

void Session::keepAppSetting(const std::string& name, std::function<void(engine::World&)> apply) {
    // Applied before it is stored, because the move below leaves `apply` unusable.
    if (world_) apply(*world_);
    appSettings_[name] = std::move(apply);
}

// Chooses the type from the text: "12" is stored as an integer, while "12a" and "+5" stay text.
void Session::setKey(const std::string& key, const std::string& value) {
    std::int32_t number = 0;
    if (parseInt(value, number)) setTypedKey(key, number); else setTypedKey(key, value);
}

// Before the first start it writes the store the app will open, whose
// messages (a damaged file moved aside) are the script's as much as the app's.
void Session::setTypedKey(const std::string& key, const engine::SaveValue& value) {
    auto write = [&](engine::SaveStore& store) {
        if (const auto* number = std::get_if<std::int32_t>(&value)) store.writeInt(key, *number);
        else store.writeText(key, std::get<std::string>(value));
    };
    if (world_) {
        write(world_->store());
        world_->store().commit();
        return;
    }
    // Declared before the store, so the log outlives the store opened on it.
    engine::DebugLog ownLog;
    std::unique_ptr<engine::SaveStore> store = engine::SaveStore::open(dataDir_, ownLog);
    const engine::Subscription listener = store->listen([this](const engine::SaveMessage& message) {
        debugLine(message.line);
        printStoreMessage(message);
    });
    write(*store);
    // Closed by hand while the listener still exists; left to the end of the scope, the listener
    // would go first and miss anything reported on closing.
    store.reset();
}

std::string Session::keyAsText(const std::string& key, bool wantText) {
    engine::SaveStore& store = world().store();
    return wantText ? store.readText(key) : std::to_string(store.readInt(key));
}

void Session::expectationFailed(const ScriptLine& line, const std::string& expected, const std::string& actual) {
    // Only counted here: the script goes on, and runScript turns the count into the exit code at
    // its end.
    ++failures_;
    emit({{"type", "expect-failed"}, {"line", line.number}, {"command", line.text},
          {"expected", expected}, {"actual", actual}});
}

}  // namespace sim
