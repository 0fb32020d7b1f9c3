// Local notifications and the desktop adapter that keeps them in the save database.
// Set-up of the module: what a world needs to use it.
#pragma once

#include "engine/services/notifications/stored_notifications.h"
#include "engine/world/world.h"

namespace engine {

// Installs the adapter on the world's save database and device clock.
StoredNotifications& installNotifications(World& world);

// The adapter of `world`, or nullptr when its notification service is another.
StoredNotifications* storedNotifications(World& world);

}  // namespace engine
