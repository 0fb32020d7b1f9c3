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
    registry.add<WolfFeedback>("WolfFeedback")
        .field("hurtFlash", &WolfFeedback::hurtFlash)
        .field("ringPulse", &WolfFeedback::ringPulse)
        .field("coinFly", &WolfFeedback::coinFly);
    registry.add<HurtFlash>("HurtFlash").field("fadeSeconds", &HurtFlash::fadeSeconds);
    registry.add<RingPulse>("RingPulse")
        .field("ring", &RingPulse::ring)
        .field("beatSeconds", &RingPulse::beatSeconds)
        .field("swell", &RingPulse::swell)
        .field("startAlpha", &RingPulse::startAlpha);
    registry.add<CoinFly>("CoinFly")
        .field("target", &CoinFly::target)
        .field("flySeconds", &CoinFly::flySeconds)
        .field("arc", &CoinFly::arc);
    registry.add<CoinCounter>("CoinCounter")
        .field("popSeconds", &CoinCounter::popSeconds)
        .field("popGrowth", &CoinCounter::popGrowth);
    registry.add<StaminaGauge>("StaminaGauge");
    registry.add<CountUp>("CountUp").field("seconds", &CountUp::seconds);
}

}  // namespace game
