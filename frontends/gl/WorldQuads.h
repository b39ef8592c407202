#pragma once

#include <glm/glm.hpp>

#include "frontends/gl/QuadBatch.h"
#include "frontends/gl/SpriteTextureCache.h"
#include "frontends/gl/TextCache.h"

namespace engine {
class SpriteRenderer;
class TextLabel;
class ParticleSystem;
}  // namespace engine

namespace desktop {

// The camera as the quads of the world need it: its axes (particles face it) and how many
// screen pixels one world unit covers (texts are rasterised at the size they are seen).
struct ViewFacing {
    glm::vec3 right{1.0f, 0.0f, 0.0f};
    glm::vec3 up{0.0f, 1.0f, 0.0f};
    float pixelsPerUnit = 72.0f;
};

// Builds the quads of world-space sprites, 3D text labels and particles into a quad batch.
class WorldQuads {
  public:
    static void AddSprite(QuadBatch& batch, const engine::SpriteRenderer& sprite,
                          SpriteTextureCache& textures);
    static void AddLabel(QuadBatch& batch, const engine::TextLabel& label, TextCache& texts,
                         const ViewFacing& view);
    static void AddParticles(QuadBatch& batch, const engine::ParticleSystem& system,
                             GLuint whiteTexture, const ViewFacing& view);
};

}  // namespace desktop
