// ChristmasTemplate: the holiday decorations of the scenery, "Scenery/Christmas".

#include "content/templates/scenery/ChristmasTemplate.h"

#include "content/templates/scenery/SceneryMaterials.h"
#include "content/templates/scenery/SceneryMeshes.h"
#include "content/templates/scenery/SceneryParts.h"
#include "game/seasons/ChristmasEnvironment.h"

namespace aqueduct {

// Builds the fir with its lights as a child of the fir itself, so the two belong together, and
// three presents as children of the root. The fir and the presents share one material, while the
// lights take their own. The ChristmasEnvironment goes on the root last, when the children are in
// place.
void ChristmasTemplate::Build(engine::GameObject& root) {
    auto props = SceneryMaterials::Load(SceneryMaterials::kProps);
    engine::GameObject& fir = SceneryParts::AddMesh(root, "Fir", SceneryMeshes::Fir(), props);
    SceneryParts::AddMesh(fir, "Lights", SceneryMeshes::FirLights(),
                          SceneryMaterials::Load(SceneryMaterials::kLights));
    struct Gift {
        glm::vec3 at;
        engine::Color paper;
        engine::Color ribbon;
    };
    // Each present stands about 0.46 from the root, on its negative z side.
    const Gift gifts[] = {
        {{0.42f, 0.0f, -0.18f}, {0.85f, 0.16f, 0.16f, 1.0f}, {1.0f, 0.85f, 0.3f, 1.0f}},
        {{-0.38f, 0.0f, -0.26f}, {0.2f, 0.45f, 0.85f, 1.0f}, {0.95f, 0.95f, 0.95f, 1.0f}},
        {{0.12f, 0.0f, -0.45f}, {0.25f, 0.65f, 0.3f, 1.0f}, {0.9f, 0.2f, 0.2f, 1.0f}},
    };
    // Numbers the names, Present0 to Present2.
    int index = 0;
    for (const Gift& gift : gifts)
        SceneryParts::AddMesh(root, "Present" + std::to_string(index++),
                              SceneryMeshes::Present(gift.paper, gift.ribbon), props, gift.at);
    root.AddComponent<ChristmasEnvironment>();
}

}  // namespace aqueduct
