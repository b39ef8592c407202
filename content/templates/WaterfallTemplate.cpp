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

constexpr float kWidening = 1.3f;

std::shared_ptr<engine::Material> SheetMaterial() {
    static const auto material = [] {
        auto m = std::make_shared<engine::Material>("Waterfall", "water");
        m->transparent = true;
        // Paler and brighter than the channels' water, so that a spilling end stands out.
        m->SetColor("_Color", glm::vec4(0.8f, 0.94f, 1.0f, 1.0f));
        return m;
    }();
    return material;
}

// A splash big and white enough to find a spilling end by.
void AddSpray(engine::GameObject& spray) {
    auto& ps = spray.AddComponent<engine::ParticleSystem>();
    ps.rateOverTime = 40.0f;
    ps.startLifetime = 0.55f;
    ps.startSpeed = 0.5f;
    ps.startSize = 0.08f;
    ps.startColor = glm::vec4(0.97f, 0.99f, 1.0f, 0.95f);
    ps.emitBox = glm::vec3(0.4f, 0.01f, 0.08f);
    ps.direction = glm::vec3(0.0f, 1.0f, 0.3f);
    ps.spread = 0.5f;
    ps.gravity = glm::vec3(0.0f, -2.0f, 0.0f);
    ps.endSizeFactor = 0.3f;
    ps.maxParticles = 200;
    ps.worldSpace = true;
}

}  // namespace

std::shared_ptr<engine::Template> WaterfallTemplate::Make() {
    return std::make_shared<engine::Template>(kName, &WaterfallTemplate::Build);
}

void WaterfallTemplate::Build(engine::GameObject& root) {
    engine::World& world = engine::World::Current();
    root.name = kName;
    // A little wider than the channel it pours from, so that it shows beside the piece.
    root.transform().localScale = content::meshes::kWaterfallRootScale * glm::vec3(kWidening, 1, 1);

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
