// The lit shader's view of a material.
#include "frontends/gl/MaterialLook.h"

namespace desktop {
namespace {
constexpr float kIslandFogStrength = 0.55f;
}  // namespace

// Without a material the defaults stand; otherwise each property the material lacks falls back to
// the value passed beside its name.
MaterialLook MaterialLook::Of(const engine::Material* material) {
    MaterialLook look;
    if (!material)
        return look;
    look.tint = material->GetColor("_Color", glm::vec4(1.0f));
    look.lightAttenuation = material->GetFloat("_LightAttenuation", 1.0f);
    look.ambientOcclusion = material->GetFloat("_AO_Strength", 0.0f);
    look.winter = material->IsKeywordEnabled("_WINTER_ON") ? 1.0f : 0.0f;
    look.fadeByHeight = material->GetVector("_TransparencyY", glm::vec4(0.0f));
    // Ripples are tested first, so a material with both properties above zero counts as water.
    if (material->GetFloat("_Ripples", 0.0f) > 0.0f)
        look.surface = kWaterSurface;
    else if (material->GetFloat("_Board", 0.0f) > 0.0f)
        look.surface = kBoardSurface;
    // Other shaders keep a fog strength of zero. Here an alpha of 0.8 becomes 0.44.
    if (material->shader == "island") {
        look.fog = material->GetColor("_FogColorTop", glm::vec4(0.0f));
        look.fog.a *= kIslandFogStrength;
    }
    return look;
}

}  // namespace desktop
