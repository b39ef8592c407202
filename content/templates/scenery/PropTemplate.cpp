// PropTemplate: a still piece of scenery.

#include "content/templates/scenery/PropTemplate.h"

#include "content/templates/scenery/SceneryMaterials.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace aqueduct {

// Turns the given object into one still prop, pairing the mesh for its kind and land with the
// shared props material, which the running world's store must offer.
void PropTemplate::Build(engine::GameObject& root, PropKind kind, const ChapterLook& look) {
    root.AddComponent<engine::MeshFilter>().mesh = PropMeshes::Of(kind, look);
    root.AddComponent<engine::MeshRenderer>().sharedMaterial =
        SceneryMaterials::Load(SceneryMaterials::kProps);
}

}  // namespace aqueduct
