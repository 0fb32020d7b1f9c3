// The one place the OpenGL ES 3.0 headers come in.
#pragma once

#define PAWDO_INTERNAL_OF render_gl
#include "engine/internal_only.h"

#include <GLES3/gl3.h>
