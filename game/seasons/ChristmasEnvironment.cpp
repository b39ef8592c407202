// ChristmasEnvironment: sits on the holiday decorations of a scene.

#include "game/seasons/ChristmasEnvironment.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "game/seasons/SeasonsManager.h"

namespace aqueduct {

void ChristmasEnvironment::OnCreate() {
    const bool christmas = SeasonsManager::Current() == Seasons::Christmas;
    for (engine::MeshRenderer* renderer :
         gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
        engine::GameObject& drawn = renderer->gameObject();
        // This object may carry a renderer itself; switching it off would take everything beneath
        // it along.
        if (&drawn == &gameObject())
            continue;
        drawn.SetActive(christmas);
        if (christmas)
            drawn.isStatic = true;
    }
    // Direct children with no renderer of their own, such as grouping objects, are missed by the
    // loop above and need switching here.
    for (engine::Transform* child : transform().children())
        child->gameObject().SetActive(christmas);
}

}  // namespace aqueduct
