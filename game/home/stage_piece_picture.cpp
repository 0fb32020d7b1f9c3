#include "game/home/stage_piece_picture.h"

#include <memory>
#include <utility>

#include "engine/content/component_registry.h"
#include "engine/content/content_error.h"
#include "engine/render/render.h"
#include "engine/render/scene_looks.h"
#include "engine/ui/ui_model.h"
#include "engine/world/world.h"
#include "game/looks/register_looks.h"

namespace game {

void StagePiecePicture::describe(engine::ClassBuilder<StagePiecePicture>& d) {
    d.field("pieces", &StagePiecePicture::pieces)
        .field("offsets", &StagePiecePicture::offsets)
        .field("wolfLook", &StagePiecePicture::wolfLook)
        .field("wolfAt", &StagePiecePicture::wolfAt);
}

namespace {

// The gathered parts in model space, set into whatever turn the view gives.
void placeParts(const engine::BuiltModel& gathered, const engine::ModelInput& input, engine::BuiltModel& out) {
    const glm::mat4 toWorld = input.placement.objectToWorld;
    for (const engine::ModelPart& part : gathered.parts)
        out.add(part.primitive, toWorld * part.partToWorld, part.colour, part.lighting);
    out.bounds = toWorld * gathered.bounds;
}

}  // namespace

void StagePiecePicture::onCreate() {
    const std::string name = modelName();
    auto* view = object().getComponent<engine::UiModel>();
    if (!view) {
        world().log().write("StagePiecePicture: no UiModel on \"" + object().name() + "\"");
        return;
    }
    if (!engine::sceneLooks(world()).models().find(name)) {
        auto gathered = std::make_shared<engine::BuiltModel>();
        if (!gatherPieces(*gathered)) return;
        engine::sceneLooks(world()).models().add(name, [gathered](const engine::ModelInput& input, engine::BuiltModel& out) {
            placeParts(*gathered, input, out);
        });
    }
    view->model = name;
}

std::string StagePiecePicture::modelName() const {
    std::string name = "stage-pieces";
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const engine::Vec3 at = i < offsets.size() ? offsets[i] : engine::Vec3{0, 0, 0};
        name += ":" + pieces[i] + "@" + std::to_string(at.x) + "," + std::to_string(at.z);
    }
    if (wolfLook >= 0) name += ":wolf" + std::to_string(wolfLook);
    return name;
}

// Places every piece under a hidden holder (so none of their components is
// created and none of their colliders acts), takes their meshes and drops them.
bool StagePiecePicture::gatherPieces(engine::BuiltModel& out) {
    engine::SceneObject& holder = world().createObject("StagePiecePictureCopy");
    holder.setShown(false);
    bool placed = true;
    for (std::size_t i = 0; i < pieces.size() && placed; ++i) {
        const engine::Vec3 at = i < offsets.size() ? offsets[i] : engine::Vec3{0, 0, 0};
        try {
            world().place(pieces[i], at, engine::kIdentityRotation, &holder);
        } catch (const engine::ContentError& error) {
            world().log().write(std::string("StagePiecePicture: ") + error.what());
            placed = false;
        }
    }
    if (placed && wolfLook >= 0) {
        engine::SceneObject& wolf = world().createObject("Wolf", &holder);
        wolf.transform().setLocalPosition(wolfAt);
        auto& mesh = wolf.addComponent<engine::Mesh>();
        mesh.model = std::string(kWolfModel);
        mesh.look = wolfLook;
    }
    if (placed) engine::addMeshParts(world(), holder, out);
    world().destroy(holder);
    return placed && !out.parts.empty();
}

}  // namespace game
