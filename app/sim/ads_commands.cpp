// ads fill, ads delay, ads length, ads close.
#include "app/sim/commands.h"

namespace sim {

void addAdsCommands(CommandTable& /*table*/) {}

}  // namespace sim
