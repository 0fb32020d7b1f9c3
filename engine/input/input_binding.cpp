/*
 * Decides whether a binding passes a mask, comparing paths exactly and looking for one group named
 * in both ';'-separated lists.
 */
#include "engine/input/input_actions.h"

#include <string_view>

namespace engine {

namespace {

template <class Visit>
void forEachGroup(std::string_view groups, Visit visit) {
    while (!groups.empty()) {
        const std::size_t end = groups.find(';');
        const std::string_view group = groups.substr(0, end);
        // Skips empty pieces, so ";A;;B" visits just A and B, and stray separators never match
        // each other.
        if (!group.empty()) visit(group);
        if (end == std::string_view::npos) break;
        groups.remove_prefix(end + 1);
    }
}

bool sharesGroup(std::string_view bindingGroups, std::string_view maskGroups) {
    bool shared = false;
    forEachGroup(maskGroups, [&](std::string_view wanted) {
        forEachGroup(bindingGroups, [&](std::string_view group) { shared = shared || group == wanted; });
    });
    return shared;
}

}  // namespace

bool matchesBindingMask(const InputBinding& binding, const InputBinding& mask) {
    if (!mask.path.empty() && binding.path != mask.path) return false;
    // Groups of ";" are not empty yet name no group, so such a mask matches no binding.
    if (!mask.groups.empty() && !sharesGroup(binding.groups, mask.groups)) return false;
    return true;
}

}  // namespace engine
