// ChapterIndicators: the row of chapter indicators under the chapter strip.

#include "game/menu/ChapterIndicators.h"

#include <algorithm>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Waits.h"
#include "game/board/Style.h"

namespace aqueduct {
namespace {

// Moves a row of two-label indicators between their normal and selected looks, at once or over
// several frames. OnCreate takes the row's home position and the two colours, and caches child 0
// and child 1 of every indicator in two lists that share the indicators' indices. SetChapter
// stores the chapter number, then either applies the end state directly or starts the transition
// task, and both paths read that stored number. A missing indicator, child or label becomes a null
// entry that the later steps skip.
engine::TextLabel* LabelOf(const engine::Transform* indicator, std::size_t child) {
    engine::Transform* label = indicator ? indicator->GetChild(child) : nullptr;
    return label ? label->gameObject().GetComponent<engine::TextLabel>() : nullptr;
}

// Accepts a null label, so callers can pass the result of Normal or Selected without testing it
// first.
void Look(engine::TextLabel* label, const glm::vec4& colour, const glm::vec3& scale) {
    if (!label)
        return;
    label->color = colour;
    label->transform().localScale = scale;
}

}  // namespace

void ChapterIndicators::OnCreate() {
    // Every slide is computed from this home position and not from where the row stands at the
    // time, so repeated selections don't add up to a drift.
    originalPos = transform().localPosition;
    colorNormal = Style::Asset().button3DDisabled;
    colorSelected = Style::Asset().button3DNormal;
    indicatorsNormalState.clear();
    indicatorsSelectedState.clear();
    for (const auto& indicator : indicators) {
        // A null label is stored too, which keeps index i the same indicator in all three lists.
        indicatorsNormalState.emplace_back(LabelOf(indicator.get(), 0));
        indicatorsSelectedState.emplace_back(LabelOf(indicator.get(), 1));
    }
}

void ChapterIndicators::SetChapter(std::int32_t chapterNumber, bool animated) {
    chapter = chapterNumber;
    if (!animated) {
        FocusChapterIndicator();
        return;
    }
    // A transition still under way has to end first, or two tasks would write the row's position
    // and the labels in the same frames. The new one starts from wherever the old one left them.
    StopTask(transition);
    transition = StartTask(TransitionToChapter());
}

bool ChapterIndicators::IsIndicator(std::int32_t i) const {
    // The sign is tested before the cast, since -1 as a size_t would be a huge number. A chapter
    // outside the row means that no indicator is highlighted.
    return i >= 0 && static_cast<std::size_t>(i) < indicators.size();
}

engine::TextLabel* ChapterIndicators::Normal(std::size_t i) const {
    return i < indicatorsNormalState.size() ? indicatorsNormalState[i].get() : nullptr;
}

engine::TextLabel* ChapterIndicators::Selected(std::size_t i) const {
    return i < indicatorsSelectedState.size() ? indicatorsSelectedState[i].get() : nullptr;
}

// Both the immediate focus and the transition measure the selected indicator in the row's own
// space, so that the row's home position may lie anywhere in the menu.
float ChapterIndicators::SelectedX() const {
    engine::Transform* selected = IsIndicator(chapter) ? indicators[chapter].get() : nullptr;
    return selected ? selected->localPosition.x : 0.0f;
}

void ChapterIndicators::FocusChapterIndicator() {
    for (std::size_t i = 0; i < indicators.size(); ++i) {
        if (static_cast<std::int32_t>(i) == chapter)
            continue;
        engine::TextLabel* normal = Normal(i);
        // A normal label that already has exactly the normal colour counts as being at rest and is
        // left alone.
        if (!normal || normal->color == colorNormal)
            continue;
        Look(Selected(i), kTransparent, normalScale);
        Look(normal, colorNormal, normalScale);
    }
    if (IsIndicator(chapter)) {
        Look(Selected(chapter), colorSelected, selectedScale);
        Look(Normal(chapter), kTransparent, selectedScale);
    }
    if (!slides)
        return;
    glm::vec3 position = transform().localPosition;
    // Shifting the row back by the indicator's own offset brings that indicator home: with home x
    // 2 and the indicator at 3 in an unscaled row, the row goes to -1 and the indicator shows at
    // -1 + 3 = 2.
    position.x = originalPos.x - SelectedX();
    transform().localPosition = position;
}

// The other indicators blend from their present looks each frame, so they reach the normal look
// before the new one has fully grown into the selected look.
engine::Task ChapterIndicators::TransitionToChapter() {
    const glm::vec3 from = transform().localPosition;
    glm::vec3 to = from;
    if (slides)
        to.x = originalPos.x - SelectedX();
    std::vector<std::size_t> others;
    for (std::size_t i = 0; i < indicators.size(); ++i)
        if (static_cast<std::int32_t>(i) != chapter)
            if (engine::TextLabel* selected = Selected(i);
                selected && selected->color != colorNormal)
                others.push_back(i);
    float progress = 0.0f;
    while (true) {
        // Progress grows by scrollSpeed per second, so a speed of 2 takes half a second. The test
        // for the end comes after the looks are applied, so the pass that reaches 1 still draws
        // its state.
        progress += scrollSpeed * engine::Time::deltaTime();
        const float t = std::clamp(easeCurve.Evaluate(progress), 0.0f, 1.0f);
        transform().localPosition = glm::mix(from, to, t);
        for (std::size_t i : others) {
            engine::TextLabel* normal = Normal(i);
            engine::TextLabel* selected = Selected(i);
            // Blending from the present value compounds: after passes with t 0.2 and 0.4, 0.8 *
            // 0.6 = 0.48 of the old look is left, where a blend from a fixed start would leave
            // 0.6.
            const glm::vec3 scale =
                glm::mix(normal ? normal->transform().localScale : normalScale, normalScale, t);
            if (selected)
                Look(selected, glm::mix(selected->color, kTransparent, t), scale);
            if (normal)
                Look(normal, glm::mix(normal->color, colorNormal, t), scale);
        }
        if (IsIndicator(chapter)) {
            const glm::vec3 scale = glm::mix(normalScale, selectedScale, t);
            Look(Selected(chapter), glm::mix(kTransparent, colorSelected, t), scale);
            if (engine::TextLabel* normal = Normal(chapter))
                Look(normal, glm::mix(normal->color, kTransparent, t), scale);
        }
        if (progress >= 1.0f)
            break;
        co_await engine::NextFrame{};
    }
}

}  // namespace aqueduct
