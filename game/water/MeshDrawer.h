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

namespace aqueduct {

// Unused: no scene places it and no front end draws its request. It was an experiment to draw
// the board's piece meshes (the objects named "mesh" under `board`) as one instanced draw of the
// first of `meshes`; it switches those objects off every frame and only records the draw in
// drawRequest(), so placed on a board it would hide the pieces and show nothing in their place.
// The board is drawn as one mesh by BoardBatching instead.
class MeshDrawer : public engine::Component {
  public:
    // One instanced draw: a mesh, a material and one matrix per copy. The engine has no draw
    // call of its own, so the frame's request is kept here; no front end reads it.
    struct InstancedDraw {
        std::shared_ptr<engine::Mesh> mesh;
        std::shared_ptr<engine::Material> material;
        std::vector<glm::mat4> matrices;
    };

    std::vector<std::shared_ptr<engine::Mesh>> meshes;
    std::shared_ptr<engine::Material> material;
    engine::Ref<engine::Transform> board;
    std::vector<engine::Ref<engine::MeshFilter>> sluvets;
    std::vector<glm::mat4> matrices;

    void OnFirstFrame() override;
    void OnFrame() override;

    // This frame's draw; empty before the first frame or without a mesh.
    const InstancedDraw& drawRequest() const { return drawRequest_; }

  private:
    InstancedDraw drawRequest_;
};

}  // namespace aqueduct
