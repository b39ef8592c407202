// MenuMaterials: the menu's materials.

#include "content/templates/menu/MenuMaterials.h"

#include <string>

namespace aqueduct::menu {
namespace {

// Open and locked islands differ only in name and in the light attenuation passed in, 1.0 or 0.6.
// The base colour stays white so that it doesn't tint the grass, earth and rock colours carried by
// the mesh.
std::shared_ptr<engine::Material> Island(std::string_view name, float lightAttenuation) {
    auto material = std::make_shared<engine::Material>(std::string(name), "island");
    material->SetColor("_Color", {1.0f, 1.0f, 1.0f, 1.0f});
    material->SetColor("_FogColorTop", {0.62f, 0.8f, 0.95f, 1.0f});
    material->SetFloat("_LightAttenuation", lightAttenuation);
    material->EnableKeyword("VERTEX_COLORS");
    return material;
}

}  // namespace

// Names must match exactly, and an unknown one gives null. Each match makes a new material, so two
// requests for the same name don't share an object, and changing one leaves the other alone.
std::shared_ptr<engine::Material> MenuMaterials::Named(std::string_view name) {
    if (name == "ChaptersMatTop" || name == "ChaptersMatBottom")
        return Island(name, 1.0f);
    if (name == "ChaptersMatTopLocked" || name == "ChaptersMatBottomLocked")
        return Island(name, 0.6f);
    if (name == "MenuBackdrop")
        return Backdrop();
    return nullptr;
}

std::shared_ptr<engine::Material> MenuMaterials::Backdrop() {
    auto material = std::make_shared<engine::Material>("MenuBackdrop", "gradient");
    material->SetColor("_ColorTop", {0.45f, 0.68f, 0.9f, 1.0f});
    material->SetColor("_ColorMid", {0.7f, 0.85f, 0.96f, 1.0f});
    material->SetColor("_ColorBot", {0.9f, 0.95f, 0.98f, 1.0f});
    return material;
}

}  // namespace aqueduct::menu
