// BackButton: the level screen's back button.

#include "game/hud/BackButton.h"

#include <algorithm>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Waits.h"
#include "game/board/Style.h"
#include "game/flow/GameManager.h"

namespace aqueduct {

// Drives the opacity of one canvas group from the game's events. The first frame subscribes, makes
// the button invisible and starts a delayed show; from then on a restart, a win or a loss replaces
// the running fade with a new one. The game manager subscribed to is remembered, so that
// destruction unsubscribes from that same object.
void BackButton::OnFirstFrame() {
    if (GameManager* game = GameManager::Instance.get()) {
        game->RestartEvent.Add(this, &BackButton::Show);
        game->GameWinEvent.Add(this, &BackButton::Hide);
        game->GameLooseEvent.Add(this, &BackButton::Hide);
        subscribedTo_ = game;
    }
    if (!canvasRenderer)
        canvasRenderer = GetComponent<engine::CanvasGroup>();
    if (engine::CanvasGroup* group = canvasRenderer.get())
        group->alpha = 0.0f;
    delayedShow_ = StartTask(ShowLater(Style::Asset().cameraAnimDuration));
}

void BackButton::OnDestroy() {
    if (GameManager* game = subscribedTo_.get()) {
        game->RestartEvent.Remove(this, &BackButton::Show);
        game->GameWinEvent.Remove(this, &BackButton::Hide);
        game->GameLooseEvent.Remove(this, &BackButton::Hide);
    }
    subscribedTo_.reset();
}

void BackButton::Show() {
    // The earlier fade must end first, or two tasks would write the opacity in the same frame.
    StopTask(animation);
    animation = StartTask(Fade(true));
}

void BackButton::Hide() {
    StopTask(animation);
    animation = StartTask(Fade(false));
}

engine::Task BackButton::ShowLater(float seconds) {
    co_await engine::WaitSeconds{seconds};
    Show();
}

engine::Task BackButton::Fade(bool show) {
    float progress = 0.0f;
    while (true) {
        const float duration = Style::Asset().cameraAnimDuration;
        // Also guards the division below: progress starts at 0, so a duration of 0 leaves here at
        // once.
        if (progress >= duration)
            break;
        progress += engine::Time::smoothDeltaTime();
        // With a duration of 0.5 and a progress of 0.1, f is 0.2: opacity 0.2 when showing, 0.8
        // when hiding.
        const float f = std::clamp(progress / duration, 0.0f, 1.0f);
        if (engine::CanvasGroup* group = canvasRenderer.get())
            group->alpha = show ? f : 1.0f - f;
        co_await engine::NextFrame{};
    }
    // A zero-length flight still leaves the button in its final look.
    if (engine::CanvasGroup* group = canvasRenderer.get())
        group->alpha = show ? 1.0f : 0.0f;
}

}  // namespace aqueduct
