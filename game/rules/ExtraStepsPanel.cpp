// ExtraStepsPanel: the offer of extra turns, deaf for its first moments.

#include "game/rules/ExtraStepsPanel.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tasks/Waits.h"
#include "game/rules/GameModeManager.h"

namespace aqueduct {

void ExtraStepsPanel::OnEnable() {
    SetListening(false);
    // A wait left over from an earlier showing is stopped first; otherwise it could end early and
    // open the choices before this showing's 0.4 seconds are over.
    StopTask(wait_);
    wait_ = StartTask(ListenAfterAWhile());
}

engine::Task ExtraStepsPanel::ListenAfterAWhile() {
    co_await engine::WaitSeconds{kDeafSeconds};
    SetListening(true);
}

void ExtraStepsPanel::SetListening(bool listening) {
    listening_ = listening;
    for (const auto& ref : choices)
        if (engine::ScreenButton* choice = ref.get())
            choice->interactable = listening;
}

void ExtraStepsPanel::OnFrame() {
    GameModeManager* rules = referee.get();
    // The keys do not pass through the buttons, so their interactable flag cannot hold them back;
    // the deaf time has to be tested here too.
    if (!listening_ || !rules)
        return;
    const engine::Input& input = engine::World::Current().input();
    if (input.GetKeyUp(engine::Key::Enter))
        rules->VideoGetSteps();
    else if (input.GetKeyUp(engine::Key::N))
        rules->NoPlayVideo();
}

}  // namespace aqueduct
