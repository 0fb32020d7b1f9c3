#include "engine/content/internal/content_parser.h"

#include <algorithm>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/content/content.h"
#include "engine/content/json_reading.h"

namespace engine {

namespace {

// Reads through JsonReader, which names the file and the JSON path of every problem.
class Parser : private JsonReader {
public:
    Parser(std::string path, FileKind kind, ContentLibrary& library)
        : JsonReader(std::move(path)), kind_(kind), library_(library) {}

    ContentFile parse(const std::string& name, const Json& root) {
        ContentFile file;
        file.name = name;
        file.path = path();
        if (!root.is_object()) fail(ContentErrorKind::WrongType, "", "the file must hold a JSON object");
        if (kind_ == FileKind::Scene) {
            checkKeys(root, "", {"objects"});
            const Json& objects = member(root, "", "objects");
            const JsonPlace top;
            const JsonPlace objectsPlace = top.key("objects");
            if (!objects.is_array()) fail(ContentErrorKind::WrongType, objectsPlace, "needs a list of objects");
            for (std::size_t i = 0; i < objects.size(); ++i)
                file.roots.push_back(parseObject(objects[i], objectsPlace.index(i), 1));
        } else {
            checkKeys(root, "", {"object"});
            const JsonPlace top;
            file.roots.push_back(parseObject(member(root, "", "object"), top.key("object"), 1));
        }
        checkReferences(file);
        return file;
    }

private:
    Vec3 vec3(const Json& j, const JsonPlace& place) const {
        auto v = numbers(j, place, 3, 3, describe(FieldKind::Vector3));
        return {v[0], v[1], v[2]};
    }

    ObjectPath reference(const Json& j, const JsonPlace& place) const {
        if (j.is_null()) return {"", true};
        if (!j.is_object() || !j.contains("ref") || j.size() != 1)
            fail(ContentErrorKind::WrongType, place, std::string("needs ") + describe(FieldKind::Reference) + ", got " +
                                                         jsonTypeName(j));
        return {text(j["ref"], place.key("ref")), false};
    }

    CallDef call(const Json& j, const JsonPlace& place) const {
        object(j, place, "a call object");
        checkKeys(j, place, {"object", "class", "operation", "arg"});
        CallDef def;
        def.object = {text(member(j, place, "object"), place.key("object")), false};
        const std::string className = text(member(j, place, "class"), place.key("class"));
        def.cls = library_.registry().find(className);
        if (!def.cls)
            fail(ContentErrorKind::UnknownClass, place.key("class"), "unknown component class \"" + className + "\"");
        const std::string opName = text(member(j, place, "operation"), place.key("operation"));
        def.operation = def.cls->operation(opName);
        if (!def.operation)
            fail(ContentErrorKind::UnknownOperation, place.key("operation"),
                 "unknown operation \"" + opName + "\" of class \"" + className + "\"");
        if (j.contains("arg")) {
            if (!def.operation->takesInt)
                fail(ContentErrorKind::UnknownKey, place.key("arg"), "operation \"" + opName + "\" takes no argument");
            def.arg = integer(j["arg"], place.key("arg"));
        } else if (def.operation->takesInt) {
            fail(ContentErrorKind::MissingKey, place, "operation \"" + opName + "\" needs an integer \"arg\"");
        }
        return def;
    }

    // A value that is not a list fails with the description of the whole kind, while a bad element
    // fails at its own place, such as ".../2" for the third.
    template <class T, class ParseOne>
    std::vector<T> listOf(const Json& j, const JsonPlace& place, FieldKind kind, ParseOne parseOne) const {
        list(j, place, describe(kind));
        std::vector<T> values;
        for (std::size_t i = 0; i < j.size(); ++i) values.push_back(parseOne(j[i], place.index(i)));
        return values;
    }

