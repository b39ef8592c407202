#pragma once

#include "engine/core/Component.h"

namespace aqueduct {

// The crash reporter's start-up component; there is no reporter to start.
class CrashlyticsInit : public engine::Component {
  public:
    void OnFirstFrame() override {}
};

}  // namespace aqueduct
