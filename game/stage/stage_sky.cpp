#include "game/stage/stage_sky.h"

namespace game {

StageSky skyForStage(std::int32_t stage) {
    if (stage <= 9) return {1, {0.68f, 0.58f, 0.46f, 1}};
    if (stage <= 19) return {2, {0.9f, 0.9f, 0.9f, 1}};
    return {3, {0.68f, 0.48f, 0.45f, 1}};
}

}  // namespace game
