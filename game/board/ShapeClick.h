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
    void OnTap() override { Forward(); }

    // Hands a tap (or the keyboard's turn key) to the piece, unless the offer of extra turns is
    // up.
    void Forward();
    // Whether the offer of extra turns is up, so that the board takes no input.
    static bool OfferShown();
};

}  // namespace aqueduct
