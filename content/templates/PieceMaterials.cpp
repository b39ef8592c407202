// PieceMaterials: the materials of the board.

#include "content/templates/PieceMaterials.h"

namespace aqueduct {

std::shared_ptr<engine::Material> PieceMaterials::BuildSluvet() {
    auto material = std::make_shared<engine::Material>("Sluvet", "Aqueduct/Sluvet");
    material->SetColor("_Color", {1.0f, 1.0f, 1.0f, 1.0f});
    material->SetFloat("_AO_Strength", 0.8f);
    material->SetFloat("_LightAttenuation", 0.95f);
    // The board: high contrast darkens its walls against its tops.
    material->SetFloat("_Board", 1.0f);
    material->EnableKeyword("VERTEX_COLORS");
    return material;
}

std::shared_ptr<engine::Material> PieceMaterials::BuildWater() {
    auto material = std::make_shared<engine::Material>("Water", "Aqueduct/Water");
    material->transparent = true;
    // Nearly opaque, so that a filled piece reads as filled over a light floor and a dark one
    // alike. The water is light, the dry channel floor dark: the two stay apart by their
    // lightness alone, whatever colours a player can tell apart, and the ripples add a pattern.
    material->SetColor("_Color", {1.0f, 1.0f, 1.0f, 0.95f});
    material->SetFloat("_Ripples", 1.0f);
    material->EnableKeyword("VERTEX_COLORS");
    return material;
}

}  // namespace aqueduct
