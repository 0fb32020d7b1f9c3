#include "game/feedback/register_feedback.h"

#include "game/feedback/coin_counter.h"
#include "game/feedback/coin_fly.h"
#include "game/feedback/count_up.h"
#include "game/feedback/hurt_flash.h"
#include "game/feedback/ring_pulse.h"
#include "game/feedback/stamina_gauge.h"
#include "game/feedback/wolf_feedback.h"

namespace game {

void registerFeedbackClasses(engine::ComponentRegistry& registry) {
    registry.add<WolfFeedback>("WolfFeedback");
    registry.add<HurtFlash>("HurtFlash");
    registry.add<RingPulse>("RingPulse");
    registry.add<CoinFly>("CoinFly");
    registry.add<CoinCounter>("CoinCounter");
    registry.add<StaminaGauge>("StaminaGauge");
    registry.add<CountUp>("CountUp");
}

}  // namespace game
