// MenuLevelButton: one level of a chapter island.

#include "game/menu/MenuLevelButton.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Waits.h"
#include "game/audio/SoundManager.h"
#include "game/board/Style.h"
#include "game/device/PowerManager.h"
#include "game/flow/LevelLoader.h"

namespace aqueduct {
namespace {

constexpr float kPi = 3.14159265f;

// Compares by number, so it holds only while every state from Passed upward is a finished level.
// UpdateState also passes the rated state's number straight to SetStars as the star count, so
// renumbering the enum changes which stars are drawn.
bool IsRated(LevelStateEnum state) {
    return static_cast<std::int32_t>(state) >= static_cast<std::int32_t>(LevelStateEnum::Passed);
}

// A number cast to the enum can hold any value; this accepts the run from Locked to ThreeStars, so
// a new state has to be numbered inside it.
bool IsKnown(LevelStateEnum state) {
    const auto v = static_cast<std::int32_t>(state);
    return v >= static_cast<std::int32_t>(LevelStateEnum::Locked) &&
           v <= static_cast<std::int32_t>(LevelStateEnum::ThreeStars);
}

}  // namespace

void MenuLevelButton::Setup() {
    Button3D::Setup();
    // The stars are found by position, as the child at index 1, so reordering the button's
    // children breaks this.
    if (engine::Transform* child = transform().GetChild(1))
        starsRenderer = child->gameObject().GetComponent<engine::SpriteRenderer>();
    // Every pulse frame multiplies this scale, so it has to be taken while the button is at rest.
    originalScale = transform().localScale;
    // A button starts out locked; it must not take taps before its chapter has shown it a state
    // (or when the saved value for it is not one it knows).
    clickable = buttonState != LevelStateEnum::Locked;
}

// Any state but Passed and Open yields the locked picture, the star states included, which is why
// UpdateState first reduces the state to one of three looks.
std::shared_ptr<engine::Sprite> MenuLevelButton::GetSprite(LevelStateEnum state) const {
    const StyleAsset& style = Style::Asset();
    const auto index = static_cast<std::size_t>(levelNumber);
    if (levelNumber >= 0 && index < style.levelsLockedSprites.size()) {
        const StyleAsset::Sprites& looks =
            state == LevelStateEnum::Passed ? style.levelsPassedSprites
            : state == LevelStateEnum::Open ? style.levelsNormalSprites
                                            : style.levelsLockedSprites;
        // The index was checked against the locked list only; another look's list may be shorter,
        // and then there is no picture.
        return index < looks.size() ? looks[index] : nullptr;
    }
    // More levels than pictures: every look shows the last open picture.
    return style.levelsNormalSprites.empty() ? nullptr : style.levelsNormalSprites.back();
}

void MenuLevelButton::SetSavedState(LevelStateEnum state) {
    if (!IsKnown(state))
        return;
    SetState(state);
}

void MenuLevelButton::SetState(LevelStateEnum state) {
    buttonState = state;
    UpdateState();
}

void MenuLevelButton::SetStars(int count) {
    engine::SpriteRenderer* stars = starsRenderer.get();
    if (!stars)
        return;
    const StyleAsset::Sprites& sprites = Style::Asset().starsSprites;
    // One star takes sprites[0] and three take sprites[2]; zero, or more than there are pictures
    // for, clears the sprite.
    const bool shown = count > 0 && static_cast<std::size_t>(count) <= sprites.size();
    stars->sprite = shown ? sprites[static_cast<std::size_t>(count) - 1] : nullptr;
}

void MenuLevelButton::UpdateState() {
    // Stopped first, so that a button leaving Open no longer pulses and one staying Open does not
    // get a second pulse below.
    StopPulse();
    const StyleAsset& style = Style::Asset();
    const bool locked = buttonState == LevelStateEnum::Locked;
    const bool open = buttonState == LevelStateEnum::Open;
    clickable = !locked;
    // Every passed look shows the passed picture; pressing shows the open one, and the other
    // way round for the open level.
    const LevelStateEnum look = locked ? LevelStateEnum::Locked
                                : open ? LevelStateEnum::Open
                                       : LevelStateEnum::Passed;
    if (engine::SpriteRenderer* normal = normalRenderer.get()) {
        normal->sprite = GetSprite(look);
        normal->color = locked ? style.button3DDisabled : style.button3DNormal;
    }
    if (engine::SpriteRenderer* pressed = pressedRenderer.get(); pressed && !locked)
        pressed->sprite = GetSprite(open ? LevelStateEnum::Passed : LevelStateEnum::Open);
    SetStars(IsRated(buttonState) ? static_cast<int>(buttonState) : 0);
    // On a hidden button no pulse starts here; OnEnable starts it once the button is shown.
    if (open && gameObject().activeInHierarchy())
        pulse = StartTask(PulseAnim());
}

void MenuLevelButton::OnEnable() {
    Button3D::OnEnable();
    // A tapped level is no longer clickable, so it does not pulse again while it is being started.
    if (buttonState == LevelStateEnum::Open && clickable && !pulse.Running()) {
        // A pulse cut off midway leaves the button at that frame's scale.
        transform().localScale = originalScale;
        pulse = StartTask(PulseAnim());
    }
}

void MenuLevelButton::StopPulse() {
    StopTask(pulse);
}

// Runs until stopped, because progress returns to zero before the loop tests it again; a curve
// whose last key is at zero ends it at once. During the rest the button keeps the last scale set.
engine::Task MenuLevelButton::PulseAnim() {
    const float duration = Style::Asset().buttonPulseCurve.LastKeyTime();
    float progress = 0.0f;
    while (progress < duration) {
        progress += engine::Time::smoothDeltaTime();
        transform().localScale = originalScale * Style::Asset().buttonPulseCurve.Evaluate(progress);
        if (progress >= duration) {
            progress = 0.0f;
            co_await engine::WaitSeconds{kPulseRestSeconds};
        }
        co_await engine::NextFrame{};
    }
}

// With debug on, even a locked button takes the ordinary tap path, so that Tap can cycle its
// state.
void MenuLevelButton::OnTap() {
    if (buttonState == LevelStateEnum::Locked && !debug)
        Shake();
    else
        Button3D::OnTap();
}

void MenuLevelButton::Shake() {
    if (PowerManager* power = PowerManager::Instance.get())
        power->Action();
    if (SoundManager* sound = SoundManager::Instance.get())
        sound->PlaySound(AudioClipEnum::LockedLevel);
    // Two shakes at once would both write the position. A restarted one does not drift, since
    // ShakeAnim offsets from originalPos and not from where the button is.
    StopTask(shake);
    shake = StartTask(ShakeAnim());
}

// Side to side about the rest position, dying away, and back to rest at the end.
engine::Task MenuLevelButton::ShakeAnim() {
    float time = 0.0f;
    while (time < kShakeSeconds) {
        time += engine::Time::smoothDeltaTime();
        // At 0.25 s the sine is at its peak (2.25 swings) and the fade is 0.375, giving 0.12 *
        // 0.375 = 0.045 sideways. The clamp matters on the last frame, where time may pass
        // kShakeSeconds.
        const float fade = std::max(0.0f, 1.0f - time / kShakeSeconds);
        const float swing = std::sin(2.0f * kPi * kShakesPerSecond * time) * kShakeWidth * fade;
        transform().localPosition = originalPos + glm::vec3(swing, 0.0f, 0.0f);
        co_await engine::NextFrame{};
    }
    transform().localPosition = originalPos;
}

void MenuLevelButton::Tap() {
    if (debug) {
        // The state-cycling aid of the editor: open, passed, one, two, three stars, open ...
        static constexpr LevelStateEnum kCycle[] = {
            LevelStateEnum::Open, LevelStateEnum::Passed, LevelStateEnum::OneStar,
            LevelStateEnum::TwoStars, LevelStateEnum::ThreeStars};
        // Advances before reading, so from a counter of 0 the first tap shows Passed, and the
        // fifth comes round to Open.
        debugCounter = (debugCounter + 1) % 5;
        SetState(kCycle[debugCounter]);
        return;
    }
    StopPulse();
    // UpdateState sets this again from the state, so a later SetState to an unlocked state makes
    // the button tappable once more.
    clickable = false;  // one tap only: the level is on its way
    if (LevelLoader* loader = LevelLoader::Instance.get())
        loader->StartLevel(&transform(), chapterNumber, levelNumber);
    Release();
}

}  // namespace aqueduct
