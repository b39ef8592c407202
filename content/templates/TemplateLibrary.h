#pragma once

#include <array>
#include <string>

#include "game/board/SharedEnums.h"

namespace engine {
class Resources;
}

namespace aqueduct {

// Offers the board's authored objects to the resource store by name: the piece templates
// ("Pieces/Straight" .. "Pieces/Geyser", "Pieces/Source", "Pieces/Exit"), the cell templates
// ("Cells/Cell", "Cells/BorderCell"), the board holder ("Board"), the materials "Sluvet" and
// "Water" and the shadow sprite "Sprites/PieceShadow".
class TemplateLibrary {
  public:
    static constexpr std::array<ShapeTypeEnum, 9> kInteriorKinds{
        ShapeTypeEnum::Straight,      ShapeTypeEnum::Corner,      ShapeTypeEnum::Tee,
        ShapeTypeEnum::StraightFixed, ShapeTypeEnum::CornerFixed, ShapeTypeEnum::TeeFixed,
        ShapeTypeEnum::Watermill,     ShapeTypeEnum::Screw,       ShapeTypeEnum::Geyser};
    static constexpr const char* kSourceName = "Pieces/Source";
    static constexpr const char* kExitName = "Pieces/Exit";
    static constexpr const char* kCellName = "Cells/Cell";
    static constexpr const char* kBorderCellName = "Cells/BorderCell";
    static constexpr const char* kBoardName = "Board";

    static std::string PieceName(ShapeTypeEnum kind);
    static void Register(engine::Resources& resources);
};

}  // namespace aqueduct
