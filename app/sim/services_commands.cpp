// expect-event, expect-no-event, notifications.
#include "app/sim/commands.h"

namespace sim {

void addServicesCommands(CommandTable& /*table*/) {}

}  // namespace sim
