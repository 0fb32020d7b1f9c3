/*
 * Checks a map's actions and bindings and turns the bindings into the controls they read, grouped
 * by action. Bindings are walked in order, because a composite is written as one binding followed
 * by its parts; composite_ collects those parts until a binding that is not a part, or the end of
 * the list, closes it. The results refer to bindings by index, so the map's list must not be
 * reordered afterwards. A problem throws InputAssetError at the place of the offending entry.
 */
#include "engine/input/internal/input_binding_resolver.h"

#include <array>
#include <optional>

#include "engine/input/input.h"

namespace engine {

namespace {

constexpr std::string_view kTwoDVector = "2DVector";

struct PartName {
    std::string_view name;
    CompositeDirection direction;
};

// Compared exactly with a part's name, so "Up" is not accepted.
constexpr std::array kPartNames = {
    PartName{"up", CompositeDirection::Up},
    PartName{"down", CompositeDirection::Down},
    PartName{"left", CompositeDirection::Left},
    PartName{"right", CompositeDirection::Right},
};

// Good for a single run, since run() moves the result out and leaves the resolver without its
// lists.
class Resolver {
public:
    Resolver(const InputActionMapDefinition& map, const std::string& mapPlace, const std::string& source)
        : map_(map), mapPlace_(mapPlace), source_(source), result_(map.actions.size()) {}

    std::vector<std::vector<ActionBinding>> run() {
        // Runs first so that action names are known to be unique and not empty, which actionIndex
        // relies on when it takes the first match.
        checkActions();
        for (std::size_t i = 0; i < map_.bindings.size(); ++i) resolve(i);
        // The last composite has no later binding to close it; without this call it would be
        // dropped, and its lack of parts would go unreported.
        closeComposite();
        // A member is not moved implicitly on return, so without std::move the lists would be
        // copied.
        return std::move(result_);
    }

private:
    [[noreturn]] void fail(const std::string& place, const std::string& problem) const {
        throw InputAssetError(source_, place, problem);
    }
    std::string bindingPlace(std::size_t i) const { return mapPlace_ + "/bindings/" + std::to_string(i); }

    void checkActions() const {
        for (std::size_t i = 0; i < map_.actions.size(); ++i) {
            const InputActionDefinition& action = map_.actions[i];
            const std::string place = mapPlace_ + "/actions/" + std::to_string(i);
            if (action.name.empty()) fail(place + "/name", "an action needs a name");
            for (std::size_t j = 0; j < i; ++j)
                if (map_.actions[j].name == action.name)
                    fail(place + "/name", "a second action named \"" + action.name + "\"");
            if (action.type != "Value")
                fail(place + "/type", "action type \"" + action.type + "\" is not supported (only \"Value\")");
            if (action.expectedControlType != "Vector2")
                fail(place + "/expectedControlType",
                     "control type \"" + action.expectedControlType + "\" is not supported (only \"Vector2\")");
            if (!action.processors.empty()) fail(place + "/processors", "processors are not supported");
            if (!action.interactions.empty()) fail(place + "/interactions", "interactions are not supported");
        }
    }

    // A binding with an empty action name also fails here, since no action that passed
    // checkActions has one.
    std::size_t actionIndex(const InputBinding& binding, std::size_t i) const {
        for (std::size_t a = 0; a < map_.actions.size(); ++a)
            if (map_.actions[a].name == binding.action) return a;
        fail(bindingPlace(i) + "/action", "no action named \"" + binding.action + "\" in map \"" + map_.name + "\"");
    }

    ControlPath controlPath(const InputBinding& binding, std::size_t i) const {
        std::string problem;
        std::optional<ControlPath> path = parseControlPath(binding.path, problem);
        if (!path) fail(bindingPlace(i) + "/path", problem);
        return *path;
    }

