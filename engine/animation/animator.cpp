#include "engine/animation/animator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/internal/animation_system.h"
#include "engine/animation/internal/controller.h"
#include "engine/animation/internal/layer_player.h"
#include "engine/content/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/world/world.h"

namespace engine {

void Animator::describe(ClassBuilder<Animator>& d) {
    d.field("controller", &Animator::controller);
}

namespace {

AnimationSystem& animationOf(World& world) {
    return requireSystem(world.coreSystems().animation, "animation");
}

}  // namespace

struct Animator::Playing {
    // Only pointed to, so the controller has to stay in place for as long as this Playing exists.
    const Controller* controller = nullptr;
    // Runs parallel to the controller's parameters: one index serves both.
    ParameterValues values;
    std::vector<LayerPlayer> layers;
    Pose pose;
    std::vector<std::string> warned;  // names already reported
};

Animator::Animator() = default;
Animator::Animator(std::string controllerName) : controller(std::move(controllerName)) {}
Animator::~Animator() = default;

// --- life ----------------------------------------------------------------------

Animator::Playing& Animator::playing() const {
    // Stored only once complete. If the controller fails to load, playing_ stays empty and the
    // next call tries again.
    if (!playing_) {
        auto loaded = std::make_unique<Playing>();
        loaded->controller = &animationOf(world()).controllers().get(controller);
        for (const LayerDef& layer : loaded->controller->layers) loaded->layers.emplace_back(layer);
        rewind(*loaded);
        playing_ = std::move(loaded);
    }
    return *playing_;
}

// Back to the defaults and the start of each layer. The pose is restacked too, so pose() is right
// before the next advance(). The transform is not touched, and names already warned about stay on
// the list.
void Animator::rewind(Playing& p) {
    p.values.clear();
    for (const ParameterDef& parameter : p.controller->parameters) p.values.push_back(parameter.defaultValue);
    for (LayerPlayer& layer : p.layers) layer.rewind();
    stackLayers(p);
}

void Animator::onCreate() {
    playing();  // a broken or missing controller shows up as the object appears
    // The pose is an offset from where the object stood at creation. Adding it to this fixed base,
    // not to the current position, keeps the steps from piling up.
    restPosition_ = object().transform().localPosition();
    restRotation_ = object().transform().localRotation();
    animationOf(world()).add(*this);
    // Set last, so onDestroy() leaves the system alone if creation stopped before registering.
    registered_ = true;
}

void Animator::onHidden() {
    // An animator that never loaded has nothing to rewind, and hiding it should not load the
    // controller.
    if (playing_) rewind(*playing_);
}

void Animator::onDestroy() {
    if (registered_) animationOf(world()).remove(*this);
    registered_ = false;
}

// --- stepping ----------------------------------------------------------------

void Animator::advance(float seconds) {
    Playing& p = playing();
    for (LayerPlayer& layer : p.layers) layer.advance(seconds, p.values);
    stackLayers(p);
    if (p.controller->drivesTransform) applyTransform();
}

void Animator::stackLayers(Playing& p) {
    // Starts from an empty pose each time, then lays the layers over it in the controller's order,
    // so nothing is left from the step before.
    p.pose = Pose{};
    for (const LayerPlayer& layer : p.layers) p.pose = stackPoses(p.pose, layer.pose());
}

void Animator::applyTransform() {
    Transform& transform = object().transform();
    // Reads playing_ directly because advance() has already made sure it is loaded.
    transform.setLocalPosition(restPosition_ + playing_->pose.position);
    transform.setLocalRotation(restRotation_ * eulerDegrees(playing_->pose.rotation));
}

// --- what it answers -----------------------------------------------------------

std::size_t Animator::layerCount() const { return playing().layers.size(); }

std::string_view Animator::currentClipName(std::size_t layer) const {
    const Playing& p = playing();
    if (layer >= p.layers.size()) throw std::out_of_range("animator layer " + std::to_string(layer));
    return p.layers[layer].state().clip;
}

float Animator::normalizedTime(std::size_t layer) const {
    const Playing& p = playing();
    if (layer >= p.layers.size()) throw std::out_of_range("animator layer " + std::to_string(layer));
    return p.layers[layer].normalizedTime();
}

const Pose& Animator::pose() const { return playing().pose; }

// --- parameters ----------------------------------------------------------------

void Animator::warnOnce(std::string_view name, const std::string& problem) const {
    // Remembers the name and not the problem: once a name is reported as missing or of the wrong
    // type, later trouble with it stays silent.
    Playing& p = playing();
    if (std::find(p.warned.begin(), p.warned.end(), name) != p.warned.end()) return;
    p.warned.emplace_back(name);
    world().log().write("Animator: " + problem + " (controller \"" + p.controller->name + "\", object \"" +
                        object().name() + "\")");
}

// Gives the index into the values only if both name and type match. Otherwise it warns and returns
// nothing, so a setter changes nothing and a getter answers false or 0.
std::optional<std::size_t> Animator::parameter(std::string_view name, ParameterType type) const {
    const Playing& p = playing();
    const auto index = p.controller->findParameter(name);
    if (!index) {
        warnOnce(name, "no parameter \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    const ParameterType actual = p.controller->parameters[*index].type;
    if (actual != type) {
        warnOnce(name, "parameter \"" + std::string(name) + "\" is " + parameterTypeName(actual) + ", not " +
                           parameterTypeName(type));
        return std::nullopt;
    }
    return index;
}

void Animator::SetBool(std::string_view name, bool value) {
    // Bools and triggers share the integer array as 1 and 0.
    if (auto i = parameter(name, ParameterType::Bool)) playing().values[*i] = value ? 1 : 0;
}

bool Animator::GetBool(std::string_view name) const {
    const auto i = parameter(name, ParameterType::Bool);
    return i && playing().values[*i] != 0;
}

void Animator::SetInteger(std::string_view name, std::int32_t value) {
    if (auto i = parameter(name, ParameterType::Int)) playing().values[*i] = value;
}

std::int32_t Animator::GetInteger(std::string_view name) const {
    const auto i = parameter(name, ParameterType::Int);
    return i ? playing().values[*i] : 0;
}

void Animator::SetTrigger(std::string_view name) {
    // Stays in the values until advance() hands them to the layers; ResetTrigger() before then
    // takes it back.
    if (auto i = parameter(name, ParameterType::Trigger)) playing().values[*i] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (auto i = parameter(name, ParameterType::Trigger)) playing().values[*i] = 0;
}

}  // namespace engine
