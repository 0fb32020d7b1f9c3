// Animators: controllers from content, parameters, states and poses. This
// header is the module's set-up and its content check; the animator part is
// in animator.h and the pose it drives in pose.h.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class ComponentRegistry;
class World;

// Adds the animation system, reading controllers from `<content>/animators`.
void installAnimation(World& world);
void registerAnimationParts(ComponentRegistry& registry);

// Parses every controller of the content folder; one message per broken file.
std::vector<std::string> validateControllers(const std::filesystem::path& contentRoot);

}  // namespace engine
