#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "game/board/SharedEnums.h"

namespace aqueduct {

class AbstractShape;

// One square of the board: the piece it holds and its role in the water network. Concrete cells
// create their piece from a template and seat it as their only child.
class AbstractCell : public engine::Component {
  public:
    ShapeTypeEnum ShapeType = ShapeTypeEnum::Empty;
    LinkTypeEnum LinkType = LinkTypeEnum::Regular;

    // Rebuilds the piece from the cell's own ShapeType and LinkType (after editing them).
    virtual void UpdateShapeType() = 0;
    // Records both values and replaces the cell's piece.
    virtual void SetType(ShapeTypeEnum shape, LinkTypeEnum link);

    // The piece the cell holds (its first child), or none.
    AbstractShape* Piece() const;

    // Marks the outer end of a source (In) or exit (Out) piece: of its connectors 0 and 1, the one
    // farther from `centre` gets IsStarter (In) or IsFinal (Out) and the other loses it; on equal
    // distances connector 1 gets the flag. Returns false, changing nothing, when the piece is
    // missing or has fewer than two connectors.
    static bool MarkOuterConnector(AbstractShape* piece, LinkTypeEnum link,
                                   const glm::vec3& centre);

    bool WantsFrames() const override { return false; }

  protected:
    // Destroys every child at once, so the cell is empty before a new piece goes in.
    void RemovePieces();
};

}  // namespace aqueduct
