#pragma once

#include <memory>
#include <vector>

#include "engine/resources/Template.h"
#include "game/board/AbstractCell.h"

namespace aqueduct {

// A cell of the ring around the board: holds the water source or the exit (or stays empty).
class BorderCell : public AbstractCell {
  public:
    // Border piece templates; each root carries a piece component (BorderShape or Shape) naming
    // its kind.
    std::vector<std::shared_ptr<engine::Template>> CellTemplates;
    // Searched before CellTemplates for an exit (Out) cell, so that the exit can look different
    // from the source although both are straight pieces. May be empty.
    std::vector<std::shared_ptr<engine::Template>> ExitTemplates;

    void UpdateShapeType() override;
    void SetType(ShapeTypeEnum shape, LinkTypeEnum link) override;

  private:
    engine::Template* TemplateFor(ShapeTypeEnum shape, LinkTypeEnum link) const;
};

}  // namespace aqueduct
