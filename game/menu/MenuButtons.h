#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace aqueduct {

// Holds the menu's sound button object for the scene; it has no behaviour of its own.
class MenuButtons : public engine::Component {
  public:
    engine::Ref<engine::GameObject> sound;
    bool WantsFrames() const override { return false; }
};

}  // namespace aqueduct
