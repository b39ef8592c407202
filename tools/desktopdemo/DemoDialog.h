#pragma once

#include "engine/core/Component.h"

namespace demo {

// Fades the demo's level-end dialog in after a delay, through its canvas group.
class DemoDialog final : public engine::Component {
  public:
    float delay = 2.5f;
    float fadeSeconds = 0.6f;

    void OnFrame() override;

  private:
    float elapsed_ = 0.0f;
};

}  // namespace demo