    FieldValue fieldValue(FieldKind kind, const Json& j, const JsonPlace& place) const {
        switch (kind) {
            case FieldKind::Int: return integer(j, place);
            case FieldKind::Float: return number(j, place);
            case FieldKind::Bool: return boolean(j, place);
            case FieldKind::Text: return text(j, place);
            case FieldKind::Vector2: {
                auto v = numbers(j, place, 2, 2, describe(kind));
                return Vec2(v[0], v[1]);
            }
            case FieldKind::Vector3: return vec3(j, place);
            case FieldKind::Colour: {
                auto v = numbers(j, place, 3, 4, describe(kind));
                return Colour{v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f};
            }
            case FieldKind::Reference: return reference(j, place);
            case FieldKind::IntList:
                return listOf<std::int32_t>(j, place, kind, [this](const Json& e, const JsonPlace& p) { return integer(e, p); });
            case FieldKind::FloatList:
                return listOf<float>(j, place, kind, [this](const Json& e, const JsonPlace& p) { return number(e, p); });
            case FieldKind::TextList:
                return listOf<std::string>(j, place, kind, [this](const Json& e, const JsonPlace& p) { return text(e, p); });
            case FieldKind::Vec3List:
                return listOf<Vec3>(j, place, kind, [this](const Json& e, const JsonPlace& p) { return vec3(e, p); });
            case FieldKind::ReferenceList:
                return listOf<ObjectPath>(j, place, kind, [this](const Json& e, const JsonPlace& p) { return reference(e, p); });
            case FieldKind::Calls:
                return listOf<CallDef>(j, place, kind, [this](const Json& e, const JsonPlace& p) { return call(e, p); });
        }
        fail(ContentErrorKind::WrongType, place, std::string("needs ") + describe(kind) + ", got " + jsonTypeName(j));
    }

    ComponentDef parseComponent(const Json& j, const JsonPlace& place) const {
        object(j, place, "a component object");
        const std::string className = text(member(j, place, "class"), place.key("class"));
        ComponentDef def;
        def.place = place.text();
        def.cls = library_.registry().find(className);
        if (!def.cls)
            fail(ContentErrorKind::UnknownClass, place.key("class"), "unknown component class \"" + className + "\"");
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (it.key() == "class") continue;
            const JsonPlace fieldPlace = place.key(it.key());
            const FieldInfo* field = def.cls->field(it.key());
            if (!field)
                fail(ContentErrorKind::UnknownKey, fieldPlace,
                     "unknown field \"" + it.key() + "\" of class \"" + className + "\"");
            FieldValue value = fieldValue(field->kind, it.value(), fieldPlace);
            if (field->check)
                if (const std::string problem = field->check(value); !problem.empty())
                    fail(ContentErrorKind::BadValue, fieldPlace, problem);
            def.fields.push_back({field, std::move(value), fieldPlace.text()});
        }
        return def;
    }

    // An absent key leaves what `def` already holds: the defaults for a plain object, the template
    // root's own values for a placed one. A value that is present replaces the old one and is not
    // added to it.
    void parseTransform(const Json& j, const JsonPlace& place, ObjectDef& def) const {
        if (j.contains("position")) def.position = vec3(j["position"], place.key("position"));
        if (j.contains("rotation")) def.rotation = eulerDegrees(vec3(j["rotation"], place.key("rotation")));
        if (j.contains("scale")) def.scale = vec3(j["scale"], place.key("scale"));
    }

    // `depth` is the level of the object placed here (1 at the top of the file).
    ObjectDef placedTemplate(const Json& j, const JsonPlace& place, int depth) const {
        checkKeys(j, place, {"template", "name", "tag", "shown", "position", "rotation", "scale"});
        const JsonPlace templatePlace = place.key("template");
        const std::string templateName = text(j["template"], templatePlace);
        if (!library_.hasTemplate(templateName))
            fail(ContentErrorKind::MissingTemplate, templatePlace, "missing template \"" + templateName + "\"");
        // A template that places itself, directly or through others, would build a tree without end.
        if (library_.isLoadingTemplate(templateName))
            fail(ContentErrorKind::PlacesItself, templatePlace, "template \"" + templateName + "\" places itself");
        ObjectDef def = library_.templateFile(templateName).roots.front();
        if (depth - 1 + def.height > kMaxObjectDepth)
            fail(ContentErrorKind::TooDeep, templatePlace,
                 "template \"" + templateName + "\" placed here nests objects deeper than " +
                     std::to_string(kMaxObjectDepth) + " levels");
        def.referenceRoot = true;
        return def;
    }

