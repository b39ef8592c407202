#pragma once

#include "game/menu/Button3D.h"

namespace aqueduct {

// Signs the player in to the game service, which then brings the cloud progress. Where the
// service cannot sign in at all (the desktop without a cloud folder), the button puts itself
// away on its first frame rather than stay a button that does nothing.
class CloudSavesButton : public Button3D {
  public:
    void Tap() override;
    void OnFirstFrame() override;
    // For the first frame's look at the game service.
    bool WantsFrames() const override { return true; }
};

}  // namespace aqueduct
