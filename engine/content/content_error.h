// A content problem: the file, the JSON path inside it and what is wrong,
// as one message ("content/scenes/Home.json: /objects/0/components/0:
// unknown component class \"Syoka\"").
#pragma once

#include <stdexcept>
#include <string>

namespace engine {

class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string place, std::string problem)
        : std::runtime_error(file + ": " + (place.empty() ? "/" : place) + ": " + problem),
          file_(std::move(file)), place_(std::move(place)), problem_(std::move(problem)) {}

    const std::string& file() const { return file_; }
    const std::string& place() const { return place_; }
    const std::string& problem() const { return problem_; }

private:
    std::string file_;
    std::string place_;
    std::string problem_;
};

}  // namespace engine
