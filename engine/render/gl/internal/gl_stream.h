// A vertex array whose buffer is refilled every frame: the batches are
// built anew on the CPU each frame and drawn with one call each.
#pragma once

#include "engine/internal_only.h"

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/render/gl/internal/gl_api.h"

namespace engine {

struct VertexAttribute {
    GLuint location;
    GLint components;
    GLenum type;
    bool normalised;
    std::size_t offset;
};

class GlStream {
public:
    GlStream(std::size_t stride, std::initializer_list<VertexAttribute> attributes);
    ~GlStream();
    GlStream(const GlStream&) = delete;
    GlStream& operator=(const GlStream&) = delete;

    // Uploads `count` vertices and draws them as triangles; nothing for none.
    // Returns the number of draw calls made (0 or 1).
    template <class Vertex>
    int draw(const std::vector<Vertex>& vertices) {
        return drawRaw(vertices.data(), vertices.size() * sizeof(Vertex), vertices.size());
    }
    // The same for `count` vertices from `first` on.
    template <class Vertex>
    int draw(const std::vector<Vertex>& vertices, std::size_t first, std::size_t count) {
        return drawRaw(vertices.data() + first, count * sizeof(Vertex), count);
    }

    // Draws the vertices of the last draw again (another pass over them).
    int drawAgain();

private:
    int drawRaw(const void* data, std::size_t bytes, std::size_t count);

    GLuint vao_ = 0;
    GLuint buffer_ = 0;
    std::size_t capacity_ = 0;
    std::size_t drawnCount_ = 0;
};

}  // namespace engine
