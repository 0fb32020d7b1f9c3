#include "engine/input/input.h"
#include "engine/input/input_actions.h"
#include "tests/fuzz/feeders.h"

namespace fuzz {

void InputAssetFeeder::feed(std::string_view input) {
    engine::InputSystem system;
    try {
        std::unique_ptr<engine::InputActionAsset> asset = engine::InputActionAsset::fromJson(input, system, "Fuzz");
        asset->enable();
        system.update();
    } catch (const engine::InputAssetError&) {
        // the reader's own report of a broken asset
    }
}

}  // namespace fuzz
