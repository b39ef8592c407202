// PastureTemplate: a fenced pasture.

#include "content/templates/scenery/PastureTemplate.h"

#include <cstdint>
#include <string>
#include <vector>

#include "content/templates/scenery/SceneryMaterials.h"
#include "content/templates/scenery/SceneryMeshes.h"
#include "content/templates/scenery/SceneryParts.h"
#include "content/templates/scenery/SheepTemplate.h"
#include "content/templates/scenery/SheepWalkMotion.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/scenery/SheepBehaviour.h"

namespace aqueduct {
namespace {

// Makes a pen under one root: a trigger volume, four fence rails around it and the sheep inside.
// The trigger's half size governs the rest, as the fence stands kFenceMargin outside it and the
// sheep's pen ends kSheepReach short of the fence. The sheep are handled in two passes, the first
// building them and collecting their motions, the second telling each motion about the others.
void AddFence(engine::GameObject& root, const glm::vec2& half, const ChapterLook& look) {
    auto props = SceneryMaterials::Load(SceneryMaterials::kProps);
    // The default half size of 0.65 by 0.45 puts the fence at 1.4 by 1.2, with rails 2.8 and 2.4
    // long.
    const float w = half.x + PastureTemplate::kFenceMargin;
    const float d = half.y + PastureTemplate::kFenceMargin;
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
                                  SceneryMeshes::FenceRail(side.length, look), props, side.start);
        rail.transform().SetLocalEulerAngles({0.0f, side.yaw, 0.0f});
    }
}

}  // namespace

void PastureTemplate::Build(engine::GameObject& root, const Layout& layout,
                            const ChapterLook& look) {
    auto& bounds = root.AddComponent<engine::Collider>();
    bounds.SetTrigger(true);
    // With a height of 0.6 the volume runs from -0.05 to 0.55, so it reaches a little below the
    // ground the sheep stand on.
    bounds.center = {0.0f, 0.25f, 0.0f};
    bounds.size = {2.0f * layout.halfSize.x, 0.6f, 2.0f * layout.halfSize.y};
    AddFence(root, layout.halfSize, look);
    AddSheep(root, layout);
}

// The sheep stand spread over the trigger, each facing its own way, and know their pen and each
// other.
void PastureTemplate::AddSheep(engine::GameObject& root, const Layout& layout) {
    // Limits the sheep's origin, not its head: by default 1.04 by 0.84, which leaves 0.36 to the
    // fence.
    const glm::vec2 pen = layout.halfSize + glm::vec2(kFenceMargin - kSheepReach);
    std::vector<SheepWalkMotion*> flock;
    for (int i = 0; i < layout.sheepCount; ++i) {
        // Runs from -0.5 to 0.5 across the flock. A lone sheep stands in the middle, which also
        // avoids dividing by zero.
        const float along =
            layout.sheepCount > 1
                ? static_cast<float>(i) / static_cast<float>(layout.sheepCount - 1) - 0.5f
                : 0.0f;
        // Neighbours alternate between the two halves of the depth. Three sheep in the default pen
        // stand at x = -0.52, 0 and 0.52, with z = 0.225, -0.225 and 0.225.
        const glm::vec3 spot{along * 1.6f * layout.halfSize.x, 0.0f,
                             (i % 2 == 0 ? 0.5f : -0.5f) * layout.halfSize.y};
        engine::GameObject& sheep = SceneryParts::AddChild(root, "Sheep" + std::to_string(i), spot);
        SheepTemplate::Build(sheep);
        engine::Transform* bodyPlace = sheep.transform().Find("Body");
        if (!bodyPlace)
            continue;
        engine::GameObject& body = bodyPlace->gameObject();
        body.transform().SetLocalEulerAngles({0.0f, 0.0f, 70.0f * static_cast<float>(i) + 20.0f});
        if (auto* behaviour = body.GetComponent<SheepBehaviour>()) {
            // The first sheep are the walkers. The seed differs from sheep to sheep but is the
            // same at every build.
            behaviour->canWalk = i < layout.walkers;
            behaviour->SeedRandom(0x51ee9u + static_cast<std::uint32_t>(i));
        }
        if (auto* motion = body.GetComponent<SheepWalkMotion>()) {
            motion->pen = &root.transform();
            motion->penHalfSize = pen;
            flock.push_back(motion);
        }
    }
    // Needs a pass of its own, because a sheep must also know those built after it.
    for (SheepWalkMotion* motion : flock)
        for (SheepWalkMotion* other : flock)
            if (other != motion)
                motion->flock.emplace_back(&other->transform());
}

}  // namespace aqueduct
