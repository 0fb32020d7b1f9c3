#include "app/sim/session.h"

#include <charconv>

#include "app/sim/output.h"
#include "engine/content/content_error.h"
#include "engine/save/save_store.h"
#include "game/game_world.h"

namespace sim {

namespace {

bool parseInt(const std::string& text, std::int32_t& value) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

Session::Session(std::filesystem::path contentDir, std::filesystem::path dataDir)
    : contentDir_(std::move(contentDir)), dataDir_(std::move(dataDir)) {}

Session::~Session() = default;

engine::World& Session::world() {
    if (!world_) throw CommandFailed("the app has not been started (use start)");
    return *world_;
}

void Session::start(const std::string& scene) {
    world_.reset();  // a second start rebuilds the app; the data directory stays
    world_ = game::makeGameWorld({contentDir_, dataDir_, 1, language_});
    for (const auto& [name, apply] : appSettings_) apply(*world_);
    if (date_) world_->device().clock.set(*date_);
    world_->log().addListener([this](const std::string& line) {
        debugLines_.push_back(line);
        emit({{"type", "debug"}, {"line", line}});
    });
    world_->addSceneListener([](const std::string& name) { emit({{"type", "scene"}, {"name", name}}); });
    try {
        world_->loadScene(scene);
    } catch (const engine::ContentError& e) {
        throw CommandFailed(e.what());
    }
    world_->runSceneStarts();
    world_->store().commit();
}

void Session::steps(int count) {
    engine::World& w = world();
    for (int i = 0; i < count; ++i) w.tick(engine::Time::kPhysicsStep);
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
    if (world_) apply(*world_);
    appSettings_[name] = std::move(apply);
}

void Session::setKey(const std::string& key, const std::string& value) {
    std::unique_ptr<engine::SaveStore> ownStore;
    engine::DebugLog quiet;
    engine::SaveStore* store = nullptr;
    if (world_) {
        store = &world_->store();
    } else {
        ownStore = engine::SaveStore::open(dataDir_, quiet);
        store = ownStore.get();
    }
    std::int32_t number = 0;
    if (parseInt(value, number)) store->writeInt(key, number); else store->writeText(key, value);
    store->commit();
}

std::string Session::keyAsText(const std::string& key, bool wantText) {
    engine::SaveStore& store = world().store();
    return wantText ? store.readText(key) : std::to_string(store.readInt(key));
}

void Session::expectationFailed(const ScriptLine& line, const std::string& expected, const std::string& actual) {
    ++failures_;
    emit({{"type", "expect-failed"}, {"line", line.number}, {"command", line.text},
          {"expected", expected}, {"actual", actual}});
}

}  // namespace sim
