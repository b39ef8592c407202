// Star: one star of the win dialog: pops in with its sound and fades out again.

#include "game/rules/Star.h"

#include <algorithm>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Waits.h"
#include "game/audio/SoundManager.h"
#include "game/board/Style.h"

namespace aqueduct {

void Star::OnFirstFrame() {
    TakeParts();
}

// The dialog may show a star before the star's own first frame.
void Star::TakeParts() {
    if (!rectTransform)
        rectTransform = GetComponent<engine::ScreenRect>();
    if (!image)
        image = GetComponent<engine::Image>();
}

// The running animation is stopped first, because the show and hide tasks both write the picture's
// alpha and would overwrite each other.
void Star::Show() {
    TakeParts();
    StopTask(animation_);
    animation_ = StartTask(ShowTask());
    if (SoundManager* sound = SoundManager::Instance.get())
        sound->PlaySound(StarNumber);
}

// The old task is stopped and its handle dropped even when the star is inactive; only the fade
// itself needs an active star.
void Star::Hide() {
    StopTask(animation_);
    animation_.Reset();
    if (isActiveAndEnabled())
        animation_ = StartTask(HideTask());
}

// Time is added before the curves are read, so the first frame is already past zero and the last
// can go beyond 1. With a duration of 0.5 and a frame of 0.1, the first pass has t = 0.2: size is
// read at 0.2 and alpha at 0.8, since the alpha curve is run backwards.
engine::Task Star::ShowTask() {
    // A finished fade leaves the picture disabled, so it must be switched on again here.
    if (engine::Image* picture = image.get())
        picture->SetEnabled(true);
    const StyleAsset& style = Style::Asset();
    const float duration = style.singleStarAnimDuration;
    float progress = 0.0f;
    while (progress < duration) {
        progress += engine::Time::deltaTime();
        const float t = progress / duration;
        if (engine::Image* picture = image.get())
            picture->color.a = style.buttonsCurve.Evaluate(1.0f - t);
        const float size = style.starsInCurve.Evaluate(t);
        transform().localScale = {size, size, 1.0f};
        co_await engine::NextFrame{};
    }
}

engine::Task Star::HideTask() {
    const float duration = Style::Asset().singleStarAnimDuration;
    float progress = 0.0f;
    while (progress < duration) {
        progress += engine::Time::deltaTime();
        // The last step can overshoot: 0.55 of 0.5 seconds would give an alpha of -0.1 without the
        // lower bound.
        if (engine::Image* picture = image.get())
            picture->color.a = std::max(0.0f, 1.0f - progress / duration);
        co_await engine::NextFrame{};
    }
    if (engine::Image* picture = image.get())
        picture->SetEnabled(false);
}

}  // namespace aqueduct
