// BorderCell: a cell of the ring around the board.

#include "game/board/BorderCell.h"

#include "engine/core/GameObject.h"
#include "game/board/AbstractShape.h"

namespace aqueduct {
namespace {

// Fills a ring cell with a new piece made from the first template whose root names the wanted
// kind; empty slots and roots without a shape are passed over. SetType is the way in: it records
// kind and role, drops the old piece, and lets TemplateFor choose the new one.
engine::Template* FirstOfKind(const std::vector<std::shared_ptr<engine::Template>>& templates,
                              ShapeTypeEnum shape) {
    for (const auto& candidate : templates)
        if (candidate)
            if (const auto* root = candidate->Get<AbstractShape>();
                root && root->ShapeType == shape)
                return candidate.get();
    return nullptr;
}

}  // namespace

void BorderCell::UpdateShapeType() {
    SetType(ShapeType, LinkType);
}

void BorderCell::SetType(ShapeTypeEnum shape, LinkTypeEnum link) {
    ShapeType = shape;
    LinkType = link;
    // Done before the early returns, so an Empty kind or one without a template leaves the cell
    // bare.
    RemovePieces();
    if (shape == ShapeTypeEnum::Empty)
        return;
    engine::Template* pieceTemplate = TemplateFor(shape, link);
    if (!pieceTemplate)
        return;
    engine::GameObject& piece = pieceTemplate->Instantiate();
    piece.transform().SetPosition(transform().position());
    piece.transform().SetParent(&transform(), true);
    piece.transform().SetRotation(transform().rotation());
    // Measured from the world origin; for source and exit pieces BoardManager::BuildCell marks
    // again once the cell is in place.
    if (link != LinkTypeEnum::Regular)
        MarkOuterConnector(piece.GetComponentInChildren<AbstractShape>(), link, glm::vec3(0.0f));
}

engine::Template* BorderCell::TemplateFor(ShapeTypeEnum shape, LinkTypeEnum link) const {
    // An exit kind missing from ExitTemplates falls back to the common list, so a source and an
    // exit may share a template.
    if (link == LinkTypeEnum::Out)
        if (engine::Template* exit = FirstOfKind(ExitTemplates, shape))
            return exit;
    return FirstOfKind(CellTemplates, shape);
}

}  // namespace aqueduct
