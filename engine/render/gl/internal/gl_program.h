// A linked shader program from vertex and fragment source, with uniform
// locations looked up by name. Compile and link errors throw GlError with
// the driver's log, so a broken shader names itself.
#pragma once

#include "engine/internal_only.h"

#include <stdexcept>
#include <string>

#include "engine/render/gl/gl_renderer.h"
#include "engine/render/gl/internal/gl_api.h"

namespace engine {

class GlProgram {
public:
    GlProgram(const std::string& name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void use() const { glUseProgram(program_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }

private:
    GLuint program_ = 0;
};

}  // namespace engine
