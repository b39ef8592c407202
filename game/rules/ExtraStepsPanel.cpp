// ExtraStepsPanel: the offer of extra turns, deaf for its first moments, "keep playing" at hand.

#include "game/rules/ExtraStepsPanel.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/ScreenRect.h"
#include "game/rules/GameModeManager.h"

namespace aqueduct {

// Keeps the offer's buttons and keys behind one flag: each enabling closes them, puts the focus
// back on "keep playing" and starts the timer task that opens them. After that, key presses move
// the focus or hand a choice to the referee, which changes the turns and hides the panel. The old
// timer is stopped before a new one starts, since otherwise it could open a fresh offer too early.
void ExtraStepsPanel::OnEnable() {
    SetListening(false);
    Focus(kKeepPlaying);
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

// The ring stands where the focused button stands.
void ExtraStepsPanel::Focus(int choice) {
    focused_ = choice;
    engine::GameObject* ring = focusRing.get();
    const auto index = static_cast<std::size_t>(choice);
    // An index past the list or a button that has gone gives null; focused_ is already set by
    // then, so the keys still choose without a ring.
    engine::ScreenButton* button = index < choices.size() ? choices[index].get() : nullptr;
    if (!ring || !button)
        return;
    auto* ringRect = ring->GetComponent<engine::ScreenRect>();
    const auto* buttonRect = button->gameObject().GetComponent<engine::ScreenRect>();
    if (ringRect && buttonRect)
        ringRect->offset = buttonRect->offset;
}

void ExtraStepsPanel::Choose(int choice) {
    if (GameModeManager* rules = referee.get()) {
        if (choice == kTake)
            rules->VideoGetSteps();
        else
            rules->NoPlayVideo();
    }
}

void ExtraStepsPanel::OnFrame() {
    if (!listening_ || !referee)
        return;
    const engine::Input& input = engine::World::Current().input();
    if (input.GetKeyUp(engine::Key::Left))
        Focus(kTake);
    else if (input.GetKeyUp(engine::Key::Right))
        Focus(kKeepPlaying);
    // The focus has moved just above, so an arrow released in the same frame counts.
    if (input.GetKeyUp(engine::Key::Enter) || input.GetKeyUp(engine::Key::Space))
        Choose(focused_);
    else if (input.GetKeyUp(engine::Key::N))
        Choose(kKeepPlaying);
}

}  // namespace aqueduct
