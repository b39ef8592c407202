// ChannelTemplate: the decorative channels outside the board.

#include "content/templates/scenery/ChannelTemplate.h"

#include "content/meshes/PieceLook.h"
#include "content/templates/PieceTemplate.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/scenery/SluvetEnvironment.h"
#include "game/scenery/SluvetMaterialAdjuster.h"
#include "game/water/WaterFillingAnimationsEventsHandler.h"

namespace aqueduct {

void ChannelTemplate::Build(engine::GameObject& root, bool isIn) {
    PieceTemplate::BuildBorder(root, content::meshes::PieceLook::SceneryChannel);
    // Scenery is not for tapping: the channel keeps no collider that could catch a finger.
    if (auto* collider = root.GetComponent<engine::Collider>())
        collider->SetEnabled(false);
    // Nor does it take part in the water network's count of running fills, on which the win
    // and loss decisions wait: its surface keeps no fill counter and simply stays drawn.
    if (engine::Transform* water = root.transform().Find("Water"))
        if (auto* counter = water->gameObject().GetComponent<WaterFillingAnimationsEventsHandler>())
            engine::World::Current().DestroyImmediate(counter);
    root.AddComponent<SluvetEnvironment>().isIn = isIn;
    if (engine::Transform* mesh = root.transform().Find("Mesh")) {
        auto& adjuster = mesh->gameObject().AddComponent<SluvetMaterialAdjuster>();
        // Moss at the foot of the old walls, so the channels sit in the grass.
        adjuster.bottomBleedColor = {0.36f, 0.52f, 0.26f, 1.0f};
        adjuster.bottomBleed = {0.0f, 0.08f, 0.0f};
    }
}

}  // namespace aqueduct
