#pragma once

#include "engine/core/Component.h"

namespace aqueduct {

// Sits on the holiday decorations of a scene: in the Christmas window they are shown (and their
// drawn parts marked static), otherwise every one of them is switched off, whatever the scene
// left them at.
class ChristmasEnvironment : public engine::Component {
  public:
    void OnCreate() override;
    bool WantsFrames() const override { return false; }
};

}  // namespace aqueduct
