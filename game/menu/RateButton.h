#pragma once

#include "game/menu/Button3D.h"

namespace aqueduct {

// Opens this game's page in the store the build is for.
class RateButton : public Button3D {
  public:
    void Tap() override;
};

}  // namespace aqueduct
