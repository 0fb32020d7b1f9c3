// The animator part of a scene object: plays the controller named by
// `controller` (content/animators/NAME.json). Code sets its parameters;
// it answers the clip playing on each layer and how far into it, and the
// pose a renderer reads (UI panels: offset, scale, alpha). A controller
// whose states give a position or rotation also moves the object itself,
// relative to where it stood when created (a door swinging open).
//
// Hiding the object rewinds the animator to its first states and default
// parameter values; values set while it is hidden are kept for its return.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/pose.h"
#include "engine/content/class_builder.h"
#include "engine/scene/component.h"

namespace engine {

enum class ParameterType;

class Animator : public Component {
public:
    static void describe(ClassBuilder<Animator>& d);

    Animator();
    explicit Animator(std::string controllerName);
    ~Animator() override;

    std::string controller;

    // A name the controller lacks, or of another type, is ignored with one
    // debug line per name.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, std::int32_t value);
    std::int32_t GetInteger(std::string_view name) const;
    // Stays set until a transition that tests it fires, or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    std::string_view currentClipName(std::size_t layer = 0) const;
    float normalizedTime(std::size_t layer = 0) const;
    std::size_t layerCount() const;
    // All layers stacked, blended over the last transitions.
    const Pose& pose() const;

    // One update by the animation system, with the scaled frame time.
    void advance(float seconds);

    void onCreate() override;
    void onHidden() override;
    void onDestroy() override;

private:
    struct Playing;  // the controller's run: parameter values, layers, pose

    // The controller is loaded on first use, which may come before the
    // object is first shown (a parameter set on a hidden panel).
    Playing& playing() const;
    static void rewind(Playing& p);
    std::optional<std::size_t> parameter(std::string_view name, ParameterType type) const;
    void warnOnce(std::string_view name, const std::string& problem) const;
    static void stackLayers(Playing& p);
    void applyTransform();

    mutable std::unique_ptr<Playing> playing_;
    Vec3 restPosition_{0, 0, 0};
    Quat restRotation_ = kIdentityRotation;
    bool registered_ = false;
};

}  // namespace engine
