// One run of a playtest script: the app (a world) that `start` builds, the
// data directory it keeps between starts, and what the script has seen.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/sim/app_pause.h"
#include "app/sim/recording.h"
#include "app/sim/script.h"
#include "engine/save/save.h"
#include "engine/world/world.h"

namespace sim {

// A step of a command that cannot go on (no such object, a broken scene).
struct CommandFailed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Session {
public:
    Session(std::filesystem::path contentDir, std::filesystem::path dataDir);
    ~Session();

    void start(const std::string& scene);
    bool started() const { return world_ != nullptr; }
    engine::World& world();
    // Ticks of the frame time (0.02 s unless a replay says otherwise); while
    // the app is paused the steps pass without ticks, as the app loop's do.
    void steps(int count);
    // The app loop's pause of the running app (a start begins running).
    AppPause& pause() { return pause_; }
    // World state hashes a script keeps by name, to compare later ones with.
    void rememberState(const std::string& name, std::uint64_t hash) { rememberedStates_[name] = hash; }
    std::optional<std::uint64_t> rememberedState(const std::string& name) const;
    void setFrameSeconds(float seconds) { frameSeconds_ = seconds; }
    // The random seed of every app a later start builds.
    void setSeed(std::uint32_t seed) { seed_ = seed; }
    // Ticks run since the script began, over restarts, whoever ran them.
    std::int64_t ticks() const { return ticks_; }
    const std::filesystem::path& contentDir() const { return contentDir_; }

    // Records what the script and its player do into FILE, from now on
    // (throws RecordingError when the file cannot be written). The clock
    // is fixed to this minute unless a date was set, so a replay reads the
    // same one. finishRecording writes the end; false when no app ran.
    void record(const std::filesystem::path& file);
    Recorder* recorder() { return recorder_.get(); }
    bool finishRecording();

    // Device facts: kept for the next start too.
    void setLanguage(engine::Language language);
    void setDate(const engine::LocalDateTime& when);

    // A setting of the app's services (advert fill, ...): applied now when the
    // app runs, and to every app a later start builds before its scene loads.
    // Given again under the same name, it replaces the earlier one.
    void keepAppSetting(const std::string& name, std::function<void(engine::World&)> apply);

    // Writes a key into the app's store, or before the first start into the
    // store the app will open.
    void setKey(const std::string& key, const std::string& value);
    std::string keyAsText(const std::string& key, bool wantText);
    // Writes a key of the given type (a replay's saved keys).
    void setTypedKey(const std::string& key, const engine::SaveValue& value);

    // A failed expectation: printed, and the script ends with exit code 1.
    void expectationFailed(const ScriptLine& line, const std::string& expected, const std::string& actual);
    int failures() const { return failures_; }
    // A failure that printed its own line (a diverging replay).
    void countFailure() { ++failures_; }

    const std::vector<std::string>& debugLines() const { return debugLines_; }

private:
    void debugLine(const std::string& line);
    void listenTo(engine::World& world);

    std::filesystem::path contentDir_;
    std::filesystem::path dataDir_;
    engine::Language language_ = engine::Language::English;
    std::optional<engine::LocalDateTime> date_;
    std::uint32_t seed_ = 1;
    float frameSeconds_ = engine::Time::kPhysicsStep;
    std::int64_t ticks_ = 0;
    std::unique_ptr<Recorder> recorder_;
    std::map<std::string, std::function<void(engine::World&)>> appSettings_;
    std::vector<std::string> debugLines_;  // every debug line since the script began, over restarts
    int failures_ = 0;
    AppPause pause_;
    std::map<std::string, std::uint64_t> rememberedStates_;
    // The app, then what listens to it: its listeners write into the members
    // above, so they are declared after them and the destructor ends the app
    // first, while they still hear its last lines (a failed final commit).
    std::unique_ptr<engine::World> world_;
    engine::Subscription logListener_;
    engine::Subscription storeListener_;
    engine::Subscription tickCounter_;
};

}  // namespace sim
