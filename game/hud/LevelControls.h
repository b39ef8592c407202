#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenButton.h"

namespace aqueduct {

class GameManager;
class GameModeManager;
class LevelHint;

// The level screen's undo, restart and hint, on their buttons and keys (U or Ctrl+Z, R, H).
// Each button is greyed out while its action would do nothing: undo with nothing to undo or
// while a piece turns, all three while the level does not run. Keys count as the player's
// activity as presses do, and like taps they are not taken while the offer of extra turns is up.
// In a level with stars to earn, a caption under the hint button says, while the level runs and
// until its first hint, that a win with a hint earns two stars at most.
class LevelControls : public engine::Component {
  public:
    // The alpha of a greyed-out button.
    static constexpr float kGreyedAlpha = 0.35f;
    static constexpr const char* kHintCaptionKey = "A hint caps the win at two stars";

    engine::Ref<GameManager> gameManager;
    engine::Ref<LevelHint> hint;
    engine::Ref<engine::ScreenButton> undoButton;
    engine::Ref<engine::ScreenButton> restartButton;
    engine::Ref<engine::ScreenButton> hintButton;
    engine::Ref<GameModeManager> referee;
    engine::Ref<engine::GameObject> hintCaption;

    void Undo();
    void Restart();
    void Hint();

    bool CanUndo() const;
    bool Running() const;

    void OnFrame() override;

  private:
    void TakeKeys();
    void ShowHintCaption();
    static void Grey(engine::ScreenButton* button, bool available);
    static void Activity();
};

}  // namespace aqueduct
