#pragma once

#include "engine/core/Component.h"

namespace engine {

// Root of a screen layer drawn over the world; higher sorting orders are drawn on top.
class Canvas final : public Component {
  public:
    int sortingOrder = 0;
    bool WantsFrames() const override { return false; }
};

}  // namespace engine
