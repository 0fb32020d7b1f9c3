// The browser's analytics upload (pawdo_analytics.js): the page's address,
// and the world's lines handed to the page's outbox once written.
#pragma once

#include <string>

#include "engine/world/world.h"

namespace web {

// The address the page was given, "" when none (or it was refused).
std::string analyticsAddress();

// When the page has an address: `world` names it (the privacy page) and
// each of its analytics lines goes to the page's outbox. Before the first
// scene starts. Also tells the lines this is the browser build.
void connectAnalyticsUpload(engine::World& world);

}  // namespace web
