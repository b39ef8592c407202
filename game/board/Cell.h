#pragma once

#include <memory>
#include <vector>

#include "engine/resources/Template.h"
#include "game/board/AbstractCell.h"

namespace aqueduct {

// An interior cell: holds a piece the player plays with.
class Cell : public AbstractCell {
  public:
    // One template per piece kind; each template's root carries a Shape naming its kind.
    std::vector<std::shared_ptr<engine::Template>> CellTemplates;

    void UpdateShapeType() override;
    void SetType(ShapeTypeEnum shape, LinkTypeEnum link) override;

  private:
    engine::Template* TemplateFor(ShapeTypeEnum shape) const;
};

}  // namespace aqueduct
