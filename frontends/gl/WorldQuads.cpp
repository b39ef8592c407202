// WorldQuads: builds the quads of world-space sprites.

#include "frontends/gl/WorldQuads.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace desktop {
namespace {

// Turns sprites, labels and particles into world-space quads and appends them to a batch with the
// texture each needs. Sprites and labels lie in their object's own x-y plane, while particles are
// spread along the camera's axes to face it. The corner tables here run counter-clockwise from the
// lower left, and quad corners must follow that order to match their texture coordinates.
const glm::vec2 kCornerUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
const glm::vec2 kCornerLocal[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};

// A quad in an object's x-y plane from `lo` to `hi` (local units).
void AddPlanarQuad(QuadBatch& batch, GLuint texture, const glm::mat4& model, glm::vec2 lo,
                   glm::vec2 hi, const glm::vec4& color) {
    const glm::vec2 corners[4] = {{lo.x, lo.y}, {hi.x, lo.y}, {hi.x, hi.y}, {lo.x, hi.y}};
    QuadVertex quad[4];
    for (int i = 0; i < 4; ++i)
        quad[i] = {glm::vec3(model * glm::vec4(corners[i], 0.0f, 1.0f)), kCornerUv[i],
                   kCornerLocal[i], color, glm::vec4(0.0f)};
    batch.Add(texture, quad);
}

// Particles fade in quickly, hold, and fade out over the last part of their life.
float LifeAlpha(float t) {
    // Rises linearly from 0 to 1 over the first 8% of life.
    const float in = std::clamp(t / 0.08f, 0.0f, 1.0f);
    // Stays at 1 until t = 0.55, then falls to 0 at the end of life.
    const float out = 1.0f - std::clamp((t - 0.55f) / 0.45f, 0.0f, 1.0f);
    // Smooths the fade-out so it starts and ends gently: at t = 0.775 out is 0.5, and 0.25 * (3 -
    // 1) gives 0.5.
    return in * out * out * (3.0f - 2.0f * out);
}

}  // namespace

void WorldQuads::AddSprite(QuadBatch& batch, const engine::SpriteRenderer& renderer,
                           SpriteTextureCache& textures) {
    // The renderer must have a sprite, because it is dereferenced before the cache's white
    // fallback could apply.
    const glm::vec2 half = renderer.sprite->WorldSize() * 0.5f;
    AddPlanarQuad(batch, textures.Get(renderer.sprite).id(),
                  renderer.transform().localToWorldMatrix(), -half, half, renderer.color);
}

void WorldQuads::AddLabel(QuadBatch& batch, const engine::TextLabel& label, TextCache& texts,
                          const ViewFacing& view) {
    const glm::mat4 model = label.transform().localToWorldMatrix();
    // The second matrix column is the local y axis in world space, so its length is the object's
    // vertical scale.
    const float worldHeight = label.characterSize * glm::length(glm::vec3(model[1]));
    // Rasterise near the size the text covers on screen, in steps of 2 pixels.
    const int pixels =
        std::max(8, static_cast<int>(std::lround(worldHeight * view.pixelsPerUnit / 2)) * 2);
    // Steps of two let nearby sizes share a texture while the camera zooms: heights from 35 to
    // just under 37 pixels ask for 36.
    const GlTexture* texture = texts.Get(label.text, pixels, label.bold);
    if (!texture)
        return;
    const float height = label.characterSize;
    // Width follows the texture's proportions, so the rasterised size affects sharpness, not
    // layout: 200 by 50 pixels at height 0.5 gives width 2.
    const float width = height * static_cast<float>(texture->size().x) / texture->size().y;
    // The anchor says which part of the text sits at the object's origin: a width of 2 starts at
    // 0, -2 or -1 for left, right or centre.
    const float left = label.anchor == engine::TextAnchor::Left    ? 0.0f
                       : label.anchor == engine::TextAnchor::Right ? -width
                                                                   : -width * 0.5f;
    AddPlanarQuad(batch, texture->id(), model, {left, -height * 0.5f},
                  {left + width, height * 0.5f}, label.color);
}

void WorldQuads::AddParticles(QuadBatch& batch, const engine::ParticleSystem& system,
                              GLuint whiteTexture, const ViewFacing& view) {
    // World-space particles already hold world positions, so the system's own transform must not
    // be applied again.
    const glm::mat4 toWorld =
        system.worldSpace ? glm::mat4(1.0f) : system.transform().localToWorldMatrix();
    const glm::vec4 shape(0.0f, 0.0f, 0.0f, static_cast<float>(QuadShape::SoftDisc));
    for (const auto& p : system.particles()) {
        // A lifetime of zero or less counts as finished, which avoids dividing by zero and fades
        // the particle out.
        const float t = p.lifetime > 0.0f ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
        // Size changes linearly with age: size 2 and endSizeFactor 3 give a half size of 1 at
        // birth, 2 midway and 3 at the end.
        const float half = 0.5f * p.size * (1.0f + (system.endSizeFactor - 1.0f) * t);
        glm::vec4 color = p.color;
        color.a *= LifeAlpha(t);
        if (color.a <= 0.003f || half <= 0.0f)
            continue;
        const glm::vec3 centre = glm::vec3(toWorld * glm::vec4(p.position, 1.0f));
        // The transform moves just the centre; a system's rotation or scale does not alter the
        // disc.
        const glm::vec3 r = view.right * half, u = view.up * half;
        QuadVertex quad[4] = {{centre - r - u, kCornerUv[0], kCornerLocal[0], color, shape},
                              {centre + r - u, kCornerUv[1], kCornerLocal[1], color, shape},
                              {centre + r + u, kCornerUv[2], kCornerLocal[2], color, shape},
                              {centre - r + u, kCornerUv[3], kCornerLocal[3], color, shape}};
        batch.Add(whiteTexture, quad);
    }
}

}  // namespace desktop
