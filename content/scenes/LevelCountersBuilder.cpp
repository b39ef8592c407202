// LevelCountersBuilder: the level scene's counters beside the board.

#include "content/scenes/LevelCountersBuilder.h"

#include <memory>
#include <string>

#include "content/meshes/FlatMeshes.h"
#include "content/scenes/ScreenParts.h"
#include "content/templates/menu/MenuSprites.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/Template.h"
#include "game/hud/GameModeSigns.h"
#include "game/hud/StepsIndicator.h"
#include "game/hud/WaterIndicator.h"

namespace aqueduct {
namespace {

// The counters stand in front of the board's far edge, tilted towards the level camera.
const glm::vec3 kSignPosition{-1.2f, 0.05f, 3.4f};
const glm::vec3 kCounterPosition{0.0f, 0.05f, 3.4f};
constexpr float kFacingCamera = 50.0f;

std::shared_ptr<engine::Material> Flat(const std::string& name, glm::vec4 colour) {
    auto material = std::make_shared<engine::Material>(name, "Aqueduct/Unlit");
    material->SetColor("_Color", colour);
    material->transparent = colour.a < 1.0f;
    return material;
}

// A flat quad lying on the ground (the quad's x-y plane turned onto x-z).
void Quad(engine::GameObject& object, const std::shared_ptr<engine::Material>& material) {
    object.AddComponent<engine::MeshFilter>().mesh = content::meshes::FlatMeshes::UnitQuad();
    object.AddComponent<engine::MeshRenderer>().sharedMaterial = material;
}

// The sign's symbol, painted (a font has no glyph for a water drop), just in front of its board.
void Symbol(engine::GameObject& root, menu::MenuSprites::Sign sign) {
    engine::GameObject& symbol = ScreenParts::Child("Symbol", root);
    symbol.transform().localPosition = {0.0f, 0.0f, -0.01f};
    auto& sprite = symbol.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = menu::MenuSprites::SignSymbol(sign, 0.9f);
    sprite.castShadows = false;
}

void StepsSign(engine::GameObject& root) {
    root.transform().SetLocalEulerAngles({kFacingCamera, 0.0f, 0.0f});
    root.transform().localScale = glm::vec3(0.7f);
    Quad(root, Flat("StepsSign", {0.95f, 0.78f, 0.35f, 1.0f}));
    Symbol(root, menu::MenuSprites::Sign::Turns);
}

void WaterSign(engine::GameObject& root) {
    root.transform().SetLocalEulerAngles({kFacingCamera, 0.0f, 0.0f});
    root.transform().localScale = glm::vec3(0.7f);
    Quad(root, Flat("WaterSign", {0.4f, 0.7f, 0.95f, 1.0f}));
    Symbol(root, menu::MenuSprites::Sign::Water);
}

void AddTurnCounter(engine::Scene& scene) {
    engine::GameObject& object = engine::World::Current().CreateObjectIn("StepsIndicator", scene);
    object.transform().localPosition = kCounterPosition;
    object.transform().SetLocalEulerAngles({kFacingCamera, 0.0f, 0.0f});
    auto& label = object.AddComponent<engine::TextLabel>();
    label.characterSize = 0.6f;
    label.bold = true;
    label.color = {0.98f, 0.97f, 0.9f, 1.0f};
    auto& counter = object.AddComponent<StepsIndicator>();
    counter.counter = &label;
    counter.animObject = &object.transform();
}

void AddWaterGauge(engine::Scene& scene) {
    engine::GameObject& object = engine::World::Current().CreateObjectIn("WaterIndicator", scene);
    object.transform().localPosition = kCounterPosition;
    engine::GameObject& frame = ScreenParts::Child("Frame", object);
    frame.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    frame.transform().localScale = {0.34f, 2.05f, 1.0f};
    Quad(frame, Flat("WaterGaugeFrame", {0.2f, 0.25f, 0.3f, 0.6f}));
    // The bar runs along z (its depth) so that its fill fraction is its z scale.
    engine::GameObject& bar = ScreenParts::Child("Bar", object);
    bar.transform().localPosition = {0.0f, 0.01f, 0.0f};
    engine::GameObject& quad = ScreenParts::Child("Quad", bar);
    quad.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    quad.transform().localScale = {0.28f, 2.0f, 1.0f};
    Quad(quad, Flat("WaterGaugeBar", {0.35f, 0.68f, 0.95f, 1.0f}));
    auto& gauge = object.AddComponent<WaterIndicator>();
    gauge.waterIndicator = &bar.transform();
    gauge.animObject = &object.transform();
}

void AddModeSign(engine::Scene& scene) {
    engine::GameObject& object = engine::World::Current().CreateObjectIn("GameModeSigns", scene);
    object.transform().localPosition = kSignPosition;
    auto& signs = object.AddComponent<GameModeSigns>();
    signs.stepsSign = std::make_shared<engine::Template>("Signs/Steps", StepsSign);
    signs.waterSign = std::make_shared<engine::Template>("Signs/Water", WaterSign);
}

}  // namespace

void LevelCountersBuilder::Build(engine::Scene& scene) {
    AddTurnCounter(scene);
    AddWaterGauge(scene);
    AddModeSign(scene);
}

}  // namespace aqueduct
