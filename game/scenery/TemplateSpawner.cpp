// TemplateSpawner: puts one copy of a template under this object on its first frame.

#include "game/scenery/TemplateSpawner.h"

#include "engine/core/Transform.h"

namespace aqueduct {

void TemplateSpawner::OnFirstFrame() {
    if (!templateToSpawn)
        return;
    const glm::quat ownRotation = templateToSpawn->Prototype().transform().rotation();
    templateToSpawn->Instantiate(transform().position(), ownRotation, &transform());
}

}  // namespace aqueduct
