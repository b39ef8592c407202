// SteeredWay: a way across the board that never crosses itself, walked and then lengthened.

#include "game/puzzles/SteeredWay.h"

#include <cstdlib>

#include "game/board/PieceFrame.h"

namespace aqueduct {

SteeredWay::SteeredWay(int cols, int rows, PuzzleRandom& random)
    : cols_(cols), rows_(rows), random_(random) {}

std::vector<glm::ivec2> SteeredWay::Make(glm::ivec2 from, glm::ivec2 to, int length) {
    next_.assign(static_cast<std::size_t>(cols_ * rows_), -1);
    onWay_.assign(next_.size(), 0);
    cells_.clear();
    WalkTowards(Cell(from), Cell(to));
    // A detour that does not fit costs a try; a board filled as far as it goes stops them.
    for (int tries = 0; static_cast<int>(cells_.size()) < length && tries < 64 * length;)
        tries += TryDetour() ? 0 : 1;
    std::vector<glm::ivec2> way;
    way.reserve(cells_.size());
    for (int cell = Cell(from); cell >= 0; cell = next_[static_cast<std::size_t>(cell)])
        way.emplace_back(cell % cols_, cell / cols_);
    return way;
}

// Each step goes at random along one of the (one or two) directions that lead nearer the end.
void SteeredWay::WalkTowards(int from, int to) {
    const glm::ivec2 end{to % cols_, to / cols_};
    glm::ivec2 at{from % cols_, from / cols_};
    Join(from);
    while (at != end) {
        const glm::ivec2 gap = end - at;
        const int across = std::abs(gap.x);
        const int along = std::abs(gap.y);
        const bool sideways = random_.Between(1, across + along) <= across;
        const glm::ivec2 step =
            sideways ? glm::ivec2(gap.x > 0 ? 1 : -1, 0) : glm::ivec2(0, gap.y > 0 ? 1 : -1);
        const glm::ivec2 next = at + step;
        next_[static_cast<std::size_t>(Cell(at))] = Cell(next);
        Join(Cell(next));
        at = next;
    }
}

// One step of the way, a to b, becomes a, a', b', b with a' and b' the free cells beside them.
bool SteeredWay::TryDetour() {
    const int a =
        cells_[static_cast<std::size_t>(random_.Between(0, static_cast<int>(cells_.size()) - 1))];
    const int b = next_[static_cast<std::size_t>(a)];
    if (b < 0)
        return false;
    const glm::ivec2 at{a % cols_, a / cols_};
    const glm::ivec2 step = glm::ivec2{b % cols_, b / cols_} - at;
    const int side = random_.Chance(50) ? 1 : -1;
    const glm::ivec2 aside{-step.y * side, step.x * side};
    if (!Free(at + aside) || !Free(at + step + aside))
        return false;
    const int a2 = Cell(at + aside);
    const int b2 = Cell(at + step + aside);
    next_[static_cast<std::size_t>(a)] = a2;
    next_[static_cast<std::size_t>(a2)] = b2;
    next_[static_cast<std::size_t>(b2)] = b;
    Join(a2);
    Join(b2);
    return true;
}

bool SteeredWay::Free(glm::ivec2 at) const {
    if (at.x < 0 || at.y < 0 || at.x >= cols_ || at.y >= rows_)
        return false;
    return onWay_[static_cast<std::size_t>(Cell(at))] == 0;
}

void SteeredWay::Join(int cell) {
    onWay_[static_cast<std::size_t>(cell)] = 1;
    cells_.push_back(cell);
}

}  // namespace aqueduct
