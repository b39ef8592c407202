#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/ui/ScreenButton.h"

namespace aqueduct {

class GameModeManager;

// The offer of extra turns as the player meets it: for its first moments its choices take no
// presses, so a tap meant for a piece, already on its way as the offer comes up, lands on
// neither a piece nor a choice. Then Enter takes the turns and N declines them, as the buttons
// do.
class ExtraStepsPanel : public engine::Component {
  public:
    static constexpr float kDeafSeconds = 0.4f;

    engine::Ref<GameModeManager> referee;
    std::vector<engine::Ref<engine::ScreenButton>> choices;

    bool listening() const { return listening_; }

    void OnEnable() override;
    void OnFrame() override;

  private:
    engine::Task ListenAfterAWhile();
    void SetListening(bool listening);

    bool listening_ = false;
    engine::TaskHandle wait_;
};

}  // namespace aqueduct
