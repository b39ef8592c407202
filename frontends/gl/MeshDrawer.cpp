// MeshDrawer: draws meshes with the game's three looks.

#include "frontends/gl/MeshDrawer.h"

#include <glm/gtc/matrix_inverse.hpp>

#include "frontends/gl/ShaderSources.h"

namespace desktop {
namespace {
const glm::vec3 kSunColour{0.62f, 0.60f, 0.56f};
const glm::vec3 kSkyAmbient{0.50f, 0.54f, 0.60f};
constexpr float kIslandFogStrength = 0.55f;
}  // namespace

MeshDrawer::MeshDrawer()
    : lit_("lit", shaders::kLitVertex, shaders::kLitFragment),
      gradient_("gradient", shaders::kGradientVertex, shaders::kGradientFragment),
      shadow_("shadow", shaders::kShadowVertex, shaders::kShadowFragment) {}

void MeshDrawer::BeginLit(const glm::mat4& viewProj, const Lighting& lighting) {
    lit_.Use();
    lit_.Set("uViewProj", viewProj);
    lit_.Set("uLightViewProj", lighting.lightViewProj);
    lit_.Set("uLightDir", glm::normalize(lighting.toLight));
    lit_.Set("uLightColor", kSunColour);
    lit_.Set("uAmbient", kSkyAmbient);
    lit_.Set("uShadowMode", lighting.shadowMode);
    lit_.Set("uShadowTexel", lighting.shadowTexel);
    lit_.Set("uShadowMap", 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, lighting.shadowTexture);
    glActiveTexture(GL_TEXTURE0);
}

void MeshDrawer::SetMaterial(const engine::Material* material) {
    if (!material) {
        lit_.Set("uTint", glm::vec4(1.0f));
        lit_.Set("uLightAtten", 1.0f);
        lit_.Set("uAO", 0.0f);
        lit_.Set("uWinter", 0.0f);
        lit_.Set("uTransY", glm::vec4(0.0f));
        lit_.Set("uFog", glm::vec4(0.0f));
        return;
    }
    lit_.Set("uTint", material->GetColor("_Color", glm::vec4(1.0f)));
    lit_.Set("uLightAtten", material->GetFloat("_LightAttenuation", 1.0f));
    lit_.Set("uAO", material->GetFloat("_AO_Strength", 0.0f));
    lit_.Set("uWinter", material->IsKeywordEnabled("_WINTER_ON") ? 1.0f : 0.0f);
    lit_.Set("uTransY", material->GetVector("_TransparencyY", glm::vec4(0.0f)));
    glm::vec4 fog(0.0f);
    if (material->shader == "island") {
        fog = material->GetColor("_FogColorTop", glm::vec4(0.0f));
        fog.a *= kIslandFogStrength;
    }
    lit_.Set("uFog", fog);
}

int MeshDrawer::DrawLit(const DrawList::MeshItem& item, MeshCache& meshes) {
    lit_.Set("uModel", item.model);
    lit_.Set("uNormalMatrix", glm::inverseTranspose(item.model));
    SetMaterial(item.material);
    return meshes.Get(item.mesh).Draw() ? 1 : 0;
}

void MeshDrawer::BeginGradient(const glm::mat4& viewProj, glm::ivec2 viewport) {
    gradient_.Use();
    gradient_.Set("uViewProj", viewProj);
    gradient_.Set("uViewport", glm::vec2(viewport));
}

int MeshDrawer::DrawGradient(const DrawList::MeshItem& item, MeshCache& meshes) {
    const engine::Material& m = *item.material;
    gradient_.Set("uModel", item.model);
    gradient_.Set("uTop", m.GetColor("_ColorTop", glm::vec4(0.55f, 0.75f, 0.92f, 1.0f)));
    gradient_.Set("uMid", m.GetColor("_ColorMid", glm::vec4(0.70f, 0.85f, 0.95f, 1.0f)));
    gradient_.Set("uBot", m.GetColor("_ColorBot", glm::vec4(0.85f, 0.92f, 0.97f, 1.0f)));
    return meshes.Get(item.mesh).Draw() ? 1 : 0;
}

void MeshDrawer::BeginShadow(const glm::mat4& lightViewProj) {
    shadow_.Use();
    shadow_.Set("uLightViewProj", lightViewProj);
}

int MeshDrawer::DrawShadow(const DrawList::MeshItem& item, MeshCache& meshes) {
    shadow_.Set("uModel", item.model);
    return meshes.Get(item.mesh).Draw() ? 1 : 0;
}

}  // namespace desktop
