// The one place the OpenGL ES 3.0 headers come in.
#pragma once

#include <GLES3/gl3.h>
