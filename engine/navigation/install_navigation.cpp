#include "engine/navigation/install_navigation.h"

namespace engine {

void installNavigation(World& /*world*/) {}
void registerNavigationParts(ComponentRegistry& /*registry*/) {}

}  // namespace engine
