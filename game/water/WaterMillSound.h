#pragma once

#include "engine/core/Component.h"

namespace aqueduct {

// Starts the watermill's sound when the watermill piece appears.
class WaterMillSound : public engine::Component {
  public:
    void OnFirstFrame() override;
};

}  // namespace aqueduct
