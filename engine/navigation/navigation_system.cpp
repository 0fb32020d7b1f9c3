#include "engine/navigation/internal/navigation_system.h"

#include <algorithm>

#include "engine/navigation/internal/nav_mesh_surface.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/world/world.h"

namespace engine {

namespace {

bool takesSteps(const NavAgent& agent) {
    const SceneObject& object = agent.object();
    return agent.isStarted() && agent.isEnabled() && object.isShown() && !object.isDestroyed();
}

}  // namespace

std::vector<Vec3> NavigationSystem::findPath(const Vec3& from, const Vec3& to) {
    const NavMesh* navMesh = mesh();
    return navMesh ? navMesh->findPath(from, to).corners : std::vector<Vec3>{};
}

const NavMesh* NavigationSystem::mesh() {
    if (buildDue_) build();
    return mesh_.get();
}

NavigationSystem::MeshSource NavigationSystem::currentSource() const {
    std::vector<const SceneObject*> roots;
    NavMeshSettings settings = defaultSettings;
    for (const SceneObject* object : world_->objects()) {
        const auto* surface = object->getComponent<NavMeshSurface>();
        if (!surface || !surface->isEnabled() || !object->isShown() || object->isDestroyed()) continue;
        if (roots.empty()) settings = surface->settings();
        roots.push_back(object);
    }
    return {gatherScenery(*world_, roots), settings};
}

void NavigationSystem::keepMeshFor(MeshSource source) {
    if (hasSource_ && source == source_) return;
    error_.clear();
    mesh_ = NavMesh::build(source.geometry, source.settings, error_);
    source_ = std::move(source);
    hasSource_ = true;
}

void NavigationSystem::build() {
    buildDue_ = false;
    keepMeshFor(currentSource());
    if (!mesh_) world_->log().write("Navigation: no navigation mesh in scene \"" + world_->sceneName() + "\": " + error_);
    for (NavAgent* agent : agents_) agent->replan();
}

void NavigationSystem::afterPhysicsStep(World& world) {
    if (agents_.empty()) return;  // scenes without agents never pay for a mesh they do not use
    const NavMesh* navMesh = mesh();
    const float seconds = world.time().physicsStep();
    // Indexed, with the size read anew, so an agent added during the loop invalidates no iterator.
    for (std::size_t i = 0; i < agents_.size(); ++i) {
        NavAgent& agent = *agents_[i];
        if (!takesSteps(agent)) continue;
        if (agent.pathPending()) agent.plan(navMesh);
        agent.advance(seconds);
    }
}

// The mesh stays: the next scene may be the same field again.
void NavigationSystem::beforeSceneUnload(World&) { buildDue_ = true; }

// The scene's starts may still change its scenery; the build when the mesh
// is first needed checks for that.
void NavigationSystem::afterSceneLoad(World&) {
    buildDue_ = true;
    if (!agents_.empty()) keepMeshFor(currentSource());
}

void NavigationSystem::addAgent(NavAgent& agent) { agents_.push_back(&agent); }

void NavigationSystem::removeAgent(NavAgent& agent) { std::erase(agents_, &agent); }

}  // namespace engine
