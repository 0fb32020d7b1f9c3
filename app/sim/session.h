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

#include "app/sim/script.h"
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
    void steps(int count);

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

    // A failed expectation: printed, and the script ends with exit code 1.
    void expectationFailed(const ScriptLine& line, const std::string& expected, const std::string& actual);
    int failures() const { return failures_; }

    const std::vector<std::string>& debugLines() const { return debugLines_; }

private:
    void debugLine(const std::string& line);
    void listenTo(engine::World& world);

    std::filesystem::path contentDir_;
    std::filesystem::path dataDir_;
    engine::Language language_ = engine::Language::English;
    std::optional<engine::LocalDateTime> date_;
    std::map<std::string, std::function<void(engine::World&)>> appSettings_;
    std::vector<std::string> debugLines_;  // every debug line since the script began, over restarts
    int failures_ = 0;
    // The app, then what listens to it: its listeners write into the members
    // above, so they are declared after them and the destructor ends the app
    // first, while they still hear its last lines (a failed final commit).
    std::unique_ptr<engine::World> world_;
    engine::Subscription logListener_;
    engine::Subscription storeListener_;
};

}  // namespace sim
