// EditorBoard: the board the puzzle editor makes, as level data.

#include "game/editor/EditorBoard.h"

#include <algorithm>
#include <cmath>

#include "game/board/PieceFrame.h"
#include "game/codes/BoardCode.h"
#include "game/puzzles/LevelShuffle.h"
#include "game/puzzles/PuzzleRandom.h"

namespace aqueduct {
namespace {

// Allowances while no way wins yet: the board can still be tested.
constexpr int kTurnsWithoutSolution = 20;

// The grid's y is the world's z. Rounding rather than truncating keeps slightly inexact positions
// in their cell: 2.999 gives 3, and -0.999 gives -1, the ring.
glm::ivec2 GridOf(const LevelGridEntry& entry) {
    return {static_cast<int>(std::lround(entry.Position.x)),
            static_cast<int>(std::lround(entry.Position.z))};
}

int QuartersOf(const LevelGridEntry& entry) {
    int quarters = 0;
    PieceFrame::QuarterTurns(entry.Rotation.y, quarters);
    return quarters;
}

// Sets the rotation about y alone and clears any tilt. Callers may pass one quarter too many, as
// Turn does, because Wrap is applied here.
void SetQuarters(LevelGridEntry& entry, int quarters) {
    entry.Rotation = {0.0f, 90.0f * static_cast<float>(PieceFrame::Wrap(quarters)), 0.0f};
}

LevelGridEntry EmptyCell(glm::ivec2 at) {
    LevelGridEntry entry;
    entry.Position = {static_cast<float>(at.x), 0.0f, static_cast<float>(at.y)};
    return entry;
}

}  // namespace

EditorBoard::EditorBoard(int cols, int rows) {
    level_.id = {-1, -1};
    // With no columns yet, Resize finds no old cell to copy and fills the board with empty ones.
    level_.Cols = 0;
    Resize(cols, rows);
}

bool EditorBoard::Inside(glm::ivec2 at) const {
    return at.x >= 0 && at.y >= 0 && at.x < cols() && at.y < rows();
}

// The four corners do not count, as they touch no cell's side: on a 5 x 4 board (-1, 0) and (2, 4)
// are on the ring, (-1, -1) is not.
bool EditorBoard::OnRing(glm::ivec2 at) const {
    const bool besideColumns = (at.y == -1 || at.y == rows()) && at.x >= 0 && at.x < cols();
    const bool besideRows = (at.x == -1 || at.x == cols()) && at.y >= 0 && at.y < rows();
    return besideColumns || besideRows;
}

// Entry 0 is the source, so the cells start at 1: with 5 columns, (2, 1) is entry 1 + 5 + 2 = 8.
// There is no bounds check; callers must make sure that the cell is inside.
LevelGridEntry& EditorBoard::Cell(glm::ivec2 at) {
    return level_.LevelGrid[static_cast<std::size_t>(1 + at.y * cols() + at.x)];
}

LevelGridEntry& EditorBoard::End(LinkTypeEnum link) {
    return link == LinkTypeEnum::In ? level_.LevelGrid.front() : level_.LevelGrid.back();
}

const LevelGridEntry* EditorBoard::At(glm::ivec2 at) const {
    if (Inside(at))
        return &level_.LevelGrid[static_cast<std::size_t>(1 + at.y * cols() + at.x)];
    // The ends lie outside the row-by-row part, so they are found by position.
    for (const LevelGridEntry* end : {&level_.LevelGrid.front(), &level_.LevelGrid.back()})
        if (GridOf(*end) == at)
            return end;
    return nullptr;
}

// A straight across the ring: along z below and beyond the board, along x beside it.
void EditorBoard::Lay(LevelGridEntry& end, glm::ivec2 at) {
    end.Position = {static_cast<float>(at.x), 0.0f, static_cast<float>(at.y)};
    end.ShapeType = ShapeTypeEnum::Straight;
    SetQuarters(end, at.y == -1 || at.y == rows() ? 0 : 1);
}

void EditorBoard::Resize(int newCols, int newRows) {
    newCols = std::clamp(newCols, 1, static_cast<int>(LevelAsset::kMaxSide));
    newRows = std::clamp(newRows, 1, static_cast<int>(LevelAsset::kMaxSide));
    // The copy keeps the old width, which is needed to index the old entries after level_ has
    // taken the new size.
    const LevelAsset old = level_;
    std::vector<LevelGridEntry> grid;
    LevelGridEntry source, exit;
    source.LinkType = LinkTypeEnum::In;
    exit.LinkType = LinkTypeEnum::Out;
    // Without an old grid, (-9, -9) is on no board's ring, so both ends go to their first places.
    const glm::ivec2 oldSource =
        old.LevelGrid.empty() ? glm::ivec2(-9) : GridOf(old.LevelGrid.front());
    const glm::ivec2 oldExit =
        old.LevelGrid.empty() ? glm::ivec2(-9) : GridOf(old.LevelGrid.back());
    level_.Cols = newCols;
    level_.Rows = newRows;
    grid.push_back(source);
    // Cells keep their coordinates but not their index: widening from 5 to 6 columns moves (2, 1)
    // from entry 8 to 9. Cells beyond the new size are dropped.
    for (int z = 0; z < newRows; ++z)
        for (int x = 0; x < newCols; ++x)
            grid.push_back(x < old.Cols && z < old.Rows
                               ? old.LevelGrid[static_cast<std::size_t>(1 + z * old.Cols + x)]
                               : EmptyCell({x, z}));
    grid.push_back(exit);
    level_.LevelGrid = std::move(grid);
    // OnRing already measures against the new size. When 5 x 4 grows to 6 x 4, an exit at (5, 3)
    // would lie inside the board, so it moves to (6, 3).
    const glm::ivec2 sourceAt = OnRing(oldSource) ? oldSource : glm::ivec2(-1, 0);
    glm::ivec2 exitAt =
        OnRing(oldExit) && oldExit != sourceAt ? oldExit : glm::ivec2(newCols, newRows - 1);
    if (exitAt == sourceAt)
        exitAt = {newCols, 0};
    Lay(End(LinkTypeEnum::In), sourceAt);
    Lay(End(LinkTypeEnum::Out), exitAt);
    Changed();
}

bool EditorBoard::Take(const LevelAsset& level) {
    std::string error;
    if (!BoardCode::Writable(level, error))
        return false;
    // The new board is built aside and replaces this one only when finished. Entries are placed by
    // their position and link type, so their order in the given level does not matter.
    EditorBoard taken(level.Cols, level.Rows);
    for (const LevelGridEntry& entry : level.LevelGrid) {
        const glm::ivec2 at = GridOf(entry);
        if (entry.LinkType == LinkTypeEnum::Regular)
            taken.Cell(at) = entry;
        else
            taken.End(entry.LinkType) = entry;
    }
    taken.level_.Features.GameMode = level.Features.GameMode;
    // The constructor judged an empty board, so the verdict and allowance must be worked out again
    // with the pieces and mode in place.
    taken.Changed();
    *this = std::move(taken);
    return true;
}

void EditorBoard::CyclePiece(glm::ivec2 at) {
    if (!Inside(at))
        return;
    LevelGridEntry& cell = Cell(at);
    // Kind 9 is followed by kind 0. The rotation carries over from kind to kind until the cell
    // becomes Empty.
    cell.ShapeType = static_cast<ShapeTypeEnum>((static_cast<int>(cell.ShapeType) + 1) % kKinds);
    if (cell.ShapeType == ShapeTypeEnum::Empty)
        SetQuarters(cell, 0);
    Changed();
}

void EditorBoard::Turn(glm::ivec2 at) {
    if (!Inside(at) || Cell(at).ShapeType == ShapeTypeEnum::Empty)
        return;
    SetQuarters(Cell(at), QuartersOf(Cell(at)) + 1);
    Changed();
}

void EditorBoard::Remove(glm::ivec2 at) {
    if (!Inside(at))
        return;
    Cell(at) = EmptyCell(at);
    Changed();
}

bool EditorBoard::PlaceEnd(glm::ivec2 at, LinkTypeEnum link) {
    const LinkTypeEnum other = link == LinkTypeEnum::In ? LinkTypeEnum::Out : LinkTypeEnum::In;
    // Only the other end's cell is refused; placing an end where it already stands succeeds.
    if (!OnRing(at) || GridOf(End(other)) == at)
        return false;
    Lay(End(link), at);
    Changed();
    return true;
}

void EditorBoard::SetMode(GameModesEnum mode) {
    level_.Features.GameMode = mode;
    Changed();
}

void EditorBoard::ClearAllCells() {
    // Only the interior entries are replaced, and the solver runs once, after the last.
    for (int z = 0; z < rows(); ++z)
        for (int x = 0; x < cols(); ++x)
            Cell({x, z}) = EmptyCell({x, z});
    Changed();
}

void EditorBoard::Shuffle(std::uint64_t seed) {
    PuzzleRandom random(seed, 0xED17u);
    LevelShuffle::Shuffle(level_, random);
    Changed();
}

// Every change is judged at once: the boards are small and the solver quick on them.
void EditorBoard::Changed() {
    // Each editing operation ends here, which keeps the verdict and the allowance in step with the
    // entries. The solver must run first, as the allowance rests on its result: a board won in 7
    // turns passes on 7, and one with no way to win passes on 20, its fewestTurns left unread.
    verdict_ = PuzzleCheck::Solve(level_);
    const int turns = verdict_.winnable ? verdict_.fewestTurns : kTurnsWithoutSolution;
    PuzzleCheck::SetFairAllowance(level_, turns);
}

}  // namespace aqueduct
