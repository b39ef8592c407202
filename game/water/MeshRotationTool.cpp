// MeshRotationTool: editor helper: swaps the y and z turns of each direct child.

#include "game/water/MeshRotationTool.h"

#include "engine/core/Transform.h"

namespace aqueduct {

void MeshRotationTool::SwapZY() {
    for (engine::Transform* child : transform().children()) {
        const glm::vec3 old = child->localEulerAngles();
        child->SetLocalEulerAngles(glm::vec3(0.0f, old.z, old.y));
    }
}

}  // namespace aqueduct
