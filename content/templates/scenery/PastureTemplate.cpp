// PastureTemplate: a fenced pasture.

#include "content/templates/scenery/PastureTemplate.h"

#include <cstdint>
#include <string>

#include "content/templates/scenery/SceneryMaterials.h"
#include "content/templates/scenery/SceneryMeshes.h"
#include "content/templates/scenery/SceneryParts.h"
#include "content/templates/scenery/SheepTemplate.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/scenery/SheepBehaviour.h"

namespace aqueduct {
namespace {

void AddFence(engine::GameObject& root, const glm::vec2& half) {
    auto props = SceneryMaterials::Load(SceneryMaterials::kProps);
    const float margin = 0.2f;
    const float w = half.x + margin, d = half.y + margin;
    struct Side {
        glm::vec3 start;
        float length;
        float yaw;
    };
    // A rail runs along its own +x from its start; a quarter turn about y (clockwise seen from
    // above) points it along -z.
    const Side sides[] = {{{-w, 0.0f, -d}, 2.0f * w, 0.0f},
                          {{-w, 0.0f, d}, 2.0f * w, 0.0f},
                          {{-w, 0.0f, d}, 2.0f * d, 90.0f},
                          {{w, 0.0f, d}, 2.0f * d, 90.0f}};
    int index = 0;
    for (const Side& side : sides) {
        engine::GameObject& rail =
            SceneryParts::AddMesh(root, "Fence" + std::to_string(index++),
                                  SceneryMeshes::FenceRail(side.length), props, side.start);
        rail.transform().SetLocalEulerAngles({0.0f, side.yaw, 0.0f});
    }
}

}  // namespace

void PastureTemplate::Build(engine::GameObject& root, const Layout& layout) {
    auto& bounds = root.AddComponent<engine::Collider>();
    bounds.SetTrigger(true);
    bounds.center = {0.0f, 0.25f, 0.0f};
    bounds.size = {2.0f * layout.halfSize.x, 0.6f, 2.0f * layout.halfSize.y};
    AddFence(root, layout.halfSize);

    // The sheep stand spread over the middle of the pasture, each facing its own way.
    for (int i = 0; i < layout.sheepCount; ++i) {
        const float along =
            layout.sheepCount > 1
                ? static_cast<float>(i) / static_cast<float>(layout.sheepCount - 1) - 0.5f
                : 0.0f;
        const glm::vec3 spot{along * layout.halfSize.x, 0.0f,
                             (i % 2 == 0 ? 0.25f : -0.25f) * layout.halfSize.y};
        engine::GameObject& sheep = SceneryParts::AddChild(root, "Sheep" + std::to_string(i), spot);
        SheepTemplate::Build(sheep);
        engine::Transform* bodyPlace = sheep.transform().Find("Body");
        if (!bodyPlace)
            continue;
        engine::GameObject& body = bodyPlace->gameObject();
        body.transform().SetLocalEulerAngles({0.0f, 0.0f, 70.0f * static_cast<float>(i) + 20.0f});
        if (auto* behaviour = body.GetComponent<SheepBehaviour>()) {
            behaviour->canWalk = i < layout.walkers;
            behaviour->SeedRandom(0x51ee9u + static_cast<std::uint32_t>(i));
        }
    }
}

}  // namespace aqueduct
