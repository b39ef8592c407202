#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace aqueduct {

class Shape;

// Sits on the object with the piece's collider and forwards the player's taps to the piece.
class ShapeClick : public engine::Component {
  public:
    // The scene object whose game-mode manager holds the offer of extra turns.
    static constexpr const char* kGameManagerName = "GameManager";

    engine::Ref<Shape> shape;

    void OnFirstFrame() override;
    void OnTap() override;

  private:
    static bool OfferShown();
};

}  // namespace aqueduct
