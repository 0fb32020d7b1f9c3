/*
 * Looks up the stage screen's named objects and puts them into their starting state, writing the
 * results into references the caller owns. findScreenObject does the search and the telling; the
 * other lookups build on it and turn a null result into an empty reference. The three larger steps
 * then show, empty or hide what was found, and go on when something is missing.
 */
#include "game/stage/screen_lookups.h"

#include "game/stage/results_panel.h"
#include "game/stage/stage_colours.h"
#include "game/stage/stamina_display.h"

namespace game {

engine::SceneObject* findScreenObject(engine::World& world, std::string_view name, const ReportProblem& report) {
    engine::SceneObject* found = world.find(name);
    if (!found) report("no shown scene object \"" + std::string(name) + "\"");
    return found;
}

engine::ObjectRef findScreenRef(engine::World& world, std::string_view name, const ReportProblem& report) {
    engine::SceneObject* found = findScreenObject(world, name, report);
    return found ? found->ref() : engine::ObjectRef();
}

engine::ComponentRef<engine::UiText> findScreenText(engine::World& world, std::string_view name,
                                                    const ReportProblem& report) {
    engine::SceneObject* found = findScreenObject(world, name, report);
    engine::UiText* text = found ? found->getComponent<engine::UiText>() : nullptr;
    // Tells only of a missing component; a missing object has already been told by
    // findScreenObject, so one lookup gives at most one line.
    if (found && !text) report("scene object \"" + std::string(name) + "\" has no UiText");
    return engine::ComponentRef<engine::UiText>(text);
}

void findStaminaDisplay(engine::World& world, engine::ComponentRef<engine::UiText>& Stamina,
                        engine::ComponentRef<engine::UiImage>& Sring, std::int32_t hp, const ReportProblem& report) {
    Stamina = findScreenText(world, "StaminaM", report);
    engine::SceneObject* ring = findScreenObject(world, "Sring", report);
    Sring = engine::ComponentRef<engine::UiImage>(ring ? ring->getComponent<engine::UiImage>() : nullptr);
    if (ring && !Sring) report("scene object \"Sring\" has no UiImage");
    // Either part may be null here: the steps in stamina_display.cpp test each pointer, so a found
    // ring is still coloured without its number.
    showStamina(Stamina.get(), hp);
    setStaminaColour(Stamina.get(), Sring.get(), stage_colours::Normal);
}

void findResultsPanel(engine::World& world, engine::ObjectRef& ClearFail, engine::ObjectRef& Clear,
                      engine::ObjectRef& Fail, engine::ComponentRef<engine::UiText>& CoinT,
                      const ReportProblem& report) {
    ClearFail = findScreenRef(world, "ClearFail", report);
    Clear = findScreenRef(world, "Clear", report);
    Fail = findScreenRef(world, "Fail", report);
    CoinT = findScreenText(world, "CoinT", report);
    if (CoinT) CoinT->text.clear();
    // Comes after all four lookups, because hiding the panel first would make the text on it
    // impossible to find.
    hideResults(ClearFail, Clear, Fail);
}

void findOfferPanels(engine::World& world, engine::ObjectRef& NewSkin, engine::ObjectRef& Gift,
                     const ReportProblem& report) {
    NewSkin = findScreenRef(world, "NewSkin", report);
    Gift = findScreenRef(world, "Gift", report);
    setObjectShown(NewSkin, false);
    setObjectShown(Gift, false);
}

}  // namespace game
