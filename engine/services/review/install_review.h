// The store's review flow and its desktop stand-in.
// Set-up of the module: what a world needs to use it.
#pragma once

#include "engine/services/review/review_stand_in.h"
#include "engine/world/world.h"

namespace engine {

// Installs the stand-in as the world's ReviewService.
ReviewStandIn& installReviewStandIn(World& world);

// The stand-in of `world`, or nullptr when its review service is another.
ReviewStandIn* reviewStandIn(World& world);

}  // namespace engine
