// BoardLayout: a short fingerprint of a board's pieces, kinds and turns.

#include "game/board/BoardLayout.h"

#include <cmath>

#include "game/board/PieceFrame.h"

namespace aqueduct {
namespace {

constexpr std::uint32_t kOffsetBasis = 2166136261u;
constexpr std::uint32_t kPrime = 16777619u;

// Whole numbers as the board reads them; an angle off the quarter turns counts in degrees,
// offset so that it cannot be taken for a quarter turn.
std::int32_t Turns(float yDegrees) {
    int quarters = 0;
    if (PieceFrame::QuarterTurns(yDegrees, quarters))
        return quarters;
    return 1000 + static_cast<std::int32_t>(std::lround(yDegrees));
}

}  // namespace

void BoardLayout::Mix(std::uint32_t& hash, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        hash ^= (bits >> shift) & 0xFFu;
        hash *= kPrime;
    }
}

std::string BoardLayout::Hex(std::uint32_t hash) {
    static const char digits[] = "0123456789abcdef";
    std::string text(8, '0');
    for (int i = 7; i >= 0; --i, hash >>= 4)
        text[static_cast<std::size_t>(i)] = digits[hash & 0xFu];
    return text;
}

std::string BoardLayout::Hash(const LevelAsset& level) {
    std::uint32_t hash = kOffsetBasis;
    Mix(hash, level.Cols);
    Mix(hash, level.Rows);
    for (const LevelGridEntry& entry : level.LevelGrid) {
        Mix(hash, static_cast<std::int32_t>(std::lround(entry.Position.x)));
        Mix(hash, static_cast<std::int32_t>(std::lround(entry.Position.z)));
        Mix(hash, static_cast<std::int32_t>(entry.ShapeType));
        Mix(hash, static_cast<std::int32_t>(entry.LinkType));
        Mix(hash, Turns(entry.Rotation.y));
    }
    return Hex(hash);
}

std::string BoardLayout::Empty() {
    return Hex(kOffsetBasis);
}

}  // namespace aqueduct
