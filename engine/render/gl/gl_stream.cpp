#include "engine/render/gl/internal/gl_stream.h"

namespace engine {

GlStream::GlStream(std::size_t stride, std::initializer_list<VertexAttribute> attributes) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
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
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
}

int GlStream::drawRaw(const void* data, std::size_t bytes, std::size_t count) {
    if (count == 0) return 0;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // A fresh store when it must grow, with an eighth to spare so a scene
    // whose batch varies a little from frame to frame does not grow it each
    // frame; otherwise overwrite in place.
    if (bytes > capacity_) {
        capacity_ = bytes + bytes / 8;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
    glBindVertexArray(0);
    drawnCount_ = count;
    return 1;
}

int GlStream::drawAgain() {
    if (drawnCount_ == 0) return 0;
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(drawnCount_));
    glBindVertexArray(0);
    return 1;
}

}  // namespace engine
