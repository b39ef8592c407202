#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace aqueduct {

class GameManager;
class Shape;

// Keyboard play: the arrow keys move a visible cursor over the pieces the player can turn, and
// Space turns the piece under it as a tap would. The cursor shows from the first of those keys
// on, while the level runs.
class BoardCursor : public engine::Component {
  public:
    // The cursor stands this high above the board, over the pieces' rims.
    static constexpr float kHeight = 0.32f;

    engine::Ref<GameManager> gameManager;
    // The frame drawn around the piece under the cursor.
    engine::Ref<engine::GameObject> marker;

    // The board cell under the cursor, or -1 before the first key.
    int cell() const { return cell_; }
    // Moves to the turnable piece nearest in that board direction (x column, y row); stays
    // when there is none.
    void Move(glm::ivec2 direction);
    void TurnPiece();

    void OnFrame() override;

  private:
    void TakeKeys();
    bool Show();
    void Place();
    static bool Turnable(const Shape* piece);
    static Shape* PieceAt(int cell);

    int cell_ = -1;
};

}  // namespace aqueduct
