#pragma once

#include "game/board/AbstractShape.h"

namespace aqueduct {

// The piece of a border cell (the water source or the exit). It never turns.
class BorderShape : public AbstractShape {
  public:
    bool WantsFrames() const override { return false; }
};

}  // namespace aqueduct
