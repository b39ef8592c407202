#pragma once

#include "game/menu/Button3D.h"

namespace aqueduct {

// Signs the player in to the game service, which then brings the cloud progress.
class CloudSavesButton : public Button3D {
  public:
    void Tap() override;
};

}  // namespace aqueduct
