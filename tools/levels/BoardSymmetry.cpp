// BoardSymmetry: whether two levels are the same board up to turning and mirroring.

#include "tools/levels/BoardSymmetry.h"

#include <algorithm>
#include <vector>

#include "game/board/PieceFrame.h"

namespace aqueduct::levels {

// Directions 0 .. 3 are +row, +column, -row, -column. Swapping turns +row into +column; a mirror
// reverses the axis it names afterwards.
int BoardSymmetry::MapDirection(int direction, const Transform& t) {
    glm::ivec2 step = PieceFrame::Step(direction);  // (column, row)
    if (t.swap)
        step = {step.y, step.x};
    if (t.mirrorU)
        step.x = -step.x;
    if (t.mirrorV)
        step.y = -step.y;
    for (int d = 0; d < 4; ++d)
        if (PieceFrame::Step(d) == step)
            return d;
    return direction;
}

std::string BoardSymmetry::Key(const LevelModel& model, int cols, int rows, const Transform& t) {
    // The rectangle with its ring: columns -1 .. cols, rows -1 .. rows, as 0-based u, v.
    const int width = cols + 2, depth = rows + 2;
    const int newWidth = t.swap ? depth : width, newDepth = t.swap ? width : depth;
    std::vector<std::string> cells(static_cast<std::size_t>(newWidth * newDepth), ".");
    for (const LevelModel::Piece& piece : model.pieces()) {
        int u = piece.at.x + 1, v = piece.at.y + 1;
        if (t.swap)
            std::swap(u, v);
        if (t.mirrorU)
            u = newWidth - 1 - u;
        if (t.mirrorV)
            v = newDepth - 1 - v;
        std::string cell = std::to_string(static_cast<int>(piece.type)) + "/" +
                           std::to_string(static_cast<int>(piece.link));
        if (!piece.turnable) {
            unsigned ends = 0;
            for (int d = 0; d < 4; ++d)
                if (PieceFrame::Has(piece.EndsAfter(0), d))
                    ends |= 1u << MapDirection(d, t);
            cell += "/" + std::to_string(ends);
        }
        cells[static_cast<std::size_t>(v * newWidth + u)] = cell;
    }
    std::string key = std::to_string(newWidth) + "x" + std::to_string(newDepth);
    for (const std::string& cell : cells)
        key += " " + cell;
    return key;
}

std::string BoardSymmetry::CanonicalKey(const LevelModel& model, const LevelAsset& level) {
    std::string best;
    for (int i = 0; i < 8; ++i) {
        const Transform t{(i & 4) != 0, (i & 1) != 0, (i & 2) != 0};
        std::string key = Key(model, level.Cols, level.Rows, t);
        if (best.empty() || key < best)
            best = std::move(key);
    }
    return std::to_string(static_cast<int>(level.Features.GameMode)) + ":" + best;
}

}  // namespace aqueduct::levels
