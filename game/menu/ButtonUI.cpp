// ButtonUI: the press feel of a screen button.

#include "game/menu/ButtonUI.h"

#include <algorithm>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/ScreenButton.h"
#include "game/board/Style.h"
#include "game/device/PowerManager.h"

namespace aqueduct {

// Plays the press and release of a screen button through one task that writes the image alphas and
// the scale. Pointer down sets the hold flag and starts the press; pointer up and pointer exit
// both lead to LetGo, which starts the release. The scale and alpha stored here are the base for
// every later step, so repeated presses do not drift, and this has to run before the first press.
void ButtonUI::OnFirstFrame() {
    rectTransform = GetComponent<engine::ScreenRect>();
    normal = GetComponent<engine::Image>();
    if (engine::Transform* child = transform().GetChild(0))
        pressed = child->gameObject().GetComponent<engine::Image>();
    stockSize = transform().localScale;
    if (normal)
        normalStockColor = normal->color;
}

// A button that takes no presses (greyed out, or not yet shown whole) does not sink either.
void ButtonUI::OnPointerDown() {
    // An object with no ScreenButton passes this test and still plays the press.
    if (const auto* button = GetComponent<engine::ScreenButton>(); button && !button->interactable)
        return;
    if (PowerManager* power = PowerManager::Instance.get())
        power->Action();
    hold = true;
    StopTask(animation);
    if (engine::Image* image = pressed.get())
        image->SetEnabled(true);
    animation = StartTask(Animate(true));
}

// A pointer that merely passes over the button finds the hold flag unset, so its exit starts no
// release.
void ButtonUI::LetGo() {
    if (hold)
        StartOutAnimation();
    hold = false;
}

void ButtonUI::StartOutAnimation() {
    StopTask(animation);
    animation = StartTask(Animate(false));
}

engine::Task ButtonUI::Animate(bool press) {
    const float end = press ? 1.0f : 2.0f;
    // A release begins at 1, the end of the press range, so a short tap jumps to the fully pressed
    // look before easing back.
    float time = press ? 0.0f : 1.0f;
    while (time < end) {
        const StyleAsset& style = Style::Asset();
        time = style.buttonsAnimDuration > 0.0f
                   ? time + engine::Time::smoothDeltaTime() / style.buttonsAnimDuration
                   : end;
        // Clamped once here, so a curve that overshoots cannot push the alphas or the scale past
        // their end values.
        const float c = std::clamp(style.buttonsCurve.Evaluate(time), 0.0f, 1.0f);
        if (engine::Image* image = normal.get())
            image->color.a = c * normalStockColor.a;
        if (engine::Image* image = pressed.get())
            image->color.a = (1.0f - c) * style.buttonPressed.a;
        // With a pressedScale of 0.9 and c at 0.5, the button is drawn at 0.95 of its stock size.
        transform().localScale = glm::mix(stockSize * style.pressedScale, stockSize, c);
        co_await engine::NextFrame{};
    }
    if (!press)
        if (engine::Image* image = pressed.get())
            image->SetEnabled(false);
}

}  // namespace aqueduct
