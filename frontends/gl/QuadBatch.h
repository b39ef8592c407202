#pragma once

#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "frontends/gl/GlApi.h"
#include "frontends/gl/VertexArray.h"

namespace desktop {

// One corner of a quad: position, texture coordinate, the shape coordinate (-1 .. 1 across a
// particle, pixels from the centre of a rounded rectangle), colour and the shape
// (half width, half height, corner radius, kind).
struct QuadVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec2 local;
    glm::vec4 color;
    glm::vec4 shape;
};

enum class QuadShape { Textured = 0, SoftDisc = 1, RoundedRect = 2 };

// Collects quads that share a texture and draws them in one call: sprites, texts, particles
// and the screen layer all go through here.
class QuadBatch {
  public:
    QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    // Called once before a frame's first quad.
    void BeginFrame();
    // Corners in order: bottom left, bottom right, top right, top left.
    void Add(GLuint texture, const QuadVertex (&corners)[4]);
    // Draws what was collected.
    void Flush();
    // Draw calls made since the last call.
    int TakeDrawCalls() { return std::exchange(drawCalls_, 0); }
    bool empty() const { return vertices_.empty(); }

  private:
    void EnsureIndices(std::size_t quads);
    void PointAttributesAt(std::size_t base);

    VertexArray buffers_;
    std::size_t indexQuads_ = 0;
    std::size_t vertexCapacity_ = 0;
    std::size_t streamed_ = 0;  // vertices written so far this frame
    GLuint texture_ = 0;
    std::vector<QuadVertex> vertices_;
    int drawCalls_ = 0;
};

}  // namespace desktop
