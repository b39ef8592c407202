// WaterfallTemplate: the authored waterfall.

#include "content/templates/WaterfallTemplate.h"

#include "content/meshes/PieceDimensions.h"
#include "content/meshes/WaterfallMesh.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "game/water/Waterfall.h"

namespace aqueduct {
namespace {

std::shared_ptr<engine::Material> SheetMaterial() {
    static const auto material = [] {
        auto m = std::make_shared<engine::Material>("Waterfall", "water");
        m->transparent = true;
        m->SetColor("_Color", glm::vec4(0.62f, 0.82f, 0.95f, 1.0f));
        return m;
    }();
    return material;
}

void AddSpray(engine::GameObject& spray) {
    auto& ps = spray.AddComponent<engine::ParticleSystem>();
    ps.rateOverTime = 24.0f;
    ps.startLifetime = 0.45f;
    ps.startSpeed = 0.35f;
    ps.startSize = 0.05f;
    ps.startColor = glm::vec4(0.9f, 0.96f, 1.0f, 0.8f);
    ps.emitBox = glm::vec3(0.3f, 0.01f, 0.05f);
    ps.direction = glm::vec3(0.0f, 1.0f, 0.3f);
    ps.spread = 0.5f;
    ps.gravity = glm::vec3(0.0f, -2.0f, 0.0f);
    ps.endSizeFactor = 0.3f;
    ps.maxParticles = 120;
    ps.worldSpace = true;
}

}  // namespace

std::shared_ptr<engine::Template> WaterfallTemplate::Make() {
    return std::make_shared<engine::Template>(kName, &WaterfallTemplate::Build);
}

void WaterfallTemplate::Build(engine::GameObject& root) {
    engine::World& world = engine::World::Current();
    root.name = kName;
    root.transform().localScale = content::meshes::kWaterfallRootScale;

    engine::GameObject& sheet = world.CreateObject("Sheet", &root.transform());
    auto& filter = sheet.AddComponent<engine::MeshFilter>();
    filter.mesh = content::meshes::WaterfallMesh::Build();
    auto& renderer = sheet.AddComponent<engine::MeshRenderer>();
    renderer.sharedMaterial = SheetMaterial();
    renderer.castShadows = false;
    renderer.SetEnabled(false);

    engine::GameObject& spray = world.CreateObject("Spray", &root.transform());
    spray.transform().localPosition = content::meshes::WaterfallMesh::SplashPoint();
    AddSpray(spray);

    auto& waterfall = root.AddComponent<Waterfall>();
    waterfall.meshFilter = &filter;
    waterfall.particleSystem = spray.GetComponent<engine::ParticleSystem>();
}

}  // namespace aqueduct
