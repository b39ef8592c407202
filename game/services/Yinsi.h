#pragma once

#include "engine/core/Component.h"

namespace aqueduct {

// The privacy-policy button: its click (bound in the scene) asks the native layer to show the
// privacy policy. Where the layer has none to show (the desktop), the button puts itself away on
// its first frame rather than stay a button that does nothing.
class Yinsi : public engine::Component {
  public:
    void Click_Yinsi();
    void OnFirstFrame() override;
};

}  // namespace aqueduct
