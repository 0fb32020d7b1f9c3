#include "engine/services/notifications/install_notifications.h"

namespace engine {

void installNotifications(World& /*world*/) {}

}  // namespace engine
