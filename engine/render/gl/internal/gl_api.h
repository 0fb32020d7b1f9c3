// The one place the OpenGL ES 3.0 headers come in.
#pragma once

#include "engine/internal_only.h"

#include <GLES3/gl3.h>
