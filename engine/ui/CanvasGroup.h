#pragma once

#include "engine/core/Component.h"

namespace engine {

// Opacity and touch handling of a screen-layer element and everything below it.
class CanvasGroup final : public Component {
  public:
    float alpha = 1.0f;
    bool blocksTouches = true;  // false: touches pass through this group
    bool interactable = true;
    bool WantsFrames() const override { return false; }
};

}  // namespace engine
