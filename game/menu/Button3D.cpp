// Button3D: a sprite button placed in the world and pressed through its collider.

#include "game/menu/Button3D.h"

#include <algorithm>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Waits.h"
#include "game/board/Style.h"
#include "game/device/PowerManager.h"

namespace aqueduct {
namespace {

constexpr float kVisibilityFadeSeconds = 2.0f;

glm::vec4 WithAlpha(glm::vec4 colour, float alpha) {
    colour.a = alpha;
    return colour;
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

// The position at creation becomes the rest position. An object without a child leaves
// pressedRenderer unset, which is why the later code tests both renderers before using them.
void Button3D::Setup() {
    normalRenderer = GetComponent<engine::SpriteRenderer>();
    if (engine::Transform* child = transform().GetChild(0))
        pressedRenderer = child->gameObject().GetComponent<engine::SpriteRenderer>();
    originalPos = transform().localPosition;
}

// Both are set together because a running Transaction writes localPosition every frame from
// originalPos; moving the transform alone would be undone by the next press.
void Button3D::PlaceAt(const glm::vec3& localPosition) {
    originalPos = localPosition;
    transform().localPosition = localPosition;
}

void Button3D::OnPress() {
    if (clickable)
        Press();
}

void Button3D::OnRelease() {
    if (clickable)
        Release();
}

void Button3D::OnTap() {
    if (clickable)
        Tap();
}

void Button3D::Press() {
    if (PowerManager* power = PowerManager::Instance.get())
        power->Action();
    TerminateAnimation();
    // Transaction only changes colours, so the pressed sprite has to be enabled here to be seen;
    // the end of a release disables it again.
    if (engine::SpriteRenderer* pressed = pressedRenderer.get())
        pressed->SetEnabled(true);
    animation = StartTask(Transaction(true));
}

void Button3D::Release() {
    TerminateAnimation();
    animation = StartTask(Transaction(false));
}

void Button3D::ShowButton() {
    TerminateAnimation();
    animation = StartTask(MakeVisible(true));
    clickable = true;
}

void Button3D::HideButton() {
    // Presses stop counting at once, although the fade itself begins only after
    // delayVisibilityChange.
    TerminateAnimation();
    animation = StartTask(MakeVisible(false));
    clickable = false;
}

void Button3D::TerminateAnimation() {
    // Press, release, show and hide share this one handle, so each stops whatever ran before it
    // and no two tasks write the colours at the same time.
    StopTask(animation);
}

// The style's curve runs 1 -> 0 over the first unit of time (the press) and 0 -> 1 over the
// second (the release). A release always starts at time 1, so a short tap jumps to the fully
// pressed look and eases back from there.
engine::Task Button3D::Transaction(bool press) {
    const float end = press ? 1.0f : 2.0f;
    float time = press ? 0.0f : 1.0f;
    const glm::vec4 transparent =
        WithAlpha(normalRenderer ? normalRenderer->color : glm::vec4(1.0f), 0.0f);
    const glm::vec3 sunk = originalPos - glm::vec3(0.0f, Style::Asset().deltaPress, 0.0f);
    while (time < end) {
        // Looked up every frame: the style lives elsewhere and may go while the task waits.
        const StyleAsset& style = Style::Asset();
        // Time is counted in units of the duration: at 0.2 seconds, a frame of 0.02 adds 0.1, so a
        // press takes about ten frames. A zero or negative duration avoids the division and
        // finishes in one pass.
        time = style.buttonsAnimDuration > 0.0f
                   ? time + engine::Time::smoothDeltaTime() / style.buttonsAnimDuration
                   : end;
        const float c = style.buttonsCurve.Evaluate(time);
        if (normalRenderer)
            normalRenderer->color = glm::mix(transparent, style.button3DNormal, Clamp01(c));
        if (pressedRenderer)
            pressedRenderer->color = glm::mix(transparent, style.button3DPressed, Clamp01(1 - c));
        // A curve value of 1 is the rest position and 0 fully sunk: at 0.25 with a deltaPress of
        // 0.2 the button stands 0.15 below originalPos.
        transform().localPosition = glm::mix(originalPos, sunk, Clamp01(1.0f - c));
        co_await engine::NextFrame{};
    }
    if (!press && pressedRenderer)
        pressedRenderer->SetEnabled(false);
}

engine::Task Button3D::MakeVisible(bool visible) {
    co_await engine::WaitSeconds{delayVisibilityChange};
    // An earlier hide or release may have left the renderers disabled, and a fade on them would
    // not show.
    if (normalRenderer)
        normalRenderer->SetEnabled(true);
    if (pressedRenderer)
        pressedRenderer->SetEnabled(true);
    // The colours are read after the delay, so the fade starts from what is on screen by then.
    const glm::vec4 normal = normalRenderer ? normalRenderer->color : glm::vec4(1.0f);
    const glm::vec4 pressed = pressedRenderer ? pressedRenderer->color : glm::vec4(1.0f);
    const glm::vec4 normalFrom = visible ? WithAlpha(normal, 0.0f) : normal;
    const glm::vec4 normalTo = visible ? normal : WithAlpha(normal, 0.0f);
    const glm::vec4 pressedFrom = visible ? WithAlpha(normal, 0.0f) : pressed;
    const glm::vec4 pressedTo = WithAlpha(pressed, 0.0f);
    gameObject().SetActive(true);
    float time = 0.0f;
    while (time < kVisibilityFadeSeconds) {
        time += engine::Time::smoothDeltaTime();
        // The clamp makes the last step land exactly on the target colours even when the frame
        // overshoots: 0.5 seconds gives 0.25, and 2.01 gives 1.
        const float t = Clamp01(time / kVisibilityFadeSeconds);
        if (normalRenderer)
            normalRenderer->color = glm::mix(normalFrom, normalTo, t);
        if (pressedRenderer)
            pressedRenderer->color = glm::mix(pressedFrom, pressedTo, t);
        co_await engine::NextFrame{};
    }
    // Renderers are disabled only once the fade out has finished; doing it earlier would cut it
    // short.
    if (!visible) {
        if (normalRenderer)
            normalRenderer->SetEnabled(false);
        if (pressedRenderer)
            pressedRenderer->SetEnabled(false);
    }
}

}  // namespace aqueduct
