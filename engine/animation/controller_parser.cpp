#include "engine/animation/internal/controller_parser.h"

#include <nlohmann/json.hpp>

#include "engine/content/json_reading.h"

namespace engine {

namespace {

// Reads through JsonReader, which names the file and the JSON path of every problem.
class ControllerParser : private JsonReader {
public:
    explicit ControllerParser(std::string path) : JsonReader(std::move(path)) {}

    Controller parse(const Json& root, const std::string& name) {
        controller_.name = name;
        controller_.file = path();
        if (!root.is_object()) fail(ContentErrorKind::WrongType, "", "the file must hold a JSON object");
        checkKeys(root, "", {"parameters", "layers"});
        parseParameters(member(root, "", "parameters"), "/parameters");
        const Json& layers = list(member(root, "", "layers"), "/layers", "a list of layers");
        if (layers.empty()) fail("/layers", "needs at least one layer");
        for (std::size_t i = 0; i < layers.size(); ++i) controller_.layers.push_back(parseLayer(layers[i], at("/layers", i)));
        return std::move(controller_);
    }

private:
    // --- reading values ------------------------------------------------------

    std::string name(const Json& j, const std::string& place) const {
        std::string value = text(j, place);
        if (value.empty()) fail(ContentErrorKind::BadValue, place, "needs a name, got an empty text");
        return value;
    }

    float atLeastZero(const Json& j, const std::string& place) const {
        const float value = number(j, place);
        if (value < 0) fail(ContentErrorKind::BadValue, place, "needs a number of 0 or more");
        return value;
    }

    // --- parameters ----------------------------------------------------------

    void parseParameters(const Json& j, const std::string& place) {
        list(j, place, "a list of parameters");
        for (std::size_t i = 0; i < j.size(); ++i) {
            ParameterDef parameter = parseParameter(j[i], at(place, i));
            if (controller_.findParameter(parameter.name))
                fail(ContentErrorKind::Duplicate, at(place, i) + "/name", "a second parameter named \"" + parameter.name + "\"");
            controller_.parameters.push_back(std::move(parameter));
        }
    }

    ParameterDef parseParameter(const Json& j, const std::string& place) const {
        object(j, place, "a parameter object");
        checkKeys(j, place, {"name", "type", "default"});
        ParameterDef parameter;
        parameter.name = name(member(j, place, "name"), place + "/name");
        const std::string type = name(member(j, place, "type"), place + "/type");
        if (type == "bool") parameter.type = ParameterType::Bool;
        else if (type == "int") parameter.type = ParameterType::Int;
        else if (type == "trigger") parameter.type = ParameterType::Trigger;
        else
            fail(ContentErrorKind::BadValue, place + "/type", "unknown parameter type \"" + type + "\" (bool, int or trigger)");
        if (auto it = j.find("default"); it != j.end()) {
            const std::string valuePlace = place + "/default";
            if (parameter.type == ParameterType::Trigger) fail(valuePlace, "a trigger has no default");
            parameter.defaultValue = parameter.type == ParameterType::Bool ? boolean(*it, valuePlace) : integer(*it, valuePlace);
        }
        return parameter;
    }

    // --- layers and states -----------------------------------------------------

    LayerDef parseLayer(const Json& j, const std::string& place) {
        object(j, place, "a layer object");
        checkKeys(j, place, {"name", "states", "anyState"});
        LayerDef layer;
        if (auto it = j.find("name"); it != j.end()) layer.name = name(*it, place + "/name");
        const std::string statesPlace = place + "/states";
        const Json& states = list(member(j, place, "states"), statesPlace, "a list of states");
        if (states.empty()) fail(statesPlace, "needs at least one state");
        // States first, so transitions may name states further down the list.
        for (std::size_t i = 0; i < states.size(); ++i) {
            StateDef state = parseState(states[i], at(statesPlace, i));
            if (findState(layer, state.clip))
                fail(ContentErrorKind::Duplicate, at(statesPlace, i) + "/clip", "a second state with the clip \"" + state.clip + "\"");
            layer.states.push_back(std::move(state));
        }
        for (std::size_t i = 0; i < states.size(); ++i)
            layer.states[i].transitions = parseTransitions(states[i], at(statesPlace, i), layer, false);
        layer.anyState = parseTransitions(j, place, layer, true);
        return layer;
    }

    static std::optional<std::size_t> findState(const LayerDef& layer, const std::string& clip) {
        for (std::size_t i = 0; i < layer.states.size(); ++i)
            if (layer.states[i].clip == clip) return i;
        return std::nullopt;
    }

    StateDef parseState(const Json& j, const std::string& place) {
        object(j, place, "a state object");
        checkKeys(j, place, {"clip", "length", "loop", "pose", "transitions"});
        StateDef state;
        state.clip = name(member(j, place, "clip"), place + "/clip");
        state.length = atLeastZero(member(j, place, "length"), place + "/length");
        if (auto it = j.find("loop"); it != j.end()) state.loop = boolean(*it, place + "/loop");
        if (state.loop && state.length <= 0)
            fail(ContentErrorKind::BadValue, place + "/length", "a looping clip needs a length above 0");
        if (auto it = j.find("pose"); it != j.end()) state.pose = parsePose(*it, place + "/pose");
        return state;
    }

