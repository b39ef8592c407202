// TreeTemplate: a tree of the scenery, "Scenery/Tree".

#include "content/templates/scenery/TreeTemplate.h"

#include "content/templates/scenery/SceneryMaterials.h"
#include "content/templates/scenery/SceneryParts.h"
#include "engine/animation/Animation.h"
#include "game/scenery/AnimatedEnvironment.h"

namespace aqueduct {

// Gives the root a trunk and a crown as separate meshes, then a looping clip that turns the root
// itself, so both parts lean together. Build only attaches the clip; an Animation begins stopped,
// so the tree stands still until Play is called.
void TreeTemplate::Build(engine::GameObject& root, TreeKind kind, const ChapterLook& look) {
    // Scrub grows from the ground itself.
    if (kind != TreeKind::Scrub)
        SceneryParts::AddMesh(root, "Trunk", TreeMeshes::Trunk(look),
                              SceneryMaterials::Load(SceneryMaterials::kProps));
    SceneryParts::AddMesh(root, "Crown", TreeMeshes::Crown(kind, look),
                          SceneryMaterials::Load(SceneryMaterials::kFoliage));
    auto& sway = root.AddComponent<engine::Animation>();
    // Keys fall at 0, 0.6, 1.8 and 2.4 seconds; the last equals the first, so the loop closes
    // without a jump.
    sway.clip =
        SceneryParts::Loop("TreeSway", kSwayPeriod, "", engine::AnimationClip::Property::EulerZ,
                           {{0.0f, 0.0f},
                            {kSwayPeriod * 0.25f, 4.0f},
                            {kSwayPeriod * 0.75f, -4.0f},
                            {kSwayPeriod, 0.0f}});
    root.AddComponent<AnimatedEnvironment>();
}

}  // namespace aqueduct
