// ShapeClick: forwards the player's taps on a piece's collider to the piece.

#include "game/board/ShapeClick.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/board/Shape.h"

namespace aqueduct {

void ShapeClick::OnFirstFrame() {
    // Switching the collider off and on registers it afresh with the physics of its new place.
    if (auto* collider = GetComponent<engine::Collider>()) {
        collider->SetEnabled(false);
        collider->SetEnabled(true);
    }
}

void ShapeClick::OnTap() {
    // While the game mode's video panel is up, taps are meant for it; that check joins here
    // together with the game-mode manager.
    if (Shape* target = shape.get())
        target->OnClick();
}

}  // namespace aqueduct
