// PieceFrame: the open ends of the pieces in the piece frame.

#include "game/board/PieceFrame.h"

#include <cmath>

namespace aqueduct {
namespace {

// Gives each piece kind a four-bit mask of open ends and does the arithmetic on such masks and on
// angles. The masks hold for a piece at zero turns; Turned then brings them to board directions.
constexpr PieceFrame::Ends kStraight = 0b0101;  // R0, R180
constexpr PieceFrame::Ends kCorner = 0b0110;    // R90, R180
constexpr PieceFrame::Ends kTee = 0b0111;       // R0, R90, R180
constexpr PieceFrame::Ends kCross = 0b1111;     // all four

}  // namespace

PieceFrame::Ends PieceFrame::OpenSlots(ShapeTypeEnum type) {
    switch (type) {
        case ShapeTypeEnum::Straight:
        case ShapeTypeEnum::StraightFixed:
        case ShapeTypeEnum::Watermill:
        case ShapeTypeEnum::Screw:
            return kStraight;
        case ShapeTypeEnum::Corner:
        case ShapeTypeEnum::CornerFixed:
            return kCorner;
        case ShapeTypeEnum::Tee:
        case ShapeTypeEnum::TeeFixed:
            return kTee;
        case ShapeTypeEnum::Geyser:
            return kCross;
        default:
            return 0;
    }
}

PieceFrame::Ends PieceFrame::BorderSlots(ShapeTypeEnum type) {
    return type == ShapeTypeEnum::Straight ? kStraight : 0;
}

bool PieceFrame::Turnable(ShapeTypeEnum type) {
    return OpenSlots(type) != 0 && !IsFixedShape(type);
}

PieceFrame::Ends PieceFrame::Turned(Ends ends, int quarterTurns) {
    // Wrapping first keeps both shifts within 1 to 4, even for negative turns. Bits pushed past
    // bit 3 come back at the bottom: a corner, 0b0110, turned by 3 gives 0b0011.
    const int q = Wrap(quarterTurns);
    return static_cast<Ends>(((ends << q) | (ends >> (4 - q))) & 0b1111);
}

bool PieceFrame::QuarterTurns(float yDegrees, int& quarters) {
    const double turns = static_cast<double>(yDegrees) / 90.0;
    const double whole = std::round(turns);
    if (std::abs(turns - whole) * 90.0 > 1e-3)
        return false;
    // The remainder is taken before narrowing to int, and Wrap lifts negatives: -90 degrees gives
    // -1, then 3.
    quarters = Wrap(static_cast<int>(static_cast<long long>(whole) % 4));
    return true;
}

}  // namespace aqueduct
