// Inside of the content library: JSON text to checked defs.
#pragma once

#define PAWDO_INTERNAL_OF content
#include "engine/internal_only.h"

#include <string>

#include "engine/content/object_def.h"

namespace engine {

class ContentLibrary;

enum class FileKind { Scene, Template };

// Parses one file. Templates it places are fetched from `library`.
ContentFile parseContentFile(const std::string& path, const std::string& name, FileKind kind,
                             ContentLibrary& library);

}  // namespace engine