    Pose parsePose(const Json& j, const std::string& place) {
        object(j, place, "a pose object");
        checkKeys(j, place, {"offset", "scale", "alpha", "position", "rotation"});
        Pose pose;
        if (auto it = j.find("offset"); it != j.end()) {
            auto v = numbers(*it, place + "/offset", 2, 2, "a 2D vector");
            pose.offset = {v[0], v[1]};
        }
        if (auto it = j.find("scale"); it != j.end()) pose.scale = atLeastZero(*it, place + "/scale");
        if (auto it = j.find("alpha"); it != j.end()) {
            pose.alpha = number(*it, place + "/alpha");
            if (pose.alpha < 0 || pose.alpha > 1)
                fail(ContentErrorKind::BadValue, place + "/alpha", "needs a number from 0 to 1");
        }
        if (auto it = j.find("position"); it != j.end()) {
            auto v = numbers(*it, place + "/position", 3, 3, "a 3D vector");
            pose.position = {v[0], v[1], v[2]};
            controller_.drivesTransform = true;
        }
        if (auto it = j.find("rotation"); it != j.end()) {
            auto v = numbers(*it, place + "/rotation", 3, 3, "a 3D vector");
            pose.rotation = {v[0], v[1], v[2]};
            controller_.drivesTransform = true;
        }
        return pose;
    }

    // --- transitions -----------------------------------------------------------

    std::vector<Transition> parseTransitions(const Json& owner, const std::string& ownerPlace, const LayerDef& layer,
                                             bool anyState) const {
        const char* key = anyState ? "anyState" : "transitions";
        std::vector<Transition> transitions;
        auto it = owner.find(key);
        // Both lists are optional; a missing one gives an empty list, and the state is then left
        // only by other means or not at all.
        if (it == owner.end()) return transitions;
        const std::string place = ownerPlace + "/" + key;
        list(*it, place, "a list of transitions");
        for (std::size_t i = 0; i < it->size(); ++i)
            transitions.push_back(parseTransition((*it)[i], at(place, i), layer, anyState));
        return transitions;
    }

    Transition parseTransition(const Json& j, const std::string& place, const LayerDef& layer, bool anyState) const {
        object(j, place, "a transition object");
        if (anyState) checkKeys(j, place, {"to", "when", "duration", "toSelf"});
        else checkKeys(j, place, {"to", "when", "exitTime", "duration"});
        Transition transition;
        const std::string target = name(member(j, place, "to"), place + "/to");
        const auto index = findState(layer, target);
        if (!index)
            fail(ContentErrorKind::DanglingReference, place + "/to", "no state \"" + target + "\" in this layer");
        transition.target = *index;
        if (auto it = j.find("when"); it != j.end()) {
            list(*it, place + "/when", "a list of conditions");
            for (std::size_t i = 0; i < it->size(); ++i)
                transition.conditions.push_back(parseCondition((*it)[i], at(place + "/when", i)));
        }
        if (auto it = j.find("exitTime"); it != j.end()) transition.exitTime = atLeastZero(*it, place + "/exitTime");
        if (auto it = j.find("duration"); it != j.end()) transition.duration = atLeastZero(*it, place + "/duration");
        if (auto it = j.find("toSelf"); it != j.end()) transition.toSelf = boolean(*it, place + "/toSelf");
        // Without either the transition would fire on every update.
        if (transition.conditions.empty() && !transition.exitTime)
            fail(place, anyState ? "an any-state transition needs a condition" : "a transition needs a condition or an exit time");
        return transition;
    }

    Condition parseCondition(const Json& j, const std::string& place) const {
        object(j, place, "a condition object");
        checkKeys(j, place, {"param", "equals", "notEquals", "greater", "less"});
        const std::string paramName = name(member(j, place, "param"), place + "/param");
        const auto index = controller_.findParameter(paramName);
        if (!index) fail(ContentErrorKind::DanglingReference, place + "/param", "no parameter \"" + paramName + "\"");
        const ParameterDef& param = controller_.parameters[*index];
        Condition condition;
        condition.parameter = *index;
        if (j.size() == 1) {
            if (param.type != ParameterType::Trigger)
                fail(place, "\"" + paramName + "\" is " + parameterTypeName(param.type) + " and needs a comparison");
            return condition;
        }
        if (j.size() > 2) fail(place, "needs one comparison only");
        if (param.type == ParameterType::Trigger)
            fail(place, "\"" + paramName + "\" is a trigger: name it without a comparison");
        const auto compared = std::next(j.begin(), j.begin().key() == "param" ? 1 : 0);
        const std::string key = compared.key();
        const std::string valuePlace = place + "/" + key;
        if (key == "equals") condition.comparison = Comparison::Equals;
        else if (key == "notEquals") condition.comparison = Comparison::NotEquals;
        else if (key == "greater") condition.comparison = Comparison::Greater;
        else condition.comparison = Comparison::Less;
        if (param.type == ParameterType::Bool) {
            if (key != "equals") fail(valuePlace, "\"" + paramName + "\" is a bool: compare it with \"equals\"");
            condition.value = boolean(*compared, valuePlace);
        } else {
            condition.value = integer(*compared, valuePlace);
        }
        return condition;
    }

    Controller controller_;
};

}  // namespace

Controller parseControllerFile(const std::string& path, const std::string& name) {
    return ControllerParser(path).parse(readJsonFile(path), name);
}

Controller parseControllerText(std::string_view text, const std::string& file, const std::string& name) {
    // `file` is not opened here; besides naming the text in messages it becomes Controller::file.
    return ControllerParser(file).parse(parseJsonText(text, file), name);
}

}  // namespace engine
