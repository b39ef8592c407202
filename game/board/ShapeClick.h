#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace aqueduct {

class Shape;

// Sits on the object with the piece's collider and forwards the player's taps to the piece.
class ShapeClick : public engine::Component {
  public:
    engine::Ref<Shape> shape;

    void OnFirstFrame() override;
    void OnTap() override;
};

}  // namespace aqueduct
