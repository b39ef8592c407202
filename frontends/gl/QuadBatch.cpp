// QuadBatch: collects quads that share a texture and draws them in one call.

#include "frontends/gl/QuadBatch.h"

#include <algorithm>
#include <cstdint>

namespace desktop {

QuadBatch::QuadBatch() {
    buffers_.Bind();
    for (GLuint index = 0; index < 5; ++index)
        glEnableVertexAttribArray(index);
    PointAttributesAt(0);
    glBindVertexArray(0);
}

// The attributes read the quads that start `base` bytes into the vertex buffer, so the indices
// can always count from the first corner.
void QuadBatch::PointAttributesAt(std::size_t base) {
    constexpr auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
    const auto attribute = [base](GLuint index, GLint size, std::size_t offset) {
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + offset));
    };
    attribute(0, 3, offsetof(QuadVertex, position));
    attribute(1, 2, offsetof(QuadVertex, uv));
    attribute(2, 2, offsetof(QuadVertex, local));
    attribute(3, 4, offsetof(QuadVertex, color));
    attribute(4, 4, offsetof(QuadVertex, shape));
}

void QuadBatch::BeginFrame() {
    streamed_ = 0;
    if (vertexCapacity_ == 0)
        return;
    // A fresh store for the frame: the draws of the last one may still read the old one.
    glBindBuffer(GL_ARRAY_BUFFER, buffers_.vertexBuffer());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_ * sizeof(QuadVertex)),
                 nullptr, GL_STREAM_DRAW);
}

void QuadBatch::Add(GLuint texture, const QuadVertex (&corners)[4]) {
    if (!vertices_.empty() && texture != texture_)
        Flush();
    texture_ = texture;
    vertices_.insert(vertices_.end(), std::begin(corners), std::end(corners));
}

void QuadBatch::EnsureIndices(std::size_t quads) {
    if (quads <= indexQuads_)
        return;
    indexQuads_ = std::max<std::size_t>(quads, indexQuads_ * 2);
    std::vector<std::uint32_t> indices;
    indices.reserve(indexQuads_ * 6);
    for (std::uint32_t q = 0; q < indexQuads_; ++q) {
        const std::uint32_t b = q * 4;
        indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
}

void QuadBatch::Flush() {
    if (vertices_.empty())
        return;
    glBindVertexArray(buffers_.vao());
    glBindBuffer(GL_ARRAY_BUFFER, buffers_.vertexBuffer());
    const auto bytes = static_cast<GLsizeiptr>(vertices_.size() * sizeof(QuadVertex));
    // Each flush of a frame writes behind the last one: writing over quads that a draw of the
    // same frame still has to read makes a software renderer stop and finish that draw first.
    if (streamed_ + vertices_.size() > vertexCapacity_) {
        vertexCapacity_ = std::max(vertexCapacity_ * 2, (streamed_ + vertices_.size()) * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_ * sizeof(QuadVertex)),
                     nullptr, GL_STREAM_DRAW);
        streamed_ = 0;
    }
    const std::size_t base = streamed_ * sizeof(QuadVertex);
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(base), bytes, vertices_.data());
    PointAttributesAt(base);
    streamed_ += vertices_.size();
    EnsureIndices(vertices_.size() / 4);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_INT,
                   nullptr);
    vertices_.clear();
    ++drawCalls_;
}

}  // namespace desktop
