#include "game/game_world.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio.h"
#include "engine/engine_classes.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/particles.h"
#include "engine/render/scene_looks.h"
#include "engine/routines/routines.h"
#include "engine/services/ads/ad_simulator.h"
#include "engine/services/analytics/json_lines_analytics.h"
#include "engine/services/notifications/stored_notifications.h"
#include "engine/services/review/review_stand_in.h"
#include "engine/services/vibration/vibration.h"
#include "engine/ui/ui.h"
#include "game/audio/register_audio.h"
#include "game/core/register_core.h"
#include "game/feedback/effects.h"
#include "game/feedback/register_feedback.h"
#include "game/guidance/register_guidance.h"
#include "game/home/register_home.h"
#include "game/hunting/register_hunting.h"
#include "game/input/register_input.h"
#include "game/looks/register_looks.h"
#include "game/objects/register_objects.h"
#include "game/services/register_services.h"
#include "game/shop/register_shop.h"
#include "game/skins/register_skins.h"
#include "game/stage/register_stage.h"
#include "game/stage/register_stage_screen.h"

namespace game {

namespace {

engine::ComponentRegistry buildRegistry() {
    engine::ComponentRegistry registry;
    engine::registerEngineClasses(registry);
    registerCoreClasses(registry);
    registerAudioClasses(registry);
    registerInputClasses(registry);
    registerServicesClasses(registry);
    registerHomeClasses(registry);
    registerShopClasses(registry);
    registerSkinsClasses(registry);
    registerObjectsClasses(registry);
    registerStageScreenClasses(registry);
    registerStageClasses(registry);
    registerHuntingClasses(registry);
    registerFeedbackClasses(registry);
    registerGuidanceClasses(registry);
    return registry;
}

}  // namespace

const engine::ComponentRegistry& gameRegistry() {
    // A local static is built once, even if several threads arrive together, and keeps its
    // address, so pointers to it stay good while the program runs.
    static const engine::ComponentRegistry registry = buildRegistry();
    return registry;
}

std::string_view appVersion() { return PAWDO_VERSION; }

std::unique_ptr<engine::World> makeGameWorld(const GameWorldOptions& options) {
    engine::WorldSetup setup;
    setup.contentDir = options.contentDir;
    setup.dataDir = options.dataDir;
    setup.registry = &gameRegistry();
    setup.randomSeed = options.randomSeed;
    auto world = std::make_unique<engine::World>(std::move(setup));
    world->device().language = options.language;
    engine::installPhysics(*world);
    engine::installNavigation(*world);
    engine::installInput(*world);
    engine::installAudio(*world);
    engine::installAnimation(*world);
    engine::installAdSimulator(*world);
    engine::installAnalytics(*world, options.dataDir, {std::string(appVersion()), "", "desktop"});
    engine::installRoutines(*world);
    engine::installReviewStandIn(*world);
    engine::installNotifications(*world);
    engine::installVibration(*world);
    engine::installSceneLabels(*world);
    registerLooks(engine::installSceneLooks(*world).models());
    effects::defineEffects(engine::installParticles(*world));
    return world;
}

}  // namespace game
