#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace aqueduct {

// Editor helper holding a mesh reference; no behaviour in play.
class MeshTools : public engine::Component {
  public:
    std::shared_ptr<engine::Mesh> mesh;

    bool WantsFrames() const override { return false; }
};

}  // namespace aqueduct
