#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenButton.h"

namespace aqueduct {

class GameManager;
class LevelHint;

// The level screen's undo, restart and hint, on their buttons and keys (U or Ctrl+Z, R, H).
// Each button is greyed out while its action would do nothing: undo with nothing to undo or
// while a piece turns, all three while the level does not run. Keys count as the player's
// activity as presses do, and like taps they are not taken while the offer of extra turns is up.
class LevelControls : public engine::Component {
  public:
    // The alpha of a greyed-out button.
    static constexpr float kGreyedAlpha = 0.35f;

    engine::Ref<GameManager> gameManager;
    engine::Ref<LevelHint> hint;
    engine::Ref<engine::ScreenButton> undoButton;
    engine::Ref<engine::ScreenButton> restartButton;
    engine::Ref<engine::ScreenButton> hintButton;

    void Undo();
    void Restart();
    void Hint();

    bool CanUndo() const;
    bool Running() const;

    void OnFrame() override;

  private:
    void TakeKeys();
    static void Grey(engine::ScreenButton* button, bool available);
    static void Activity();
};

}  // namespace aqueduct
