// MeshDrawer: draws meshes with the game's three looks.

#include "frontends/gl/MeshDrawer.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "frontends/gl/ShaderSources.h"

namespace desktop {
namespace {
const glm::vec3 kSunColour{0.62f, 0.60f, 0.56f};
const glm::vec3 kSkyAmbient{0.50f, 0.54f, 0.60f};
}  // namespace

MeshDrawer::MeshDrawer()
    : lit_("lit", shaders::kLitVertex, shaders::kLitFragment),
      gradient_("gradient", shaders::kGradientVertex, shaders::kGradientFragment),
      shadow_("shadow", shaders::kShadowVertex, shaders::kShadowFragment) {}

// Sets everything the lit program needs for the DrawLit calls that follow, so one call serves
// several batches until another program is put to use.
void MeshDrawer::BeginLit(const glm::mat4& viewProj, const Lighting& lighting) {
    lit_.Use();
    lit_.Set("uViewProj", viewProj);
    lit_.Set("uLightViewProj", lighting.lightViewProj);
    // The direction must not have zero length, since normalising divides by it.
    lit_.Set("uLightDir", glm::normalize(lighting.toLight));
    lit_.Set("uLightColor", kSunColour);
    lit_.Set("uAmbient", kSkyAmbient);
    lit_.Set("uShadowMode", lighting.shadowMode);
    lit_.Set("uShadowTexel", lighting.shadowTexel);
    // A sampler takes the number of a texture unit, not a texture name, so this 1 must match
    // GL_TEXTURE1 below.
    lit_.Set("uShadowMap", 1);
    lit_.Set("uTime", frameLook_.time);
    lit_.Set("uHighContrast", frameLook_.highContrast ? 1 : 0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, lighting.shadowTexture);
    // Unit 0 is made active again so that a later bind that picks no unit leaves the shadow map in
    // place.
    glActiveTexture(GL_TEXTURE0);
}

// Needs BeginLit first; no model matrix is set because the batch's vertices are already in world
// space. A batch of 39000 indices returns 3 calls, at 15000 each.
int MeshDrawer::DrawLit(const MeshBatch& batch) {
    return batch.Draw();
}

// The viewport is the size of the target drawn into, which is smaller than the window when the
// scene is scaled down.
void MeshDrawer::BeginGradient(const glm::mat4& viewProj, glm::ivec2 viewport) {
    gradient_.Use();
    gradient_.Set("uViewProj", viewProj);
    gradient_.Set("uViewport", glm::vec2(viewport));
}

// Backdrops are not batched, so each brings its own model matrix and colours.
int MeshDrawer::DrawGradient(const DrawList::MeshItem& item, MeshCache& meshes) {
    const engine::Material& m = *item.material;
    gradient_.Set("uModel", item.model);
    gradient_.Set("uTop", m.GetColor("_ColorTop", glm::vec4(0.55f, 0.75f, 0.92f, 1.0f)));
    gradient_.Set("uMid", m.GetColor("_ColorMid", glm::vec4(0.70f, 0.85f, 0.95f, 1.0f)));
    gradient_.Set("uBot", m.GetColor("_ColorBot", glm::vec4(0.85f, 0.92f, 0.97f, 1.0f)));
    return meshes.Get(item.mesh).Draw() ? 1 : 0;
}

// The matrix must be the one later given to BeginLit as lightViewProj, or shadows land in the
// wrong place.
void MeshDrawer::BeginShadow(const glm::mat4& lightViewProj) {
    shadow_.Use();
    shadow_.Set("uLightViewProj", lightViewProj);
}

int MeshDrawer::DrawShadow(const MeshBatch& batch) {
    return batch.Draw();
}

}  // namespace desktop
