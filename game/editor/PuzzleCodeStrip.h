#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScreenText.h"
#include "game/board/SharedEnums.h"

namespace aqueduct {

class ConnectionManager;
class GameManager;
class Shape;

// The strip under the game-over dialog that shows the code of the puzzle being played (a daily
// or quick play puzzle, a board from a code or the editor's) with a copy button, and after a
// daily or quick play win a share button that hands on the result: the stars, the turns taken
// (an undo takes one back), the streak of days and the link. It counts the turns itself, from
// the water network's finished turns, so that the rules stay as they are; a restart starts the
// count again. Hidden for a chapter's level.
class PuzzleCodeStrip : public engine::Component {
  public:
    engine::Ref<engine::GameObject> strip;
    engine::Ref<engine::ScreenText> codeLine;
    engine::Ref<engine::GameObject> shareButton;
    // What the strip takes under the dialog (its height and the gap), in reference pixels.
    float room = 0.0f;

    const std::string& code() const { return code_; }
    int turns() const { return turns_; }
    // The text the share button hands on.
    std::string ResultText() const;

    void OnCopy();
    void OnShare();

    void OnFirstFrame() override;
    void OnDestroy() override;

  private:
    void OnTurn(Shape* piece, RotationType type);
    void OnRestart();
    void OnWin();
    void Subscribe(bool subscribe);

    std::string code_;
    int turns_ = 0;
    bool shareable_ = false;
    engine::Ref<GameManager> game_;
    engine::Ref<ConnectionManager> network_;
};

}  // namespace aqueduct
