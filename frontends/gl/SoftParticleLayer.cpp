// SoftParticleLayer: a quarter-resolution layer for big, soft particles (the cloud cover).

#include "frontends/gl/SoftParticleLayer.h"

#include <algorithm>
#include <stdexcept>

#include "frontends/gl/ShaderSources.h"

namespace desktop {

// Draws particles into a small offscreen texture and then blends that texture over the full frame.
// Begin sizes and clears the layer, the caller draws its particles, and Composite lays the result
// over the target framebuffer. Both should get the same frame size, since Composite relies on the
// size_ that Begin stored.
SoftParticleLayer::SoftParticleLayer()
    : shader_("layer", shaders::kLayerVertex, shaders::kLayerFragment) {
    glGenFramebuffers(1, &framebuffer_);
    glGenTextures(1, &texture_);
    // The full-screen triangle is made in the vertex shader; the core profile still wants a
    // vertex array bound.
    glGenVertexArrays(1, &vao_);
}

SoftParticleLayer::~SoftParticleLayer() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteTextures(1, &texture_);
    glDeleteFramebuffers(1, &framebuffer_);
}

// Gives the same texture name new storage, discards the old pixels and leaves the layer's
// framebuffer bound. Throws if the driver rejects the attachment.
void SoftParticleLayer::Resize(glm::ivec2 size) {
    size_ = size;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("soft particle layer frame buffer is incomplete");
}

void SoftParticleLayer::Begin(glm::ivec2 frameSize) {
    // Divides rounding up, so a partly covered block still gets a pixel: a width of 1921 gives
    // (1921 + 3) / 4 = 481. The minimum of 1 keeps a zero-sized frame from asking for an empty
    // texture.
    const glm::ivec2 size = glm::max(glm::ivec2(1), (frameSize + kDivisor - 1) / kDivisor);
    if (size != size_)
        Resize(size);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.x, size_.y);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void SoftParticleLayer::Composite(GLuint framebuffer, glm::ivec2 frameSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, frameSize.x, frameSize.y);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // The layer's colours are already multiplied by alpha, so the source factor is one;
    // multiplying again would darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    shader_.Use();
    shader_.Set("uLayer", 0);
    shader_.Set("uScale", glm::vec2(frameSize) / glm::vec2(size_ * kDivisor));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace desktop