    ObjectDef parseObject(const Json& j, const JsonPlace& place, int depth) const {
        object(j, place, "an object");
        if (depth > kMaxObjectDepth)
            fail(ContentErrorKind::TooDeep, place,
                 "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
        ObjectDef def;
        if (j.contains("template")) {
            def = placedTemplate(j, place, depth);
        } else {
            checkKeys(j, place, {"name", "tag", "shown", "position", "rotation", "scale", "components", "children"});
            def.name = text(member(j, place, "name"), place.key("name"));
            def.file = path();
        }
        if (j.contains("name")) def.name = text(j["name"], place.key("name"));
        if (j.contains("tag")) def.tag = text(j["tag"], place.key("tag"));
        if (j.contains("shown")) def.shown = boolean(j["shown"], place.key("shown"));
        parseTransform(j, place, def);
        if (j.contains("components")) {
            const JsonPlace componentsPlace = place.key("components");
            const Json& components = list(j["components"], componentsPlace, "a list of components");
            for (std::size_t i = 0; i < components.size(); ++i)
                def.components.push_back(parseComponent(components[i], componentsPlace.index(i)));
        }
        if (j.contains("children")) {
            const JsonPlace childrenPlace = place.key("children");
            const Json& children = list(j["children"], childrenPlace, "a list of objects");
            for (std::size_t i = 0; i < children.size(); ++i) {
                def.children.push_back(parseObject(children[i], childrenPlace.index(i), depth + 1));
                def.height = std::max(def.height, def.children.back().height + 1);
            }
        }
        return def;
    }

    // Every reference written in this file must name an object of this file.
    void checkReferences(const ContentFile& file) const {
        for (const ObjectDef& root : file.roots) checkReferencesIn(root, file);
    }

    // Stopping at a placed template matters because its paths start at its own root and would be
    // looked up from the wrong object here.
    void checkReferencesIn(const ObjectDef& def, const ContentFile& file) const {
        if (def.referenceRoot) return;  // checked when its template was parsed
        for (const ComponentDef& component : def.components)
            for (const FieldDef& field : component.fields) checkField(field, file);
        for (const ObjectDef& child : def.children) checkReferencesIn(child, file);
    }

    void checkPath(const ObjectPath& path, const std::string& place, const ContentFile& file) const {
        if (path.none) return;
        if (!findDef(file, path.path))
            fail(ContentErrorKind::DanglingReference, place,
                 "dangling reference \"" + path.path + "\": no such object in this file");
    }

    // Looks into the three kinds of value that can name objects; the others pass through
    // untouched. The places are put together as listOf() and call() made them, so the third call's
    // object is reported at ".../2/object".
    void checkField(const FieldDef& field, const ContentFile& file) const {
        if (auto* path = std::get_if<ObjectPath>(&field.value)) checkPath(*path, field.place, file);
        if (auto* paths = std::get_if<std::vector<ObjectPath>>(&field.value))
            for (std::size_t i = 0; i < paths->size(); ++i) checkPath((*paths)[i], field.place + "/" + std::to_string(i), file);
        if (auto* calls = std::get_if<std::vector<CallDef>>(&field.value))
            for (std::size_t i = 0; i < calls->size(); ++i)
                checkPath((*calls)[i].object, field.place + "/" + std::to_string(i) + "/object", file);
    }

    // Follows the names down the tree, taking the first sibling that matches at each level. Empty
    // parts are dropped, so "A//B" is the same as "A/B". The path may lead into a placed template,
    // as its objects are ordinary children in the def.
    const ObjectDef* findDef(const ContentFile& file, const std::string& path) const {
        std::vector<std::string> names;
        std::stringstream stream(path);
        for (std::string part; std::getline(stream, part, '/');)
            if (!part.empty()) names.push_back(part);
        const std::vector<ObjectDef>* level = &file.roots;
        const ObjectDef* found = nullptr;
        // A template path starts below the root and leaves the root's name out, so "" finds the
        // root itself. A scene has no single root, so there an empty path finds nothing.
        if (kind_ == FileKind::Template) {
            found = &file.roots.front();
            level = &found->children;
        } else if (names.empty()) {
            return nullptr;
        }
        for (const std::string& name : names) {
            found = nullptr;
            for (const ObjectDef& candidate : *level)
                if (candidate.name == name) { found = &candidate; break; }
            if (!found) return nullptr;
            level = &found->children;
        }
        return found;
    }

    // Decides the shape expected at the top of the file and where reference paths start.
    FileKind kind_;
    // Not const, since the const parse methods load further templates through it.
    ContentLibrary& library_;
};

}  // namespace

// Each file gets a Parser of its own, so a nested template reports errors under its own path.
ContentFile parseContentFile(const std::string& path, const std::string& name, FileKind kind, ContentLibrary& library) {
    return Parser(path, kind, library).parse(name, readJsonFile(path));
}

}  // namespace engine
