// A vertex array whose buffers are refilled every frame: the batches are
// built anew on the CPU each frame and drawn with one call each, as plain
// triangle lists or by index.
#pragma once

#define PAWDO_INTERNAL_OF render_gl
#include "engine/internal_only.h"

#include <cstddef>
#include <cstdint>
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

    // Uploads the corners and indices and draws the triangles they make.
    template <class Batch>
    int drawIndexed(const Batch& batch) {
        return drawIndexedRaw(batch.vertices.data(), batch.vertices.size() * sizeof(batch.vertices[0]),
                              batch.indices.data(), batch.indices.size());
    }

    // Draws the triangles of the last draw again (another pass over them).
    int drawAgain();

private:
    int drawRaw(const void* data, std::size_t bytes, std::size_t count);
    int drawIndexedRaw(const void* vertices, std::size_t bytes, const std::uint32_t* indices, std::size_t count);
    void upload(GLenum target, GLuint buffer, std::size_t& capacity, const void* data, std::size_t bytes);

    GLuint vao_ = 0;
    GLuint buffer_ = 0;
    GLuint indexBuffer_ = 0;
    std::size_t capacity_ = 0;
    std::size_t indexCapacity_ = 0;
    std::size_t drawnCount_ = 0;
    bool drawnIndexed_ = false;
};

}  // namespace engine
