// A linked shader program from vertex and fragment source, with uniform
// locations looked up by name. Compile and link errors throw GlError with
// the driver's log, so a broken shader names itself. The locations are
// read once, after linking: asking the GL for one waits until a threaded
// driver has done everything queued before it.
#pragma once

#define PAWDO_INTERNAL_OF render_gl
#include "engine/internal_only.h"

#include <stdexcept>
#include <string>
#include <vector>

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
    // -1 for a name the program does not use, as the GL answers.
    GLint uniform(const char* name) const;

private:
    struct Uniform {
        std::string name;
        GLint location;
    };

    GLuint program_ = 0;
    std::vector<Uniform> uniforms_;
};

}  // namespace engine
