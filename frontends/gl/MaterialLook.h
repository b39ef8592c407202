#pragma once

#include <glm/glm.hpp>

#include "engine/render/Material.h"

namespace desktop {

// What the lit shader takes from a material: the tint, the light attenuation, ambient
// occlusion, the winter keyword, the fade by height, the island's fog and the kind of surface
// (water with its ripples, the board whose edges high contrast strengthens). No material reads
// as a plain white lit surface.
struct MaterialLook {
    glm::vec4 tint{1.0f};
    float lightAttenuation = 1.0f;
    float ambientOcclusion = 0.0f;
    float winter = 0.0f;
    glm::vec4 fadeByHeight{0.0f};  // x: the height where it starts, y: over how far
    glm::vec4 fog{0.0f};           // rgb, and the strength in a
    // 0 a plain surface, kBoardSurface the board ("_Board"), kWaterSurface water that ripples
    // ("_Ripples"); the lit shader tells them apart by this value.
    float surface = 0.0f;

    static constexpr float kBoardSurface = 0.5f;
    static constexpr float kWaterSurface = 1.0f;

    static MaterialLook Of(const engine::Material* material);
    bool operator==(const MaterialLook&) const = default;
};

}  // namespace desktop
