#pragma once

#include "engine/core/Component.h"

namespace aqueduct {

// The privacy-policy button: its click (bound in the scene) asks the native layer to show the
// privacy policy.
class Yinsi : public engine::Component {
  public:
    void Click_Yinsi();
    bool WantsFrames() const override { return false; }
};

}  // namespace aqueduct
