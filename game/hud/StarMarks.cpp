// StarMarks: the marks on a counter where the stars are lost, and the stars still in reach.

#include "game/hud/StarMarks.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/rules/GameModeManager.h"

namespace aqueduct {

// Places the star marks once, on the first frame, then keeps the star row and the turn gauge up to
// date, as long as its mode is the referee's. OnFirstFrame subscribes to the tick event of its
// mode; ticks and frames both end in OnFrame, which reads the referee's present counts and ignores
// the tick's arguments.
bool StarMarks::Shows() const {
    const GameModeManager* rules = referee.get();
    return rules && rules->GameMode == mode;
}

float StarMarks::MarkFraction(int starCount) const {
    const GameModeManager* rules = referee.get();
    if (!rules)
        return 2.0f;
    const std::int32_t allowance =
        mode == GameModesEnum::LimitedSteps ? rules->stepsCounterMax : rules->waterCounterMax;
    if (allowance <= 0)
        return 2.0f;
    return static_cast<float>(rules->CountForStars(starCount)) / static_cast<float>(allowance);
}

int StarMarks::StarsInReach() const {
    const GameModeManager* rules = referee.get();
    return rules ? static_cast<int>(rules->GetLevelState()) : 0;
}

void StarMarks::OnFirstFrame() {
    if (!Shows())
        return;
    PlaceMarks();
    GameModeManager* rules = referee.get();
    if (mode == GameModesEnum::LimitedSteps)
        rules->StepTickEvent.Add(this, &StarMarks::OnTick);
    else
        rules->WaterTickEvent.Add(this, &StarMarks::OnTick);
    // Remembered so that OnDisable unsubscribes from this very referee, even if the public
    // reference has changed.
    subscribed_ = rules;
    OnFrame();
}

void StarMarks::OnDisable() {
    // Removing from both events avoids relying on mode, a public field, being the same as when the
    // handler was added.
    if (GameModeManager* rules = subscribed_.get()) {
        rules->StepTickEvent.Remove(this, &StarMarks::OnTick);
        rules->WaterTickEvent.Remove(this, &StarMarks::OnTick);
    }
    subscribed_ = nullptr;
}

void StarMarks::OnTick(std::int32_t /*max*/, std::int32_t /*count*/) {
    OnFrame();
}

// A mark no count reaches (an allowance too small for that many stars) is not shown.
void StarMarks::PlaceMarks() {
    for (std::size_t i = 0; i < marks.size(); ++i) {
        engine::Transform* mark = marks[i].get();
        if (!mark)
            continue;
        // Index 0 is the mark for three stars, index 1 the one for two.
        const float fraction = MarkFraction(3 - static_cast<int>(i));
        mark->gameObject().SetActive(fraction <= 1.0f);
        glm::vec3 at = mark->localPosition;
        // With a start of -1, a length of 2 and a fraction of 0.4, x becomes -0.2.
        at.x = gaugeStart + gaugeLength * std::clamp(fraction, 0.0f, 1.0f);
        mark->localPosition = at;
    }
}

void StarMarks::OnFrame() {
    const GameModeManager* rules = referee.get();
    if (!rules || !Shows())
        return;
    const int inReach = StarsInReach();
    for (std::size_t i = 0; i < stars.size(); ++i)
        if (engine::SpriteRenderer* star = stars[i].get())
            star->color = static_cast<int>(i) < inReach ? kStarInReach : kStarLost;
    engine::Transform* bar = gauge.get();
    if (!bar || rules->stepsCounterMax <= 0)
        return;
    const float left =
        static_cast<float>(rules->StepsCounter) / static_cast<float>(rules->stepsCounterMax);
    glm::vec3 scale = bar->localScale;
    // 5 turns left of 20 give 0.25. A count below zero is held at 0, or the bar would flip to the
    // other side.
    scale.z = std::clamp(left, 0.0f, 1.0f);
    bar->localScale = scale;
}

}  // namespace aqueduct
