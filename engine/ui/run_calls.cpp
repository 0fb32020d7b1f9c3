#include "engine/ui/internal/run_calls.h"

#include <string>

#include "engine/content/component_registry.h"
#include "engine/world/world.h"

namespace engine {

// `calls` is a copy: an operation may rebind them or destroy the owner.
void runCalls(std::vector<BoundCall> calls, const SceneObject& owner, std::string_view what) {
    for (const BoundCall& call : calls) {
        if (call.invoke()) continue;
        owner.world().log().write(std::string(what) + " \"" + owner.name() + "\": the object of its call to " +
                                  (call.cls ? call.cls->name : std::string("?")) + "." +
                                  (call.operation ? call.operation->name : std::string("?")) + " is gone");
    }
}

}  // namespace engine
