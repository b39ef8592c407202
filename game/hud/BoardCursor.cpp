// BoardCursor: keyboard play, a cursor over the turnable pieces and Space to turn.

#include "game/hud/BoardCursor.h"

#include <cmath>
#include <limits>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/board/AbstractCell.h"
#include "game/board/BoardManager.h"
#include "game/board/Shape.h"
#include "game/board/ShapeClick.h"
#include "game/flow/GameManager.h"

namespace aqueduct {
namespace {

// Where a cell stands on the board's floor: x the column, y the row.
glm::vec2 FloorOf(const engine::GameObject& cell) {
    const glm::vec3 p = cell.transform().position();
    return {p.x, p.z};
}

}  // namespace

Shape* BoardCursor::PieceAt(int cell) {
    const BoardManager* board = BoardManager::Instance.get();
    // Covers the cursor's -1 as well as an index past the end of the list.
    if (!board || cell < 0 || static_cast<std::size_t>(cell) >= board->boardCellList.size())
        return nullptr;
    const engine::GameObject* object = board->boardCellList[static_cast<std::size_t>(cell)].get();
    return object ? object->GetComponentInChildren<Shape>() : nullptr;
}

bool BoardCursor::Turnable(const Shape* piece) {
    const auto* holder = piece ? piece->GetComponentInParent<AbstractCell>() : nullptr;
    // Without a piece the holder is null too, so the piece's type is read only when there is one.
    return holder && holder->LinkType == LinkTypeEnum::Regular && !IsFixedShape(piece->ShapeType);
}

// The first key shows the cursor on the first piece the player can turn.
bool BoardCursor::Show() {
    // True only when the cursor already stood on a turnable piece. A call that has to place it
    // returns false, so the key that reveals the cursor neither moves it nor turns anything.
    if (cell_ >= 0 && Turnable(PieceAt(cell_)))
        return true;
    // The -1 also drives the search: the loop stops once a cell is found, and the cursor stays
    // hidden if none is.
    cell_ = -1;
    const BoardManager* board = BoardManager::Instance.get();
    const int cells = board ? static_cast<int>(board->boardCellList.size()) : 0;
    for (int i = 0; i < cells && cell_ < 0; ++i)
        if (Turnable(PieceAt(i)))
            cell_ = i;
    return false;
}

// Of the pieces ahead in that direction, the nearest, a step aside counting twice a step ahead.
void BoardCursor::Move(glm::ivec2 direction) {
    if (!Show())
        return;
    // Show() returning true proves that the board and the cursor's cell exist, so neither is
    // tested again.
    const BoardManager* board = BoardManager::Instance.get();
    const glm::vec2 from = FloorOf(*board->boardCellList[static_cast<std::size_t>(cell_)].get());
    const glm::vec2 ahead(direction);
    // The direction turned by a quarter; its sign doesn't matter, as only the absolute value is
    // used.
    const glm::vec2 aside(-ahead.y, ahead.x);
    float best = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < board->boardCellList.size(); ++i) {
        const engine::GameObject* object = board->boardCellList[i].get();
        if (!object || !Turnable(PieceAt(static_cast<int>(i))))
            continue;
        const glm::vec2 d = FloorOf(*object) - from;
        const float along = glm::dot(d, ahead);
        // Going right, a piece at (2, 0) scores 2 and one at (1, 1) scores 1 + 2 = 3, so the one
        // straight ahead wins.
        const float score = along + 2.0f * std::abs(glm::dot(d, aside));
        // The 0.5 rules out the cursor's own cell and pieces level with it or behind. On equal
        // scores the lower index is kept.
        if (along > 0.5f && score < best) {
            best = score;
            cell_ = static_cast<int>(i);
        }
    }
}

void BoardCursor::TurnPiece() {
    if (!Show())
        return;
    Shape* piece = PieceAt(cell_);
    if (auto* click = piece ? piece->GetComponentInChildren<ShapeClick>() : nullptr)
        click->Forward();
}

void BoardCursor::OnFrame() {
    // Keys come first, so the marker shows their result in the same frame.
    TakeKeys();
    Place();
}

void BoardCursor::TakeKeys() {
    const GameManager* game = gameManager.get();
    if (!game || !game->gameRunning || ShapeClick::OfferShown())
        return;
    const engine::Input& input = engine::World::Current().input();
    // Keys act on release, so holding one doesn't repeat. The tests are independent: two keys
    // released in one frame both act, in this order.
    if (input.GetKeyUp(engine::Key::Left))
        Move({-1, 0});
    if (input.GetKeyUp(engine::Key::Right))
        Move({1, 0});
    if (input.GetKeyUp(engine::Key::Up))
        Move({0, 1});
    if (input.GetKeyUp(engine::Key::Down))
        Move({0, -1});
    if (input.GetKeyUp(engine::Key::Space))
        TurnPiece();
}

// The marker sits over the cell (not the piece, which lifts as it turns).
void BoardCursor::Place() {
    engine::GameObject* frame = marker.get();
    if (!frame)
        return;
    const GameManager* game = gameManager.get();
    const BoardManager* board = BoardManager::Instance.get();
    // The cell is checked against the present list before it is indexed, since the list can change
    // after the cursor was placed.
    const bool shown = cell_ >= 0 && game && game->gameRunning && board &&
                       static_cast<std::size_t>(cell_) < board->boardCellList.size() &&
                       board->boardCellList[static_cast<std::size_t>(cell_)];
    if (frame->activeSelf() != shown)
        frame->SetActive(shown);
    if (shown)
        frame->transform().SetPosition(
            board->boardCellList[static_cast<std::size_t>(cell_)]->transform().position() +
            glm::vec3(0.0f, kHeight, 0.0f));
}

}  // namespace aqueduct
