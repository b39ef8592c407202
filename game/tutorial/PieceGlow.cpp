// PieceGlow: the glow of the piece in a board cell.

#include "game/tutorial/PieceGlow.h"

#include "engine/core/GameObject.h"
#include "game/board/BoardManager.h"
#include "game/board/Shape.h"
#include "game/tutorial/ShapeTutorialAnimator.h"

namespace aqueduct {

// Reaches a piece's pulse animator by way of the shared board, going from the cell's object to the
// Shape under it and on to the object that holds its mesh; Start and Stop share this lookup, so a
// missing link at any step comes out as false or as no action.
ShapeTutorialAnimator* PieceGlow::Of(int cell) {
    const BoardManager* board = BoardManager::Instance.get();
    if (!board || cell < 0 || static_cast<std::size_t>(cell) >= board->boardCellList.size())
        return nullptr;
    const engine::GameObject* object = board->boardCellList[static_cast<std::size_t>(cell)].get();
    const Shape* piece = object ? object->GetComponentInChildren<Shape>() : nullptr;
    const engine::MeshFilter* mesh = piece ? piece->meshFilter.get() : nullptr;
    return mesh ? mesh->gameObject().GetComponent<ShapeTutorialAnimator>() : nullptr;
}

bool PieceGlow::Start(int cell) {
    ShapeTutorialAnimator* glow = Of(cell);
    if (!glow)
        return false;
    glow->SetEnabled(true);
    glow->StartPulseAnimation();
    return true;
}

void PieceGlow::Stop(int cell) {
    // The animator stays enabled here; it is the pulse that ends.
    if (ShapeTutorialAnimator* glow = Of(cell))
        glow->StopImmediatelyPulseAnimation();
}

}  // namespace aqueduct
