#pragma once

#include <glm/glm.hpp>

#include "frontends/gl/GlApi.h"

namespace desktop {

// A depth texture seen from the sun, compared in the lit shader (hardware depth compare, so a
// linear filter gives soft edges).
class ShadowMap {
  public:
    explicit ShadowMap(int size);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    // Binds the depth target and clears it; End goes back to `framebuffer`.
    void Begin();
    void End(GLuint framebuffer, glm::ivec2 viewport);
    GLuint texture() const { return texture_; }
    float texelSize() const { return 1.0f / static_cast<float>(size_); }

  private:
    int size_;
    GLuint framebuffer_ = 0;
    GLuint texture_ = 0;
};

}  // namespace desktop
