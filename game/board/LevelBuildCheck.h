#pragma once

#include <string>
#include <vector>

#include "game/board/LevelAsset.h"

namespace aqueduct {

// What keeps a level from being built into a board and played safely: no board at all, a cell
// whose place or turn is not a number or lies away from the board and its ring, a border source or
// exit that is not a straight piece (it needs two connectors), two pieces in one place (a tap
// reaches only one of them), and a level without a source or an exit, which no turn could ever
// win. Everything else the board builder makes as it stands: a
// cell between the whole cells, a tilted piece, a source or exit inside the board, a second source
// (the level check holds the shipped levels to stricter rules of its own).
class LevelBuildCheck {
  public:
    static std::vector<std::string> Problems(const LevelAsset& level);
};

}  // namespace aqueduct
