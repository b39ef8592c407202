#pragma once

#include "engine/core/Component.h"

namespace aqueduct {

// The level screen's own controls.
class GameUI : public engine::Component {
  public:
    // The back-to-menu control.
    void OnClickBackToMesh();
    bool WantsFrames() const override { return false; }
};

}  // namespace aqueduct
