#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/board/LevelAsset.h"
#include "game/codes/ArithmeticDecoder.h"
#include "game/codes/ArithmeticEncoder.h"

namespace aqueduct {

// A whole board as the body of a puzzle code: its size, its mode and allowance, the order its
// cells are listed in, where the source and the exit lie on the ring and which way each lies
// across it, and every interior cell's piece and quarter turns. The pieces go through adaptive
// models (one for the kinds, one for the turns of each kind), so a board of few kinds makes a
// short code. A board can be written when the game plays it: 1 .. 16 a side, one entry for
// every interior cell (Empty where it holds nothing), a straight source and exit across the
// ring beside the board and nothing else on it, and every turn a whole quarter about y.
class BoardCode {
  public:
    // The orders of the cells a code keeps, so that a board read back lists them as it did
    // (the event log's layout follows the order): the generator's (source, the cells row by
    // row, exit), and every cell with the ring's by rows or by columns, as levels written by
    // hand are. Any other order is written as the generator's.
    enum class Order { SourceRowsExit = 0, Rows = 1, Columns = 2 };
    static constexpr int kOrders = 3;

    // Whether the board can be written; if not, why.
    static bool Writable(const LevelAsset& level, std::string& error);
    // Writes a writable board; `orderKept` says whether its cells' order is one a code keeps.
    static void Write(const LevelAsset& level, ArithmeticEncoder& out, bool& orderKept);
    // None when what was read is no board (the reason in `error`).
    static std::shared_ptr<LevelAsset> Read(ArithmeticDecoder& in, std::string& error);

    // The cells of the ring beside the board, in the order a code numbers them: below the first
    // row, right of the last column, beyond the last row, left of the first column.
    static std::vector<glm::ivec2> RingCells(int cols, int rows);

  private:
    static Order OrderOf(const LevelAsset& level, bool& kept);
    static void Arrange(LevelAsset& level, Order order);
};

}  // namespace aqueduct
