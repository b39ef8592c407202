#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/ui/ScreenButton.h"

namespace aqueduct {

class GameModeManager;

// The offer of extra turns as the player meets it: for its first moments its choices take no
// presses, so a tap meant for a piece, already on its way as the offer comes up, lands on
// neither a piece nor a choice. Then the keys choose as the buttons do: the focused choice, which
// is "keep playing" when the offer comes, is taken by Enter or Space, Left and Right move the
// focus, and N keeps playing. So the key pressed without a thought never spends the level's
// stars on turns it may not need.
class ExtraStepsPanel : public engine::Component {
  public:
    static constexpr float kDeafSeconds = 0.4f;
    // The choices, in `choices` order.
    enum Choice { kTake = 0, kKeepPlaying = 1 };

    engine::Ref<GameModeManager> referee;
    std::vector<engine::Ref<engine::ScreenButton>> choices;
    // The ring round the focused choice.
    engine::Ref<engine::GameObject> focusRing;

    bool listening() const { return listening_; }
    int focused() const { return focused_; }

    void OnEnable() override;
    void OnFrame() override;

  private:
    engine::Task ListenAfterAWhile();
    void SetListening(bool listening);
    void Focus(int choice);
    void Choose(int choice);

    bool listening_ = false;
    int focused_ = kKeepPlaying;
    engine::TaskHandle wait_;
};

}  // namespace aqueduct
