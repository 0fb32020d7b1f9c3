// expect-sound.
#include "app/sim/commands.h"

namespace sim {

void addAudioCommands(CommandTable& /*table*/) {}

}  // namespace sim
