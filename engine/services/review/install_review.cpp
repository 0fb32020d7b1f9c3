#include "engine/services/review/review_stand_in.h"

#include "engine/world/world.h"
namespace engine {

ReviewStandIn& installReviewStandIn(World& world) {
    return world.addService<ReviewService>(std::make_unique<ReviewStandIn>());
}

ReviewStandIn* reviewStandIn(World& world) { return dynamic_cast<ReviewStandIn*>(world.service<ReviewService>()); }

}  // namespace engine
