#include "engine/engine_classes.h"

namespace engine {

void registerEngineClasses(ComponentRegistry& /*registry*/) {}

}  // namespace engine
