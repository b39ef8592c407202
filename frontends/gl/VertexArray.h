#pragma once

#include "frontends/gl/GlApi.h"

namespace desktop {

// A vertex array with its vertex and index buffers, made together and deleted together.
class VertexArray {
  public:
    VertexArray();
    ~VertexArray();
    VertexArray(const VertexArray&) = delete;
    VertexArray& operator=(const VertexArray&) = delete;

    // Binds the array and both buffers.
    void Bind() const;

    GLuint vao() const { return vao_; }
    GLuint vertexBuffer() const { return vertexBuffer_; }
    GLuint indexBuffer() const { return indexBuffer_; }

  private:
    GLuint vao_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
};

}  // namespace desktop
