// A fresh directory under the system's temporary one, removed with the
// object: the save of a stage check, a replay or a stage preview.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace sim {

class ScratchDir {
public:
    explicit ScratchDir(const std::string& prefix = "pawdo") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a directory under " + pattern);
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;  // a leftover temporary directory harms nothing
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace sim
