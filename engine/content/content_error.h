// A content problem: what kind of problem it is, the file, the JSON path
// inside it and what is wrong, as one message ("content/scenes/Home.json:
// /objects/0/components/0: unknown component class \"Syoka\""). Programs
// show the message; code and tests that need to tell problems apart ask
// the kind, so a reworded message changes nothing they decide.
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

enum class ContentErrorKind {
    Invalid,            // a rule of the file's format broken (the message says which)
    Unreadable,         // the file cannot be read
    NotJson,            // the text is not JSON
    TooDeep,            // lists and objects, or placed objects, nest too deeply
    BadNumber,          // a number beyond what its value can hold
    WrongType,          // a value of the wrong type (a text where a number goes)
    MissingKey,         // a key the reader needs is not there
    UnknownKey,         // a key the reader does not know (a misspelt field or setting)
    UnknownClass,       // a component class nobody registered
    UnknownOperation,   // an operation a bound call names that its class does not have
    BadValue,           // a value of the right type that its field refuses (an unknown shape)
    BadName,            // a name that cannot name a content file ("../Home")
    MissingScene,       // a scene asked for by name that is not there
    MissingTemplate,    // a template placed by name that is not there
    MissingController,  // an animator controller named that is not there
    MissingSound,       // a sound definition named that is not there
    Duplicate,          // a second entry of a name that must be unique (two parameters "b")
    PlacesItself,       // a template that places itself, directly or through others
    DanglingReference,  // a reference to what the file does not hold (an object, a state, a parameter)
};

class ContentError : public std::runtime_error {
public:
    ContentError(ContentErrorKind kind, std::string file, std::string place, std::string problem)
        : std::runtime_error(file + ": " + (place.empty() ? "/" : place) + ": " + problem),
          kind_(kind), file_(std::move(file)), place_(std::move(place)), problem_(std::move(problem)) {}
    // A problem of no more particular kind (ContentErrorKind::Invalid).
    ContentError(std::string file, std::string place, std::string problem)
        : ContentError(ContentErrorKind::Invalid, std::move(file), std::move(place), std::move(problem)) {}

    ContentErrorKind kind() const { return kind_; }
    const std::string& file() const { return file_; }
    const std::string& place() const { return place_; }
    const std::string& problem() const { return problem_; }

private:
    ContentErrorKind kind_;
    std::string file_;
    std::string place_;
    std::string problem_;
};

}  // namespace engine
