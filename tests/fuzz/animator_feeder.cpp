#include "engine/animation/internal/controller_parser.h"
#include "engine/animation/internal/layer_player.h"
#include "engine/content/content_error.h"
#include "tests/fuzz/feeders.h"

namespace fuzz {

namespace {

// Plays each layer through a few updates of uneven length, with every
// parameter turned on part of the way, so transitions, exit times and
// blends all get their turn.
void play(const engine::Controller& controller) {
    engine::ParameterValues values;
    for (const engine::ParameterDef& parameter : controller.parameters) values.push_back(parameter.defaultValue);
    std::vector<engine::LayerPlayer> layers;
    for (const engine::LayerDef& layer : controller.layers) layers.emplace_back(layer);
    const float lengths[] = {0.0f, 0.02f, 0.5f, 3.0f, 0.02f, 100.0f};
    for (std::size_t update = 0; update < std::size(lengths); ++update) {
        for (std::size_t i = 0; i < values.size(); ++i)
            if ((i + update) % 2 == 0) values[i] = static_cast<std::int32_t>(update);
        for (engine::LayerPlayer& layer : layers) {
            layer.advance(lengths[update], values);
            (void)layer.normalizedTime();
            (void)layer.pose();
        }
    }
}

}  // namespace

void AnimatorFeeder::feed(std::string_view input) {
    try {
        play(engine::parseControllerText(input, "animators/Fuzz.json", "Fuzz"));
    } catch (const engine::ContentError&) {
        // the reader's own report of a broken controller
    }
}

}  // namespace fuzz
