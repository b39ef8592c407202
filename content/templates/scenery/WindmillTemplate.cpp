// WindmillTemplate: the windmill of the scenery, "Scenery/Windmill".

#include "content/templates/scenery/WindmillTemplate.h"

#include "content/templates/scenery/SceneryMaterials.h"
#include "content/templates/scenery/SceneryMeshes.h"
#include "content/templates/scenery/SceneryParts.h"
#include "engine/animation/Animation.h"

namespace aqueduct {

// Assembles a windmill from a fixed tower and a separate blades part, then puts a looping turn on
// the root that drives the blades by name.
void WindmillTemplate::Build(engine::GameObject& root, const ChapterLook& look) {
    SceneryParts::AddMesh(root, "Tower", SceneryMeshes::WindmillTower(look),
                          SceneryMaterials::Load(SceneryMaterials::kProps));
    SceneryParts::AddMesh(root, "Blades", SceneryMeshes::WindmillBlades(look),
                          SceneryMaterials::Load(SceneryMaterials::kProps), {0.0f, 1.05f, -0.3f});
    // The path must match the part name "Blades" given above, or the track finds no target. Ending
    // on 360 degrees, the same pose as 0, hides the wrap.
    root.AddComponent<engine::Animation>().clip = SceneryParts::Loop(
        "WindmillTurn", kTurnPeriod, "Blades", engine::AnimationClip::Property::EulerZ,
        {{0.0f, 0.0f}, {kTurnPeriod, 360.0f}});
}

}  // namespace aqueduct
