#pragma once

#include <glm/glm.hpp>

#include "frontends/gl/GlApi.h"
#include "frontends/gl/ShaderProgram.h"

namespace desktop {

// A quarter-resolution layer for big, soft particles (the cloud cover). Blurry discs look the
// same at a quarter of the pixels, and a screen full of overlapping clouds costs a software
// renderer sixteen times fewer blended fragments this way. The layer collects premultiplied
// colour over a transparent clear and is laid over the frame in one full-screen pass.
class SoftParticleLayer {
  public:
    static constexpr int kDivisor = 4;

    SoftParticleLayer();
    ~SoftParticleLayer();
    SoftParticleLayer(const SoftParticleLayer&) = delete;
    SoftParticleLayer& operator=(const SoftParticleLayer&) = delete;

    // Switches drawing to the cleared layer for a frame of `frameSize` pixels.
    void Begin(glm::ivec2 frameSize);
    // Back to `framebuffer`, then blends the layer over it. Leaves depth testing off.
    void Composite(GLuint framebuffer, glm::ivec2 frameSize);

  private:
    void Resize(glm::ivec2 size);

    ShaderProgram shader_;
    GLuint framebuffer_ = 0;
    GLuint texture_ = 0;
    GLuint vao_ = 0;
    glm::ivec2 size_{0};
};

}  // namespace desktop
