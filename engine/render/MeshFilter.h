#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh an object shows. `mesh` may be the template's shared mesh; OwnMesh gives the
// object a copy of its own on first use.
class MeshFilter final : public Component {
  public:
    std::shared_ptr<Mesh> mesh;

    Mesh& OwnMesh();
    bool WantsFrames() const override { return false; }

  private:
    bool owned_ = false;
};

}  // namespace engine