    void resolve(std::size_t i) {
        const InputBinding& binding = map_.bindings[i];
        const std::string place = bindingPlace(i);
        if (!binding.processors.empty()) fail(place + "/processors", "processors are not supported");
        if (!binding.interactions.empty()) fail(place + "/interactions", "interactions are not supported");
        if (binding.isComposite && binding.isPartOfComposite)
            fail(place, "a binding cannot be a composite and part of one");
        // Looked up before the cases part, so composites and their parts must name an action of
        // this map as well.
        const std::size_t action = actionIndex(binding, i);
        // Has to leave before closeComposite(), which would end the very composite this part
        // belongs to.
        if (binding.isPartOfComposite) return addPart(binding, i, action);
        // Any binding that is not a part ends the open composite. In the order composite, up,
        // stick, down, the final down is refused because no composite is open any more.
        closeComposite();
        if (binding.isComposite) return openComposite(binding, i, action);
        const ControlPath path = controlPath(binding, i);
        // A button gives one number where the action needs two, so buttons are accepted only as
        // parts of a composite.
        if (path.kind != ControlKind::Stick)
            fail(place + "/path", "\"" + binding.path + "\" is a button; action \"" + binding.action +
                                      "\" expects a Vector2 (bind a stick, or buttons through a 2DVector)");
        result_[action].push_back(BoundControl{i, path});
    }

    void openComposite(const InputBinding& binding, std::size_t i, std::size_t action) {
        // The whole path must match, so a name followed by parameters is refused too.
        if (binding.path != kTwoDVector)
            fail(bindingPlace(i) + "/path",
                 "unknown composite \"" + binding.path + "\" (the only composite is \"2DVector\", without parameters)");
        // Kept aside and not yet in the result, because whether it has any parts is known only on
        // closing. The index i lets that error point at the composite's own binding.
        composite_ = Open{action, BoundComposite{i, {}}};
    }

    void addPart(const InputBinding& binding, std::size_t i, std::size_t action) {
        const std::string place = bindingPlace(i);
        if (!composite_) fail(place, "a part of a composite with no composite before it");
        // The parts are stored under the composite's action, so a part naming another action would
        // end up driving the wrong one.
        if (action != composite_->action)
            fail(place + "/action", "the part is bound to \"" + binding.action + "\" but its composite to \"" +
                                        map_.actions[composite_->action].name + "\"");
        const PartName* part = nullptr;
        for (const PartName& candidate : kPartNames)
            if (candidate.name == binding.name) part = &candidate;
        if (!part)
            fail(place + "/name", "unknown part \"" + binding.name + "\" of a 2DVector (expected up, down, left or right)");
        const ControlPath path = controlPath(binding, i);
        if (path.kind != ControlKind::Button)
            fail(place + "/path", "\"" + binding.path + "\" is not a button; a 2DVector part must be one");
        // A direction may be given more than once, as with two keys for up; every part is kept,
        // and evaluation takes the strongest.
        composite_->composite.parts.push_back(CompositePart{i, part->direction, path});
    }

    // Does nothing when no composite is open, so resolve() can call it for every binding that is
    // not a part.
    void closeComposite() {
        if (!composite_) return;
        if (composite_->composite.parts.empty()) fail(bindingPlace(composite_->composite.binding), "a composite with no parts");
        // Runs before the binding that caused the closing is stored, so an action's entries stay
        // in the order of the text.
        result_[composite_->action].push_back(std::move(composite_->composite));
        // Moving the composite out leaves the optional engaged; without the reset, a later call
        // would take the emptied composite for one with no parts and fail.
        composite_.reset();
    }

    struct Open {
        // Index into both map_.actions and result_.
        std::size_t action;
        BoundComposite composite;
    };

    // The map and both strings are borrowed and must outlive the resolver.
    const InputActionMapDefinition& map_;
    const std::string& mapPlace_;
    const std::string& source_;
    // One list for each action, sized up front, so an action that no binding names keeps an empty
    // list and the indices still line up.
    std::vector<std::vector<ActionBinding>> result_;
    std::optional<Open> composite_;
};

}  // namespace

std::vector<std::vector<ActionBinding>> resolveBindings(const InputActionMapDefinition& map,
                                                        const std::string& mapPlace, const std::string& source) {
    return Resolver(map, mapPlace, source).run();
}

}  // namespace engine
