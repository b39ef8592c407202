#pragma once

#include "engine/core/Component.h"
#include "engine/events/Event.h"

namespace engine {

// A screen-layer button: a press and release on it, while interactable, raises onClick.
class ScreenButton final : public Component {
  public:
    bool interactable = true;
    Event<> onClick{""};
    bool WantsFrames() const override { return false; }
};

}  // namespace engine
