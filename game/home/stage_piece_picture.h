// A picture of real stage pieces for a how-to page: the templates named in
// `pieces` (each at its offset), and the wolf when `wolfLook` is 0 or more,
// gathered into one model that the UI model view on the same object draws
// turning, lit and outlined as the stage draws them. The model is built
// once per world from a hidden copy of the templates, so the picture always
// shows what the stage shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/class_builder.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {
struct BuiltModel;
}

namespace game {

class StagePiecePicture : public engine::Component {
public:
    static void describe(engine::ClassBuilder<StagePiecePicture>& d);

    std::vector<std::string> pieces;   // template names
    std::vector<engine::Vec3> offsets;  // where each piece stands (none: the middle)
    std::int32_t wolfLook = -1;         // the wolf standing with them, -1 for none
    engine::Vec3 wolfAt{0, 0, 0};

    void onCreate() override;

private:
    std::string modelName() const;
    bool gatherPieces(engine::BuiltModel& out);
};

}  // namespace game
