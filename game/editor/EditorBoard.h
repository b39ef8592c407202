#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "game/board/LevelAsset.h"
#include "game/codes/PuzzleCheck.h"

namespace aqueduct {

// The board the puzzle editor makes, as level data: a size, one entry per interior cell (Empty
// where it holds nothing), a straight source and exit across the ring, and a mode. Its entries
// stay in the generator's order (source, the cells row by row, exit), so that its code keeps
// the board's layout. The operations are the level designer's: place, turn and remove pieces,
// move the source and the exit on the ring, clear every cell (ClearAllCells keeps the source and
// the exit) and shuffle the turnable pieces (with the level tools' seeded shuffle). The solver
// says whether it can be won and in how few turns, and the limited modes get the allowance the
// level check deems fair.
class EditorBoard {
  public:
    static constexpr int kKinds = 10;

    explicit EditorBoard(int cols = 5, int rows = 4);
    // A board read back (from a code or a kept puzzle); its entries are put in the editor's
    // order. False when it is not a board the editor makes (then nothing changes).
    bool Take(const LevelAsset& level);

    int cols() const { return level_.Cols; }
    int rows() const { return level_.Rows; }
    GameModesEnum mode() const { return level_.Features.GameMode; }
    // The entry of an interior cell, or of the source or exit when the ring cell holds one; none
    // for an empty ring cell or a cell off the board.
    const LevelGridEntry* At(glm::ivec2 at) const;
    bool Inside(glm::ivec2 at) const;
    bool OnRing(glm::ivec2 at) const;

    // A new size (1 .. 16 a side); the cells that still fit keep their pieces, and a source or
    // exit that no longer lies beside the board goes back to its first place.
    void Resize(int cols, int rows);
    // The next kind of piece in the cell (Empty after the geyser), a quarter turn, or none.
    void CyclePiece(glm::ivec2 at);
    void Turn(glm::ivec2 at);
    void Remove(glm::ivec2 at);
    // Moves the source or the exit to a ring cell beside the board (not the other one's).
    bool PlaceSource(glm::ivec2 at) { return PlaceEnd(at, LinkTypeEnum::In); }
    bool PlaceExit(glm::ivec2 at) { return PlaceEnd(at, LinkTypeEnum::Out); }
    void SetMode(GameModesEnum mode);
    void ClearAllCells();
    void Shuffle(std::uint64_t seed);

    // The verdict on the board as it stands (worked out again after every change).
    const PuzzleCheck::Verdict& verdict() const { return verdict_; }
    // The board as a level, its allowance the fair one for its fewest turns.
    const LevelAsset& level() const { return level_; }

  private:
    LevelGridEntry& Cell(glm::ivec2 at);
    LevelGridEntry& End(LinkTypeEnum link);
    bool PlaceEnd(glm::ivec2 at, LinkTypeEnum link);
    void Lay(LevelGridEntry& end, glm::ivec2 at);
    void Changed();

    LevelAsset level_;
    PuzzleCheck::Verdict verdict_;
};

}  // namespace aqueduct
