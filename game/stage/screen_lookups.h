// The stage screen's objects that every player controller finds by name
// when its scene starts: the stamina display, and the results panel with
// its coin text and the two panels that may follow a clear. Each is found
// while it is shown (a hidden object cannot be found) and the panels are
// hidden afterwards. A part missing from the scene is told once, through
// the controller's own `report`, and stays none: the steps leave it out.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/object_ref.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/world/world.h"

namespace game {

using ReportProblem = std::function<void(const std::string& problem)>;

engine::SceneObject* findScreenObject(engine::World& world, std::string_view name, const ReportProblem& report);
engine::ObjectRef findScreenRef(engine::World& world, std::string_view name, const ReportProblem& report);
engine::ComponentRef<engine::UiText> findScreenText(engine::World& world, std::string_view name,
                                                    const ReportProblem& report);

// "StaminaM" and "Sring", then `hp` shown on them in the normal colour.
void findStaminaDisplay(engine::World& world, engine::ComponentRef<engine::UiText>& Stamina,
                        engine::ComponentRef<engine::UiImage>& Sring, std::int32_t hp, const ReportProblem& report);

// "ClearFail", "Clear", "Fail" and the coin text "CoinT", which is emptied;
// then the three are hidden.
void findResultsPanel(engine::World& world, engine::ObjectRef& ClearFail, engine::ObjectRef& Clear,
                      engine::ObjectRef& Fail, engine::ComponentRef<engine::UiText>& CoinT,
                      const ReportProblem& report);

// "NewSkin" and "Gift", both hidden.
void findOfferPanels(engine::World& world, engine::ObjectRef& NewSkin, engine::ObjectRef& Gift,
                     const ReportProblem& report);

}  // namespace game
