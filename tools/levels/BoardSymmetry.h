#pragma once

#include <string>

#include "game/board/LevelModel.h"

namespace aqueduct::levels {

// Whether two levels are the same board up to symmetry. A board's key names its mode and lists,
// cell by cell of its rectangle with the ring, the piece kind and role and, for the pieces the
// player cannot turn (fixed pieces, the source and the exit), the ends they open; the turns of
// the other pieces are only the shuffle and are left out. The canonical key is the least of the
// keys of the board turned and mirrored in the eight ways a rectangle can be; two levels are the
// same board exactly when their canonical keys are equal. The mode is part of it because the
// same small board is a different lesson under a turn or water limit (the first lessons teach
// each limit on the one row of three straights there is).
class BoardSymmetry {
  public:
    static std::string CanonicalKey(const LevelModel& model, const LevelAsset& level);

  private:
    struct Transform {
        bool swap;     // columns become rows
        bool mirrorU;  // the (new) columns run backwards
        bool mirrorV;  // the (new) rows run backwards
    };
    static std::string Key(const LevelModel& model, int cols, int rows, const Transform& t);
    static int MapDirection(int direction, const Transform& t);
};

}  // namespace aqueduct::levels
