#include "engine/render/gl/internal/gl_stream.h"

namespace engine {

GlStream::GlStream(std::size_t stride, std::initializer_list<VertexAttribute> attributes) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    for (const VertexAttribute& a : attributes) {
        glEnableVertexAttribArray(a.location);
        glVertexAttribPointer(a.location, a.components, a.type, a.normalised ? GL_TRUE : GL_FALSE,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(a.offset));
    }
    glBindVertexArray(0);
}

GlStream::~GlStream() {
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
}

// A fresh store when it must grow, with an eighth to spare so a scene
// whose batch varies a little from frame to frame does not grow it each
// frame; otherwise overwrite in place.
void GlStream::upload(GLenum target, GLuint buffer, std::size_t& capacity, const void* data, std::size_t bytes) {
    glBindBuffer(target, buffer);
    if (bytes > capacity) {
        capacity = bytes + bytes / 8;
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

int GlStream::drawRaw(const void* data, std::size_t bytes, std::size_t count) {
    if (count == 0) return 0;
    glBindVertexArray(vao_);
    upload(GL_ARRAY_BUFFER, buffer_, capacity_, data, bytes);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
    glBindVertexArray(0);
    drawnCount_ = count;
    drawnIndexed_ = false;
    return 1;
}

// The index buffer is bound while the vertex array is, so the array keeps it.
int GlStream::drawIndexedRaw(const void* vertices, std::size_t bytes, const std::uint32_t* indices, std::size_t count) {
    if (count == 0) return 0;
    glBindVertexArray(vao_);
    upload(GL_ARRAY_BUFFER, buffer_, capacity_, vertices, bytes);
    upload(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, indexCapacity_, indices, count * sizeof(std::uint32_t));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    drawnCount_ = count;
    drawnIndexed_ = true;
    return 1;
}

int GlStream::drawAgain() {
    if (drawnCount_ == 0) return 0;
    glBindVertexArray(vao_);
    if (drawnIndexed_) glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(drawnCount_), GL_UNSIGNED_INT, nullptr);
    else glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(drawnCount_));
    glBindVertexArray(0);
    return 1;
}

}  // namespace engine
