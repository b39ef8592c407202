#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "game/board/SharedEnums.h"

namespace aqueduct {

// The open ends of the pieces in the piece frame, as the templates lay out their connectors: a
// connector in slot k lies half a unit from the piece's centre, k quarter turns clockwise (seen
// from above) from +z. A set of ends is a four-bit mask, bit k for slot k. Turning a piece by a
// quarter turn clockwise moves the end in slot k to direction k + 1. On the board, direction 0
// is +z (the next row), 1 is +x (the next column), 2 is -z and 3 is -x.
class PieceFrame {
  public:
    using Ends = std::uint8_t;

    // The open slots of an interior piece of that kind (none for Empty).
    static Ends OpenSlots(ShapeTypeEnum type);
    // The open slots of the piece a border cell of that kind holds: source and exit pieces are
    // straight; a border cell of any other kind stays empty.
    static Ends BorderSlots(ShapeTypeEnum type);
    // Whether the player may turn a piece of that kind in an ordinary interior cell.
    static bool Turnable(ShapeTypeEnum type);

    static Ends Turned(Ends ends, int quarterTurns);
    static bool Has(Ends ends, int direction) { return (ends >> Wrap(direction)) & 1u; }
    static int Opposite(int direction) { return Wrap(direction + 2); }
    static int Wrap(int direction) { return ((direction % 4) + 4) % 4; }
    // The grid step (column, row) one cell in that direction.
    static glm::ivec2 Step(int direction) {
        // Inline: the level tools' searches and walks take millions of steps.
        constexpr int kColumns[4] = {0, 1, 0, -1};
        constexpr int kRows[4] = {1, 0, -1, 0};
        const int d = Wrap(direction);
        return {kColumns[d], kRows[d]};
    }
    // A y angle in degrees as whole quarter turns (0 .. 3); false when it is not a multiple of
    // 90 degrees (within a thousandth of a degree).
    static bool QuarterTurns(float yDegrees, int& quarters);
};

}  // namespace aqueduct
