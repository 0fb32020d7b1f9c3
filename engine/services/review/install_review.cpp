#include "engine/services/review/install_review.h"

namespace engine {

void installReviewStandIn(World& /*world*/) {}

}  // namespace engine
