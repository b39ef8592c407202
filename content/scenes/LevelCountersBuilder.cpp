// LevelCountersBuilder: the level scene's counters on their stand.

#include "content/scenes/LevelCountersBuilder.h"

#include <memory>
#include <string>

#include "content/meshes/FlatMeshes.h"
#include "content/templates/menu/MenuSprites.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/Template.h"
#include "game/hud/CountersStand.h"
#include "game/hud/GameModeSigns.h"
#include "game/hud/StarMarks.h"
#include "game/hud/StepsIndicator.h"
#include "game/hud/WaterIndicator.h"
#include "game/localization/LocalizedTextMesh.h"
#include "game/rules/GameModeManager.h"

namespace aqueduct {
namespace {

// The stand's own units: one is the counters' area's height on screen; x runs to the right of
// the screen, y up, and +z away from the camera.
const glm::vec2 kPlateSize{3.0f, 1.0f};
const glm::vec3 kSignSpot{-1.0f, 0.0f, -0.02f};
const glm::vec3 kValueSpot{-0.5f, -0.14f, -0.02f};
const glm::vec3 kLabelFromValue{0.0f, 0.38f, 0.0f};
constexpr float kGaugeLength = 1.75f;
constexpr float kGaugeHeight = 0.24f;
// The turn counter's gauge stands right of its number.
constexpr float kTurnGaugeStart = 0.75f;
constexpr float kTurnGaugeLength = 1.0f;
constexpr float kTurnGaugeHeight = 0.16f;
constexpr float kMarkWidth = 0.05f;
// The row of stars in reach, above the right end of the gauges.
constexpr float kStarRowStart = 1.2f;
constexpr float kStarRowStep = 0.24f;
constexpr float kStarSize = 0.22f;
constexpr float kSignScale = 0.72f;
// The mode sign is placed with its template's world rotation: the level camera's, which its
// stand faces too.
constexpr float kLevelCameraPitch = 50.0f;

std::shared_ptr<engine::Material> Flat(const std::string& name, glm::vec4 colour) {
    auto material = std::make_shared<engine::Material>(name, "Aqueduct/Unlit");
    material->SetColor("_Color", colour);
    material->transparent = colour.a < 1.0f;
    return material;
}

engine::GameObject& Child(const std::string& name, engine::GameObject& parent) {
    return engine::World::Current().CreateObject(name, &parent.transform());
}

// A flat quad in the object's x-y plane, facing the camera, that casts no shadow.
engine::MeshRenderer& Quad(engine::GameObject& object,
                           const std::shared_ptr<engine::Material>& material) {
    object.AddComponent<engine::MeshFilter>().mesh = content::meshes::FlatMeshes::UnitQuad();
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer.sharedMaterial = material;
    renderer.castShadows = false;
    return renderer;
}

void Label(engine::GameObject& counter, const char* key) {
    engine::GameObject& object = Child("Label", counter);
    object.transform().localPosition = kLabelFromValue;
    auto& label = object.AddComponent<engine::TextLabel>();
    label.text = key;
    label.characterSize = 0.26f;
    label.anchor = engine::TextAnchor::Left;
    label.color = {1.0f, 0.93f, 0.78f, 1.0f};
    object.AddComponent<LocalizedTextMesh>().localizedKey = key;
}

// The sign's board with its symbol painted just in front of it (a font may have no glyph for a
// water drop).
void SignFace(engine::GameObject& root, const char* name, glm::vec4 colour,
              menu::MenuSprites::Sign sign) {
    root.transform().SetLocalEulerAngles({kLevelCameraPitch, 0.0f, 0.0f});
    root.transform().localScale = glm::vec3(kSignScale);
    Quad(root, Flat(name, colour));
    engine::GameObject& symbol = Child("Symbol", root);
    symbol.transform().localPosition = {0.0f, 0.0f, -0.01f};
    auto& sprite = symbol.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = menu::MenuSprites::SignSymbol(sign);
    sprite.castShadows = false;
}

void StepsSign(engine::GameObject& root) {
    SignFace(root, "StepsSign", {0.95f, 0.78f, 0.35f, 1.0f}, menu::MenuSprites::Sign::Turns);
}

void WaterSign(engine::GameObject& root) {
    SignFace(root, "WaterSign", {0.4f, 0.7f, 0.95f, 1.0f}, menu::MenuSprites::Sign::Water);
}

void AddPlate(engine::GameObject& stand) {
    engine::GameObject& plate = Child("Plate", stand);
    plate.transform().localScale = {kPlateSize.x, kPlateSize.y, 1.0f};
    Quad(plate, Flat("CountersPlate", {0.17f, 0.13f, 0.10f, 0.62f}));
}

// A bar that fills its object's depth (its z scale is the fill fraction): the object is turned a
// quarter about y, so that depth runs to the right, and the quad starts at the object's origin.
// Behind it a darker frame; the bar's object is returned.
engine::Transform& AddGauge(engine::GameObject& counter, const char* name, float start,
                            float length, float height, glm::vec4 colour) {
    engine::GameObject& frame = Child(std::string(name) + "Frame", counter);
    frame.transform().localPosition = {start + 0.5f * length, 0.0f, 0.01f};
    frame.transform().localScale = {length + 0.06f, height + 0.06f, 1.0f};
    Quad(frame, Flat(std::string(name) + "Frame", {0.08f, 0.12f, 0.16f, 0.7f}));
    engine::GameObject& bar = Child("Bar", counter);
    bar.transform().localPosition = {start, 0.0f, 0.0f};
    bar.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    engine::GameObject& quad = Child("Quad", bar);
    quad.transform().localPosition = {0.0f, 0.0f, 0.5f * length};
    quad.transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    quad.transform().localScale = {length, height, 1.0f};
    Quad(quad, Flat(std::string(name) + "Bar", colour));
    return bar.transform();
}

// The marks where the third and the second star are lost, across the gauge, and the row of
// three stars above its right end.
StarMarks& AddStarMarks(engine::GameObject& counter, GameModesEnum mode, GameModeManager& referee,
                        float start, float length, float height) {
    auto& marks = counter.AddComponent<StarMarks>();
    marks.mode = mode;
    marks.referee = &referee;
    marks.gaugeStart = start;
    marks.gaugeLength = length;
    const glm::vec4 colours[] = {{1.0f, 0.72f, 0.12f, 1.0f}, {0.9f, 0.92f, 0.96f, 1.0f}};
    for (std::size_t i = 0; i < 2; ++i) {
        engine::GameObject& mark = Child(i == 0 ? "ThirdStarMark" : "SecondStarMark", counter);
        mark.transform().localPosition = {start, 0.0f, -0.01f};
        mark.transform().localScale = {kMarkWidth, height + 0.2f, 1.0f};
        Quad(mark, Flat(i == 0 ? "ThirdStarMark" : "SecondStarMark", colours[i]));
        marks.marks[i] = &mark.transform();
    }
    for (std::size_t i = 0; i < 3; ++i) {
        engine::GameObject& star = Child("StarInReach" + std::to_string(i + 1), counter);
        star.transform().localPosition = {kStarRowStart + kStarRowStep * static_cast<float>(i),
                                          kLabelFromValue.y, -0.01f};
        star.transform().localScale = glm::vec3(kStarSize);
        auto& sprite = star.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = menu::MenuSprites::DialogStar();
        sprite.castShadows = false;
        marks.stars[i] = &sprite;
    }
    return marks;
}

void AddTurnCounter(engine::GameObject& stand, GameModeManager& referee) {
    engine::GameObject& object = Child("StepsIndicator", stand);
    object.transform().localPosition = kValueSpot;
    auto& label = object.AddComponent<engine::TextLabel>();
    label.characterSize = 0.5f;
    label.bold = true;
    label.anchor = engine::TextAnchor::Left;
    label.color = {0.98f, 0.97f, 0.9f, 1.0f};
    Label(object, "Turns");
    auto& counter = object.AddComponent<StepsIndicator>();
    counter.counter = &label;
    counter.animObject = &object.transform();
    engine::Transform& bar = AddGauge(object, "TurnGauge", kTurnGaugeStart, kTurnGaugeLength,
                                      kTurnGaugeHeight, {0.98f, 0.95f, 0.84f, 1.0f});
    AddStarMarks(object, GameModesEnum::LimitedSteps, referee, kTurnGaugeStart, kTurnGaugeLength,
                 kTurnGaugeHeight)
        .gauge = &bar;
}

void AddWaterGauge(engine::GameObject& stand, GameModeManager& referee) {
    engine::GameObject& object = Child("WaterIndicator", stand);
    object.transform().localPosition = kValueSpot;
    Label(object, "Water");
    engine::Transform& bar = AddGauge(object, "WaterGauge", 0.0f, kGaugeLength, kGaugeHeight,
                                      {0.35f, 0.68f, 0.95f, 1.0f});
    auto& gauge = object.AddComponent<WaterIndicator>();
    gauge.waterIndicator = &bar;
    gauge.animObject = &object.transform();
    AddStarMarks(object, GameModesEnum::LimitedWater, referee, 0.0f, kGaugeLength, kGaugeHeight);
}

void AddModeSign(engine::GameObject& stand) {
    engine::GameObject& object = Child("GameModeSigns", stand);
    object.transform().localPosition = kSignSpot;
    auto& signs = object.AddComponent<GameModeSigns>();
    signs.stepsSign = std::make_shared<engine::Template>("Signs/Steps", StepsSign);
    signs.waterSign = std::make_shared<engine::Template>("Signs/Water", WaterSign);
}

}  // namespace

void LevelCountersBuilder::Build(engine::Scene& scene, GameModeManager& referee) {
    engine::GameObject& stand = engine::World::Current().CreateObjectIn("LevelCounters", scene);
    stand.AddComponent<CountersStand>();
    AddPlate(stand);
    AddTurnCounter(stand, referee);
    AddWaterGauge(stand, referee);
    AddModeSign(stand);
}

}  // namespace aqueduct
