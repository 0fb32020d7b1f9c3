// A game world for the normal stage's tests: the shipped stage scene
// "SampleScene", home screen, templates, sounds and animators, with one
// small fixture stage (a wide flat field, placed for every stage number)
// so nothing of a shipped stage stands near the wolf. The stage is entered
// from the home screen, as in the game: the first-run initialiser has
// written the wolves' stats and the sound manager is the one kept alive
// from there. Keys are written before the stage starts, as an earlier
// screen would have left them; the trigger volumes a test needs are made
// in code, at the wolf or ahead of it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/save/save.h"
#include "engine/services/ads/ad_simulator.h"
#include "engine/services/analytics/analytics_record.h"
#include "engine/services/analytics/json_lines_analytics.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "engine/world/world.h"
#include "game/audio/source_roles.h"
#include "game/game_world.h"
#include "game/stage/controller.h"
#include "tests/support/temp_dir.h"

namespace stage_controller_test {

struct StagePlayWorld {
    testing_support::TempDir content;
    testing_support::TempDir dataDir;
    std::unique_ptr<engine::World> world;

    explicit StagePlayWorld(engine::Language language = engine::Language::English) {
        namespace fs = std::filesystem;
        const fs::path shipped = PAWDO_CONTENT_DIR;
        for (const char* folder : {"templates", "sounds", "animators"})
            fs::create_directory_symlink(shipped / folder, content.path() / folder);
        fs::create_directory(content.path() / "scenes");
        for (const char* scene : {"Home.json", "SampleScene.json"})
            fs::create_symlink(shipped / "scenes" / scene, content.path() / "scenes" / scene);
        fs::create_directory_symlink(fs::path(PAWDO_TEST_FIXTURES) / "content" / "stages" / "stage_play",
                                     content.path() / "stages");
        world = game::makeGameWorld({content.path(), dataDir.path(), 1, language});
        world->loadScene("Home");
        world->runSceneStarts();
        frames(1);
    }

    // Loads the stage scene; `beforeStart` places what must be there when
    // the scene starts (towers the controller counts).
    engine::World& enterStage(const std::function<void(engine::World&)>& beforeStart = {}) {
        world->loadScene("SampleScene");
        if (beforeStart) beforeStart(*world);
        world->runSceneStarts();
        world->log().clear();
        return *world;
    }

    void writeKey(std::string_view key, int value) { world->store().writeInt(key, value); }
    int key(std::string_view name) const { return world->store().readInt(name); }

    void frames(int count) {
        for (int i = 0; i < count; ++i) world->tick(engine::Time::kPhysicsStep);
    }
    void seconds(double s) { frames(static_cast<int>(s / engine::Time::kPhysicsStep + 0.5)); }
    // Until the adverts requested at the scene start have loaded.
    void loadAdverts() { seconds(ads().settings().loadDelaySeconds + 0.1); }
    // Until a scene change asked for now has happened and the new scene has started.
    void waitForReload() {
        seconds(world->fader().seconds() + 0.1);
        frames(1);
    }

    void hold(engine::Vec2 stick) { engine::requireInputSystem(*world).devices().scripted().setMove(stick); }
    void release() { hold(engine::Vec2(0.0f)); }

    game::Controller& wolf() { return *world->find("Wolf")->getComponent<game::Controller>(); }
    engine::Vec3 wolfPosition() { return world->find("Wolf")->transform().position(); }

    // A trigger volume around the wolf (the wolf is in it from the next
    // physics step on), or at `offset` from where the wolf stands.
    engine::SceneObject& volume(std::string tag, engine::Vec3 offset = engine::Vec3(0.0f),
                                engine::Vec3 size = engine::Vec3(2, 2, 2)) {
        engine::SceneObject& v = world->createObject(tag + "Volume");
        v.setTag(std::move(tag));
        v.transform().setPosition(wolfPosition() + offset + engine::Vec3(0, 0.6f, 0));
        auto& box = v.addComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = size;
        return v;
    }
    // Steps the wolf into a volume made around it.
    engine::SceneObject& touch(std::string tag) {
        engine::SceneObject& v = volume(std::move(tag));
        frames(1);
        return v;
    }
    void remove(engine::SceneObject& object) {
        world->destroy(object);
        frames(1);
    }

    engine::SceneObject* shown(std::string_view name) const { return world->find(name); }
    bool isShown(std::string_view name) const { return world->find(name) != nullptr; }
    engine::SceneObject& anyObject(std::string_view name) const { return *world->findIncludingHidden(name); }
    engine::UiText& text(std::string_view name) const { return *anyObject(name).getComponent<engine::UiText>(); }
    engine::Colour ringColour() const { return anyObject("Sring").getComponent<engine::UiImage>()->colour; }
    engine::Vec2 ringSize() const { return anyObject("Sring").getComponent<engine::UiRect>()->size; }
    // Presses a shown button by object name, as a tap would.
    bool press(std::string_view button) {
        engine::SceneObject* object = world->find(button);
        return object && object->getComponent<engine::UiButton>()->press();
    }

    engine::AdSimulator& ads() const { return *engine::adSimulator(*world); }
    engine::AnalyticsRecord& events() const { return *engine::analyticsRecord(*world); }
    bool logged(std::string_view line) const { return world->log().contains(line); }
    engine::AudioSource& sound(int role) const {
        return *world->find("BGMManager")->getComponents<engine::AudioSource>().at(static_cast<std::size_t>(role));
    }
};

}  // namespace stage_controller_test
