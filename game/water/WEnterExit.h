#pragma once

#include "engine/core/Component.h"

namespace aqueduct {

// Marks the water entry and exit objects of a scene; no behaviour.
class WEnterExit : public engine::Component {
  public:
    bool WantsFrames() const override { return false; }
};

}  // namespace aqueduct
