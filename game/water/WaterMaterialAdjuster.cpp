// WaterMaterialAdjuster: gives a water mesh its own material with the authored transparency band.

#include "game/water/WaterMaterialAdjuster.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace aqueduct {

void WaterMaterialAdjuster::OnFirstFrame() {
    auto* renderer = GetComponent<engine::SkinnedMeshRenderer>();
    if (!renderer || !renderer->sharedMaterial)
        return;
    engine::Material& own = renderer->OwnMaterial();
    if (transparency != glm::vec3(0.0f))
        own.SetVector("_TransparencyY", glm::vec4(transparency, 0.0f));
}

}  // namespace aqueduct
