#include "engine/content/scene_labels.h"

#include <nlohmann/json.hpp>

#include "engine/content/json_reading.h"

namespace engine {

namespace {

SceneLabel readLabel(const JsonReader& reader, const Json& j, const JsonPlace& place) {
    reader.object(j, place, "a label object");
    reader.checkKeys(j, place, {"text", "size"});
    SceneLabel label;
    label.text = reader.text(reader.member(j, place, "text"), place.key("text"));
    if (j.contains("size")) {
        label.fontSize = reader.integer(j["size"], place.key("size"));
        if (label.fontSize <= 0) reader.fail(place.key("size"), "a label's size must be above 0");
    }
    return label;
}

}  // namespace

LabelTable LabelTable::read(const std::filesystem::path& file) {
    LabelTable table;
    if (!std::filesystem::exists(file)) return table;
    const JsonReader reader(file.string());
    const Json root = readJsonFile(file.string());
    const JsonPlace top;
    reader.object(root, top, "a label table object");
    reader.checkKeys(root, top, {"font", "scenes"});
    if (root.contains("font")) table.font_ = reader.text(root["font"], top.key("font"));
    const JsonPlace scenesAt = top.key("scenes");
    const Json& scenes = reader.object(reader.member(root, top, "scenes"), scenesAt, "an object of scenes");
    for (const auto& [scene, labels] : scenes.items()) {
        const JsonPlace sceneAt = scenesAt.key(scene);
        reader.object(labels, sceneAt, "an object of labels by object name");
        Labels& out = table.scenes_[scene];
        for (const auto& [key, label] : labels.items()) out[key] = readLabel(reader, label, sceneAt.key(key));
    }
    return table;
}

const LabelTable::Labels* LabelTable::scene(std::string_view name) const {
    const auto it = scenes_.find(name);
    return it == scenes_.end() ? nullptr : &it->second;
}

}  // namespace engine
