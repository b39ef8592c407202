// LevelModel: a level's pieces as a static water network, for the level tools.

#include "game/board/LevelModel.h"

#include <cmath>
#include <deque>

#include "game/board/BoardManager.h"

namespace aqueduct {
namespace {

// Turns a level's entries into a grid of pieces, checks that they form a playable network, and
// traces the water through it. Build runs Read first and goes on to FindRoles only if no problem
// was found, because the roles rely on every piece having been placed. Pieces are referred to by
// their index in pieces_, which grid_ maps from cells and which source_ and exit_ hold. PieceAt
// and Facing answer neighbour queries on that grid, and Run floods outward from the source with
// them.
bool Whole(float value, int& out) {
    const float rounded = std::round(value);
    // NaN fails the first test because it differs from itself; infinity passes it and is caught by
    // the second, which also keeps the cast to int in range. `out` is untouched on failure.
    if (rounded != value || std::abs(rounded) > 1024.0f)
        return false;
    out = static_cast<int>(rounded);
    return true;
}

std::string EntryName(std::size_t i) {
    return "LevelGrid[" + std::to_string(i) + "]";
}

}  // namespace

LevelModel LevelModel::Build(const LevelAsset& level) {
    LevelModel model;
    // Returning here leaves the grid unbuilt, but the recorded problem makes ok() false, so Run
    // won't touch it.
    if (level.Cols < 1 || level.Rows < 1) {
        model.problems_.push_back("the board needs at least one column and one row (it has " +
                                  std::to_string(level.Cols) + " x " + std::to_string(level.Rows) +
                                  ")");
        return model;
    }
    model.Read(level);
    if (model.problems_.empty())
        model.FindRoles(level);
    return model;
}

// Collects the problems of all entries instead of stopping at the first; a faulty entry is skipped
// and gets no piece.
void LevelModel::Read(const LevelAsset& level) {
    // The ring puts the lowest cell at (-1, -1). On a 4 x 3 board the size is 6 x 5, and cell (2,
    // 1) becomes local (3, 2), index 2 * 6 + 3 = 15.
    origin_ = {-1, -1};
    size_ = {level.Cols + 2, level.Rows + 2};
    grid_.assign(static_cast<std::size_t>(size_.x * size_.y), -1);
    for (std::size_t i = 0; i < level.LevelGrid.size(); ++i) {
        const LevelGridEntry& entry = level.LevelGrid[i];
        Piece piece;
        // The index in LevelGrid, which drifts from the index in pieces_ as soon as an entry is
        // skipped.
        piece.cell = static_cast<int>(i);
        piece.type = entry.ShapeType;
        piece.link = entry.LinkType;
        // The grid is two-dimensional: at.y holds the row, taken from Position.z.
        if (!Whole(entry.Position.x, piece.at.x) || !Whole(entry.Position.z, piece.at.y) ||
            entry.Position.y != 0.0f) {
            problems_.push_back(EntryName(i) + ": the position must be whole cells with y 0");
            continue;
        }
        const glm::ivec2 local = piece.at - origin_;
        // Must come before grid_ is indexed below: an x just past the right edge would otherwise
        // land in the next row.
        if (local.x < 0 || local.y < 0 || local.x >= size_.x || local.y >= size_.y) {
            problems_.push_back(EntryName(i) + ": the cell lies outside the board and its ring");
            continue;
        }
        piece.border = BoardManager::IsBorderPosition(entry.Position, level.Cols, level.Rows);
        if (entry.Rotation.x != 0.0f || entry.Rotation.z != 0.0f ||
            !PieceFrame::QuarterTurns(entry.Rotation.y, piece.cellQuarters)) {
            problems_.push_back(EntryName(i) +
                                ": the rotation must be a whole number of quarter turns about y");
            continue;
        }
        piece.slots = piece.border ? PieceFrame::BorderSlots(entry.ShapeType)
                                   : PieceFrame::OpenSlots(entry.ShapeType);
        piece.turnable = !piece.border && entry.LinkType == LinkTypeEnum::Regular &&
                         PieceFrame::Turnable(entry.ShapeType);
        // A reference into grid_, so assigning it below fills the cell; it stays valid because
        // grid_ is not resized in this loop.
        int& slot = grid_[static_cast<std::size_t>(local.y * size_.x + local.x)];
        // Only entries with open slots compete for a cell, so an empty entry may share one with a
        // piece.
        if (slot >= 0 && piece.slots != 0) {
            problems_.push_back(EntryName(i) + ": a second piece in the cell of LevelGrid[" +
                                std::to_string(pieces_[static_cast<std::size_t>(slot)].cell) + "]");
            continue;
        }
        // A regular entry without open slots is dropped quietly and its cell stays -1, which
        // PieceAt reports as no piece.
        if (piece.slots == 0) {
            if (entry.LinkType != LinkTypeEnum::Regular)
                problems_.push_back(EntryName(i) + ": a source or exit cell without a piece (" +
                                    engine::EnumNames<ShapeTypeEnum>::Name(entry.ShapeType) +
                                    "; a border cell holds only Straight)");
            continue;
        }
        if (!piece.border && entry.LinkType != LinkTypeEnum::Regular) {
            problems_.push_back(EntryName(i) + ": a source or exit inside the board");
            continue;
        }
        // Taken before the push, so it is the index the new piece is about to get.
        slot = static_cast<int>(pieces_.size());
        pieces_.push_back(piece);
    }
}

// The game marks, of the source's and the exit's two connectors, the one farther from the board
// holder (connector 1 on equal distances).
int LevelModel::MarkedDirection(const Piece& piece, const LevelAsset& level) const {
    // On a 4 x 4 board this point is (1.25, 1.25). A source at (-1, 1) then lies at (-2.25,
    // -0.25): its left end is about 2.76 away and its right end about 1.77, so the left one is
    // marked.
    const glm::vec2 alignment(static_cast<float>(level.Cols) * 0.5f - 0.75f,
                              static_cast<float>(level.Rows) * 0.5f - 0.75f);
    const glm::vec2 centre = glm::vec2(piece.at) - alignment;
    int directions[2] = {-1, -1};
    int found = 0;
    // Slots are in the piece's own frame; adding cellQuarters gives board directions. No player
    // turns come in, as border pieces are not turnable.
    for (int slot = 0; slot < 4 && found < 2; ++slot)
        if (PieceFrame::Has(piece.slots, slot))
            directions[found++] = PieceFrame::Wrap(slot + piece.cellQuarters);
    const float d0 = glm::length(centre + 0.5f * glm::vec2(PieceFrame::Step(directions[0])));
    const float d1 = glm::length(centre + 0.5f * glm::vec2(PieceFrame::Step(directions[1])));
    return d0 > d1 ? directions[0] : directions[1];
}

// With 4 columns, a source at x -1 marked towards -x passes: x -2 is beyond the ring and x 0 is
// interior. A piece lying along the ring fails, and so does one on a ring corner, whose inner
// neighbour is still a ring cell.
void LevelModel::CheckOuterEnd(int p, int direction, const char* role, const LevelAsset& level) {
    const Piece& piece = pieces_[static_cast<std::size_t>(p)];
    const glm::ivec2 beyond = piece.at + PieceFrame::Step(direction);
    const bool outside =
        beyond.x < -1 || beyond.y < -1 || beyond.x > level.Cols || beyond.y > level.Rows;
    const glm::ivec2 inner = piece.at + PieceFrame::Step(PieceFrame::Opposite(direction));
    const bool inward =
        inner.x >= 0 && inner.y >= 0 && inner.x < level.Cols && inner.y < level.Rows;
    if (!outside || !inward)
        problems_.push_back(std::string("the ") + role + " (" + EntryName(piece.cell) +
                            ") must lie across the ring: its marked outer end facing away from "
                            "the board and its other end facing an interior cell");
}

// source_ and exit_ keep the last match, which is meaningful only when the count is exactly one.
void LevelModel::FindRoles(const LevelAsset& level) {
    int sources = 0;
    int exits = 0;
    for (std::size_t p = 0; p < pieces_.size(); ++p) {
        if (pieces_[p].link == LinkTypeEnum::In) {
            ++sources;
            source_ = static_cast<int>(p);
        } else if (pieces_[p].link == LinkTypeEnum::Out) {
            ++exits;
            exit_ = static_cast<int>(p);
        }
    }
    if (sources != 1)
        problems_.push_back("the border must hold exactly one source (In); it holds " +
                            std::to_string(sources));
    if (exits != 1)
        problems_.push_back("the border must hold exactly one exit (Out); it holds " +
                            std::to_string(exits));
    // With a role missing, its index would still be -1 and the lookups below would read outside
    // pieces_.
    if (!problems_.empty())
        return;
    starterDirection_ = MarkedDirection(pieces_[static_cast<std::size_t>(source_)], level);
    finalDirection_ = MarkedDirection(pieces_[static_cast<std::size_t>(exit_)], level);
    CheckOuterEnd(source_, starterDirection_, "source", level);
    CheckOuterEnd(exit_, finalDirection_, "exit", level);
}

// Returns -1 both for an empty cell and for a position outside the ring.
int LevelModel::PieceAt(glm::ivec2 at) const {
    const glm::ivec2 local = at - origin_;
    if (local.x < 0 || local.y < 0 || local.x >= size_.x || local.y >= size_.y)
        return -1;
    return grid_[static_cast<std::size_t>(local.y * size_.x + local.x)];
}

// Only says which piece stands next door; whether that piece opens an end back towards p is for
// the caller to test, as Run does.
int LevelModel::Facing(int p, int direction) const {
    if ((p == source_ && direction == starterDirection_) ||
        (p == exit_ && direction == finalDirection_))
        return -1;
    return PieceAt(pieces_[static_cast<std::size_t>(p)].at + PieceFrame::Step(direction));
}

// Breadth-first flood from the source. exitReached and spillingEnds are independent: water can
// reach the exit and still pour out elsewhere.
LevelModel::Flow LevelModel::Run(const std::vector<int>& turns) const {
    Flow flow;
    flow.watered.assign(pieces_.size(), false);
    if (!ok())
        return flow;
    auto endsOf = [&](int p) {
        // A list shorter than the pieces counts as 0 turns for the rest. The turns are applied
        // even to pieces that are not turnable.
        const int t =
            static_cast<std::size_t>(p) < turns.size() ? turns[static_cast<std::size_t>(p)] : 0;
        return pieces_[static_cast<std::size_t>(p)].EndsAfter(t);
    };
    std::deque<int> open{source_};
    flow.watered[static_cast<std::size_t>(source_)] = true;
    while (!open.empty()) {
        const int p = open.front();
        open.pop_front();
        const PieceFrame::Ends ends = endsOf(p);
        for (int d = 0; d < 4; ++d) {
            if (!PieceFrame::Has(ends, d))
                continue;
            // Water enters here, so this end is not a spill.
            if (p == source_ && d == starterDirection_)
                continue;
            if (p == exit_ && d == finalDirection_) {
                flow.exitReached = true;
                continue;
            }
            const int q = Facing(p, d);
            // An end spills when no piece stands there or the neighbour shows no matching end.
            // Each piece leaves the queue once, so each end is counted at most once.
            if (q < 0 || !PieceFrame::Has(endsOf(q), PieceFrame::Opposite(d))) {
                ++flow.spillingEnds;
                continue;
            }
            // Marking on entry to the queue, not on leaving it, keeps a piece from being queued
            // twice and lets the flood end on loops.
            if (!flow.watered[static_cast<std::size_t>(q)]) {
                flow.watered[static_cast<std::size_t>(q)] = true;
                open.push_back(q);
            }
        }
    }
    return flow;
}

}  // namespace aqueduct
