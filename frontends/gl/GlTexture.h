#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "frontends/gl/GlApi.h"

namespace desktop {

// An RGBA texture, row 0 at the bottom, filtered linearly and clamped at the edges.
class GlTexture {
  public:
    GlTexture(int width, int height, const std::uint8_t* rgba);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    GLuint id() const { return id_; }
    glm::ivec2 size() const { return size_; }

  private:
    GLuint id_ = 0;
    glm::ivec2 size_{0};
};

}  // namespace desktop
