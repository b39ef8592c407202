// ShapeClick: forwards the player's taps on a piece's collider to the piece.

#include "game/board/ShapeClick.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/board/Shape.h"
#include "game/rules/GameModeManager.h"

namespace aqueduct {

void ShapeClick::OnFirstFrame() {
    // Switching the collider off and on registers it afresh with the physics of its new place.
    if (auto* collider = GetComponent<engine::Collider>()) {
        collider->SetEnabled(false);
        collider->SetEnabled(true);
    }
}

// While the offer of extra turns is up, taps are meant for it and the board takes none, not even
// as activity; the panel's own layout must not be what keeps them off the pieces.
void ShapeClick::Forward() {
    if (OfferShown())
        return;
    if (Shape* target = shape.get())
        target->OnClick();
}

bool ShapeClick::OfferShown() {
    const engine::GameObject* managers = engine::World::Current().Find(kGameManagerName);
    const auto* referee = managers ? managers->GetComponent<GameModeManager>() : nullptr;
    const engine::GameObject* panel = referee ? referee->videoPanel.get() : nullptr;
    return panel && panel->activeInHierarchy();
}

}  // namespace aqueduct
