#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace aqueduct {

// Draws the board's piece meshes (the objects named "mesh" under `board`, as they stand on its
// first frame) as copies of the first of `meshes` with `material`, through an instanced renderer
// on its own object, and switches the piece meshes off every frame so that only the copies show.
// No scene of the game places it: the board is drawn as one mesh by BoardBatching.
class MeshDrawer : public engine::Component {
  public:
    std::vector<std::shared_ptr<engine::Mesh>> meshes;
    std::shared_ptr<engine::Material> material;
    engine::Ref<engine::Transform> board;
    std::vector<engine::Ref<engine::MeshFilter>> sluvets;
    std::vector<glm::mat4> matrices;

    void OnFirstFrame() override;
    void OnFrame() override;

    // The renderer that draws the copies; none before the first frame.
    engine::InstancedMeshRenderer* instances() const { return instances_.get(); }

  private:
    engine::Ref<engine::InstancedMeshRenderer> instances_;
};

}  // namespace aqueduct
