#pragma once

#include "game/menu/Button3D.h"

namespace aqueduct {

// Opens the page where the player rates the game: the store page of the store a phone's build is
// for, the release's rating page on the desktop and in the browser. Its label says so.
class RateButton : public Button3D {
  public:
    void Tap() override;
};

}  // namespace aqueduct
