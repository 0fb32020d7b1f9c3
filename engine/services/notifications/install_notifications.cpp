/*
 * Builds the notification adapter from the world's own store, clock and log, registers it as
 * LocalNotifications, and finds it again by downcast.
 */
#include "engine/services/notifications/stored_notifications.h"

#include "engine/world/world.h"

namespace engine {

StoredNotifications& installNotifications(World& world) {
    return world.addService<LocalNotifications>(
        std::make_unique<StoredNotifications>(world.store(), world.device().clock, world.log()));
}

StoredNotifications* storedNotifications(World& world) {
    return dynamic_cast<StoredNotifications*>(world.service<LocalNotifications>());
}

}  // namespace engine
