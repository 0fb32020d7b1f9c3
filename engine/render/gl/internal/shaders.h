// The renderer's GLSL ES 3.0 shaders, kept as strings so the program needs
// no files at run time: the lit scene (the sky and blob shadows too) and
// the UI (shapes by signed distance, and glyphs from the text atlas).
#pragma once

#define PAWDO_INTERNAL_OF render_gl
#include "engine/internal_only.h"

namespace engine::shaders {

extern const char* const kSceneVertex;
extern const char* const kSceneFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace engine::shaders
