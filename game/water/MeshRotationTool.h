#pragma once

#include "engine/core/Component.h"

namespace aqueduct {

// Editor helper: swaps the y and z turns of each direct child.
class MeshRotationTool : public engine::Component {
  public:
    // Each direct child, in order, gets local Euler angles (0, old z, old y).
    void SwapZY();

    bool WantsFrames() const override { return false; }
};

}  // namespace aqueduct
