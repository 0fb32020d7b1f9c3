#include "engine/render/frame_source.h"

#include "engine/render/particles.h"
#include "engine/render/scene_looks.h"
#include "engine/services/review/review_stand_in.h"
#include "engine/ui/canvas.h"
#include "engine/world/world.h"

namespace engine {

FrameSource frameSourceOf(World& world) {
    const ParticleSystem* particles = world.coreSystems().particles;
    const AdSimulator* ads = adSimulator(world);
    const ReviewStandIn* review = reviewStandIn(world);
    return FrameSource{world.objects(),
                       canvasesInOrder(world),
                       sceneLooks(world),
                       particles ? &particles->pool() : nullptr,
                       world.time().seconds,
                       world.time().frameSeconds,
                       world.log(),
                       world.device().language,
                       world.fader().opacity(),
                       ads ? ads->shown() : std::nullopt,
                       review && review->isDialogShown()};
}

}  // namespace engine
