#pragma once

#include <glm/glm.hpp>

#include "frontends/gl/DrawList.h"
#include "frontends/gl/MeshBatch.h"
#include "frontends/gl/MeshCache.h"
#include "frontends/gl/ShaderProgram.h"

namespace desktop {

// The sun and its shadow, as the lit shader sees them.
struct Lighting {
    glm::vec3 toLight{0.0f, 1.0f, 0.0f};
    glm::mat4 lightViewProj{1.0f};
    int shadowMode = 0;  // 0 off, 1 hard, 2 filtered
    GLuint shadowTexture = 0;
    float shadowTexel = 0.0f;
};

// What the lit look takes from the frame as a whole: the clock the water's ripples travel by,
// and whether high contrast is asked for.
struct FrameLook {
    float time = 0.0f;
    bool highContrast = false;
    bool operator==(const FrameLook&) const = default;
};

// Draws meshes with the game's three looks: lit (pieces, water, islands, scenery, with the
// material's light attenuation, ambient occlusion, winter, height fade and fog, all merged into
// batches), the backdrop gradient, and depth only for the shadow map. Each draw is one call
// (a very large batch, a few).
class MeshDrawer {
  public:
    MeshDrawer();

    // Takes effect at the next BeginLit.
    void SetFrameLook(const FrameLook& look) { frameLook_ = look; }
    void BeginLit(const glm::mat4& viewProj, const Lighting& lighting);
    int DrawLit(const MeshBatch& batch);
    void BeginGradient(const glm::mat4& viewProj, glm::ivec2 viewport);
    int DrawGradient(const DrawList::MeshItem& item, MeshCache& meshes);
    void BeginShadow(const glm::mat4& lightViewProj);
    int DrawShadow(const MeshBatch& batch);

  private:
    ShaderProgram lit_;
    ShaderProgram gradient_;
    ShaderProgram shadow_;
    FrameLook frameLook_;
};

}  // namespace desktop
