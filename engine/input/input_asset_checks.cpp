/*
 * Refuses an asset definition with a missing asset or map name, a repeated map name, or an empty
 * or repeated id. One IdChecker serves the whole pass, so maps, actions and bindings share a
 * single id space across the asset. The first problem found ends the pass with an InputAssetError.
 */
#include "engine/input/internal/input_asset_checks.h"

#include <map>

#include "engine/input/input.h"

namespace engine {

namespace {

class IdChecker {
public:
    explicit IdChecker(const std::string& source) : source_(source) {}

    void check(const std::string& id, const std::string& place) {
        if (id.empty()) throw InputAssetError(source_, place, "an empty id");
        // emplace leaves an existing entry alone, so on a duplicate it->second is still the place
        // of first use, such as /maps/0/id.
        auto [it, added] = seen_.emplace(id, place);
        if (!added) throw InputAssetError(source_, place, "id \"" + id + "\" is already used at " + it->second);
    }

private:
    const std::string& source_;
    std::map<std::string, std::string> seen_;  // id -> where it was first given
};

}  // namespace

void checkAssetNamesAndIds(const InputActionAssetDefinition& asset, const std::string& source) {
    if (asset.name.empty()) throw InputAssetError(source, "/name", "the asset needs a name");
    IdChecker ids(source);
    for (std::size_t m = 0; m < asset.maps.size(); ++m) {
        const InputActionMapDefinition& map = asset.maps[m];
        const std::string place = "/maps/" + std::to_string(m);
        if (map.name.empty()) throw InputAssetError(source, place + "/name", "an action map needs a name");
        // Looks only at earlier maps, so the error is placed at the later of the two.
        for (std::size_t other = 0; other < m; ++other)
            if (asset.maps[other].name == map.name)
                throw InputAssetError(source, place + "/name", "a second action map named \"" + map.name + "\"");
        ids.check(map.id, place + "/id");
        for (std::size_t a = 0; a < map.actions.size(); ++a)
            ids.check(map.actions[a].id, place + "/actions/" + std::to_string(a) + "/id");
        for (std::size_t b = 0; b < map.bindings.size(); ++b)
            ids.check(map.bindings[b].id, place + "/bindings/" + std::to_string(b) + "/id");
    }
}

}  // namespace engine
