#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/board/BoardManager.h"
#include "game/board/Shape.h"
#include "game/rules/GameOverDialog.h"
#include "support/FingerTap.h"
#include "support/FlowWorld.h"

namespace testing_support {

// The steps a screen test takes through the running game as a player takes them: a key, a tap
// on a screen control, a finger on a board's piece, each followed by the game time the screen
// needs to answer. A fixture that walks the screens derives from it and starts `game`.
class ScreenWalk {
  protected:
    std::unique_ptr<aqueduct::FlowWorld> game;

    void Key(engine::Key key) {
        game->world().input().KeyUp(key);
        game->RunFor(0.6);
    }
    void Tap(const std::string& name) {
        ASSERT_TRUE(game->TapScreenObject(name)) << name;
        game->RunFor(0.8);
    }
    void TurnPiece(int cell) {
        const aqueduct::BoardManager* board = aqueduct::BoardManager::Instance.get();
        ASSERT_TRUE(board && static_cast<std::size_t>(cell) < board->boardCellList.size());
        engine::GameObject* object = board->boardCellList[static_cast<std::size_t>(cell)].get();
        ASSERT_TRUE(TapCollider(game->world(), *object, [this] { game->Step(); }));
        game->RunFor(0.4);
    }
    // The board's first turnable piece, by its cell; -1 where there is none.
    int FirstPiece() const {
        const aqueduct::BoardManager* board = aqueduct::BoardManager::Instance.get();
        for (std::size_t i = 0; board && i < board->boardCellList.size(); ++i)
            if (board->boardCellList[i] &&
                board->boardCellList[i]->GetComponentInChildren<aqueduct::Shape>())
                return static_cast<int>(i);
        return -1;
    }
    // Until the level-end dialog takes presses.
    bool AwaitDialog() {
        return game->RunUntil([this] {
            const auto* dialog = game->world().FindComponent<aqueduct::GameOverDialog>();
            return dialog && dialog->buttonsTakePresses();
        });
    }
};

}  // namespace testing_support
