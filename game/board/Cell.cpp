// Cell: an interior cell: holds a piece the player plays with.

#include "game/board/Cell.h"

#include "engine/core/GameObject.h"
#include "game/board/Shape.h"

namespace aqueduct {

// Gives an interior cell the piece of a chosen kind. SetType stores kind and role, removes the old
// piece and places a new one at the cell's own position and turn, and UpdateShapeType rebuilds
// from the stored values.
void Cell::UpdateShapeType() {
    SetType(ShapeType, LinkType);
}

void Cell::SetType(ShapeTypeEnum shape, LinkTypeEnum link) {
    ShapeType = shape;
    LinkType = link;
    // Comes before the Empty check, so setting Empty clears the cell.
    RemovePieces();
    if (shape == ShapeTypeEnum::Empty)
        return;
    engine::Template* pieceTemplate = TemplateFor(shape);
    if (!pieceTemplate)
        return;
    engine::GameObject& piece = pieceTemplate->Instantiate();
    piece.transform().SetPosition(transform().position());
    piece.transform().SetRotation(transform().rotation());
    piece.transform().SetParent(&transform(), true);
    if (link != LinkTypeEnum::Regular)
        MarkOuterConnector(piece.GetComponentInChildren<AbstractShape>(), link, glm::vec3(0.0f));
}

engine::Template* Cell::TemplateFor(ShapeTypeEnum shape) const {
    // The first template of a kind wins, so a later duplicate is never used. Null means none fits,
    // and SetType then leaves the cell without a piece.
    for (const auto& candidate : CellTemplates)
        if (candidate)
            if (const Shape* root = candidate->Get<Shape>(); root && root->ShapeType == shape)
                return candidate.get();
    return nullptr;
}

}  // namespace aqueduct
