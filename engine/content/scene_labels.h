// Scene labels: the words of the texts placed in scenes, kept apart from the
// scenes in one table per language (content/text/<language>.json), so a
// translator fills one file. A table names, scene by scene, texts by their
// object's name (or the end of its path, "BallButton/BallT", where a name
// is used twice) and gives each its words and optionally its size; a
// table's "font", when set, is given to every text it labels.
//
//   {"font": "Arial.ttf",
//    "scenes": {"Home": {"SettingsTitle": {"text": "設定", "size": 90}}}}
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

struct SceneLabel {
    std::string text;
    std::int32_t fontSize = 0;  // 0: the size the scene placed
};

class LabelTable {
public:
    using Labels = std::map<std::string, SceneLabel, std::less<>>;  // by object name or path end
    using Scenes = std::map<std::string, Labels, std::less<>>;

    // An absent file is an empty table; a broken one a ContentError naming the file and place.
    static LabelTable read(const std::filesystem::path& file);

    const std::string& font() const { return font_; }
    const Scenes& scenes() const { return scenes_; }
    // The labels of one scene, or nullptr when the table labels nothing there.
    const Labels* scene(std::string_view name) const;

private:
    std::string font_;
    Scenes scenes_;
};

// Whether a key names an object: its names, read from the last, are the
// object's name and those of its parents in turn ("BallButton/BallT" names
// a "BallT" under a "BallButton"). Serves scene objects and parsed defs alike.
template <class Object, class NameOf, class ParentOf>
bool labelKeyNames(std::string_view key, const Object* object, NameOf nameOf, ParentOf parentOf) {
    while (!key.empty()) {
        if (!object) return false;
        const std::size_t slash = key.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? key : key.substr(slash + 1);
        if (nameOf(*object) != last) return false;
        key = slash == std::string_view::npos ? std::string_view{} : key.substr(0, slash);
        object = parentOf(*object);
    }
    return true;
}

}  // namespace engine
