// SluvetMaterialAdjuster: tints the foot of one decorative channel.

#include "game/scenery/SluvetMaterialAdjuster.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace aqueduct {

void SluvetMaterialAdjuster::OnFirstFrame() {
    engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer)
        return;
    engine::Material& material = renderer->OwnMaterial();
    // Zero alpha means not set, so a red of {1, 0, 0, 0} leaves the material's colour as it is.
    if (bottomBleedColor.a != 0.0f)
        material.SetColor("_ColorBottom", bottomBleedColor);
    // One nonzero component is enough to count as set.
    if (bottomBleed != glm::vec3(0.0f))
        material.SetVector("_BottomBleed", glm::vec4(bottomBleed, 0.0f));
}

}  // namespace aqueduct
