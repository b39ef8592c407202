#pragma once

#include <memory>

#include "engine/render/Sprite.h"

namespace aqueduct {

// The soft dark blob under every piece: black, most opaque in the middle and fading smoothly
// to nothing before the edge, slightly larger than a cell so neighbouring shadows blend.
class ShadowSprite {
  public:
    static constexpr int kSize = 64;
    static constexpr float kWorldSize = 1.15f;
    static constexpr float kCentreAlpha = 0.55f;

    static std::shared_ptr<engine::Sprite> Build();
};

}  // namespace aqueduct
