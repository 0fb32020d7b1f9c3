#include "engine/input/internal/input_asset_parser.h"

#include <initializer_list>
#include <nlohmann/json.hpp>

#include "engine/content/json_reading.h"
#include "engine/input/input.h"

namespace engine {

namespace {

// One JSON object being read: reports problems at its own place, and
// refuses fields it does not know so a misspelt field is not dropped.
class ObjectReader {
public:
    // `known` must name every field the caller goes on to read, or a text that gives the field is
    // refused here. A binding with a field "grups" fails at the binding's own place, before any of
    // its values are read.
    ObjectReader(const Json& json, std::string place, const std::string& source,
                 std::initializer_list<const char*> known)
        : json_(json), place_(std::move(place)), source_(source) {
        // Comes before the loop because items() also walks arrays, using their indices as keys,
        // which would give a misleading unknown field error.
        if (!json_.is_object()) fail(place_, "expected an object");
        for (const auto& [key, value] : json_.items()) {
            bool isKnown = false;
            for (const char* name : known) isKnown = isKnown || key == name;
            if (!isKnown) fail(place_, "unknown field \"" + key + "\"");
        }
    }

    // An optional field that is absent reads as empty text, so callers cannot tell it from one
    // written as "". A required field must be present but may still be empty here.
    std::string text(const char* key, bool required) const {
        const Json* value = find(key, required);
        if (!value) return {};
        if (!value->is_string()) fail(at(key), "expected text");
        return value->get<std::string>();
    }

    // An absent flag reads as false. The numbers 0 and 1 and the text "true" are refused.
    bool flag(const char* key) const {
        const Json* value = find(key, false);
        if (!value) return false;
        if (!value->is_boolean()) fail(at(key), "expected true or false");
        return value->get<bool>();
    }

    // Calls read(element, place) for each element of the list `key`.
    template <class Read>
    void list(const char* key, bool required, Read read) const {
        // An absent optional list makes no calls to read, just like an empty one.
        const Json* value = find(key, required);
        if (!value) return;
        if (!value->is_array()) fail(at(key), "expected a list");
        // Element 2 of "bindings" read at /maps/0 gets the place /maps/0/bindings/2.
        for (std::size_t i = 0; i < value->size(); ++i) read((*value)[i], at(key) + "/" + std::to_string(i));
    }

    [[noreturn]] void fail(const std::string& place, const std::string& problem) const {
        throw InputAssetError(source_, place, problem);
    }

private:
    std::string at(const char* key) const { return place_ + "/" + key; }

    // Returns a pointer into json_, or null for an absent optional field. A missing field is
    // reported at the object's place, whereas a wrong type is reported by the callers at the field
    // itself.
    const Json* find(const char* key, bool required) const {
        auto it = json_.find(key);
        if (it != json_.end()) return &*it;
        if (required) fail(place_, std::string("missing field \"") + key + "\"");
        return nullptr;
    }

    // Borrowed, like source_: the parsed document and the source string must outlive the reader.
    const Json& json_;
    std::string place_;
    const std::string& source_;
};

// id, path and action are required of composites and their parts too; a composite's path gives its
// kind instead of a control.
InputBinding readBinding(const Json& json, const std::string& place, const std::string& source) {
    ObjectReader r(json, place, source,
                   {"name", "id", "path", "interactions", "processors", "groups", "action", "isComposite",
                    "isPartOfComposite"});
    InputBinding binding;
    binding.name = r.text("name", false);
    binding.id = r.text("id", true);
    binding.path = r.text("path", true);
    binding.interactions = r.text("interactions", false);
    binding.processors = r.text("processors", false);
    binding.groups = r.text("groups", false);
    binding.action = r.text("action", true);
    binding.isComposite = r.flag("isComposite");
    binding.isPartOfComposite = r.flag("isPartOfComposite");
    return binding;
}

InputActionDefinition readAction(const Json& json, const std::string& place, const std::string& source) {
    ObjectReader r(json, place, source,
                   {"name", "type", "id", "expectedControlType", "processors", "interactions"});
    InputActionDefinition action;
    action.name = r.text("name", true);
    action.type = r.text("type", true);
    action.id = r.text("id", true);
    action.expectedControlType = r.text("expectedControlType", true);
    action.processors = r.text("processors", false);
    action.interactions = r.text("interactions", false);
    return action;
}

InputActionMapDefinition readMap(const Json& json, const std::string& place, const std::string& source) {
    ObjectReader r(json, place, source, {"name", "id", "actions", "bindings"});
    InputActionMapDefinition map;
    map.name = r.text("name", true);
    map.id = r.text("id", true);
    r.list("actions", true, [&](const Json& e, const std::string& p) { map.actions.push_back(readAction(e, p, source)); });
    // Keeps the order of the text, which the resolver depends on to tell which composite a part
    // belongs to.
    r.list("bindings", true,
           [&](const Json& e, const std::string& p) { map.bindings.push_back(readBinding(e, p, source)); });
    return map;
}

InputControlScheme readControlScheme(const Json& json, const std::string& place, const std::string& source) {
    ObjectReader r(json, place, source, {"name", "bindingGroup", "devices"});
    InputControlScheme scheme;
    scheme.name = r.text("name", true);
    scheme.bindingGroup = r.text("bindingGroup", false);
    r.list("devices", false, [&](const Json& e, const std::string& p) {
        ObjectReader device(e, p, source, {"devicePath", "isOptional", "isOR"});
        scheme.devices.push_back({device.text("devicePath", true), device.flag("isOptional"), device.flag("isOR")});
    });
    return scheme;
}

// Rethrows a ContentError from parsing with the same file, place and problem, so callers see
// broken syntax as the same error type as a wrong field.
Json parseJson(std::string_view text, const std::string& source) {
    try {
        return parseJsonText(text, source);
    } catch (const ContentError& e) {
        throw InputAssetError(e.file(), e.place(), e.problem());
    }
}

}  // namespace

InputActionAssetDefinition parseInputAsset(std::string_view text, const std::string& source) {
    // Held in a local for the whole function because the readers below refer into it.
    const Json json = parseJson(text, source);
    // The root's place is empty, so its fields come out as /name and its first map as /maps/0.
    ObjectReader r(json, "", source, {"name", "maps", "controlSchemes"});
    InputActionAssetDefinition asset;
    asset.name = r.text("name", true);
    r.list("maps", true, [&](const Json& e, const std::string& p) { asset.maps.push_back(readMap(e, p, source)); });
    r.list("controlSchemes", false, [&](const Json& e, const std::string& p) {
        asset.controlSchemes.push_back(readControlScheme(e, p, source));
    });
    return asset;
}

}  // namespace engine
