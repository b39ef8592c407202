// ChapterSelector: owns the menu's chapter selection.

#include "game/menu/ChapterSelector.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tasks/Waits.h"
#include "game/flow/CameraMan.h"
#include "game/flow/LevelLoader.h"
#include "game/menu/ChangeChapterButton.h"
#include "game/menu/Chapter.h"
#include "game/menu/ChapterIndicatorClick.h"
#include "game/menu/ChapterIndicators.h"
#include "game/menu/Chapters.h"
#include "game/progress/SaveManager.h"

namespace aqueduct {
namespace {

// Turns a chapter number into a strip position and keeps the rest of the menu in step with it.
// OnCreate wires up the buttons and indicators, and OnFirstFrame fits the distances to the camera
// before it selects the saved chapter. Button steps go through StepTo, which limits them to the
// existing chapters, and then SetChapter, which restarts the motion task. While the strip moves,
// that task checks for arrival and switches islands on or off each frame.
std::int32_t TotalChapters() {
    LevelLoader* loader = LevelLoader::Instance.get();
    return loader ? loader->TotalChaptersCount() : 0;
}

}  // namespace

void ChapterSelector::OnCreate() {
    for (ChapterIndicatorClick* click :
         gameObject().GetComponentsInChildren<ChapterIndicatorClick>())
        click->chapterSelector = this;
    chaptersScript_ = GetComponent<Chapters>();
    chapterIndicators = GetComponentInChildren<ChapterIndicators>();
    const auto buttons = gameObject().GetComponentsInChildren<ChangeChapterButton>();
    if (buttons.size() >= 2) {
        // Only the first button's type is looked at and the second is taken as its opposite: for
        // Next, Prev the first becomes nextButton.
        const bool firstIsPrev = buttons[0]->buttonType == ChangeChapterButtonType::Prev;
        prevButton = firstIsPrev ? buttons[0] : buttons[1];
        nextButton = firstIsPrev ? buttons[1] : buttons[0];
    }
    for (ChangeChapterButton* button : buttons)
        if (!button->chapterSelector)
            button->chapterSelector = this;
}

void ChapterSelector::OnFirstFrame() {
    engine::Camera* camera = engine::Camera::main();
    if (CameraMan* director = camera ? camera->GetComponent<CameraMan>() : nullptr) {
        cameraRate = director->cameraRate();
        if (cameraRate > 0.0f) {
            if (engine::Transform* strip = scrollable.get())
                strip->localScale /= cameraRate;
            // Must precede the SetChapter below, whose target position is a multiple of this
            // distance. It shrinks with the strip's scale: at a rate of 1.25, 25 becomes 20. A
            // second pass would divide it again.
            stickingDist /= cameraRate;
        }
    }
    SaveManager* save = SaveManager::Instance.get();
    SetChapter(save ? save->CurrentChapterNum() : 0, false);
}

void ChapterSelector::SetChapter(std::int32_t chapterNumber, bool animated) {
    if (Chapters* list = chaptersScript_.get(); list && !list->chapters().empty()) {
        const auto last = static_cast<std::int32_t>(list->chapters().size()) - 1;
        // The old number may lie outside the list, as selections are not range tested: 7 in a list
        // of five gives the last island, 4. The test for an empty list above keeps the upper bound
        // from falling below 0.
        if (Chapter* old = list->chapters()[std::clamp(chapter, 0, last)].get())
            old->OnDeselected(chapterNumber);
    }
    chapter = chapterNumber;
    if (ChapterIndicators* indicators = chapterIndicators.get())
        indicators->SetChapter(chapterNumber, animated);
    // Two running transitions would both write the strip's position.
    StopTask(transition);
    transition = StartTask(TransitionToChapter(animated));
    if (prevButton)
        prevButton->UpdateButtonState();
    if (nextButton)
        nextButton->UpdateButtonState();
    if (ChapterSelectEvent.HasSubscribers())
        ChapterSelectEvent.Invoke(chapterNumber);
    ChaptersCulling();
}

void ChapterSelector::NextChapter() {
    StepTo(chapter + 1);
}

void ChapterSelector::PrevChapter() {
    StepTo(chapter - 1);
}

void ChapterSelector::StepTo(std::int32_t target) {
    const std::int32_t count = TotalChapters();
    if (count <= 0)
        return;
    // At either end the limit gives back the current chapter and nothing happens: with 5 chapters,
    // a step from 4 to 5 becomes 4.
    target = std::clamp(target, 0, count - 1);
    if (target != chapter)
        SetChapter(target, true);
}

// A non-animated selection starts near the end of the curve, so it still settles through it
// within a frame or two.
engine::Task ChapterSelector::TransitionToChapter(bool animated) {
    engine::Transform* strip = scrollable.get();
    if (!strip)
        co_return;
    const glm::vec3 from = strip->localPosition;
    glm::vec3 to = from;
    // The strip moves left for higher chapters: chapter 2 at a distance of 25 puts it at -50.
    to.x = -(stickingDist * static_cast<float>(chapter));
    float progress = animated ? 0.0f : 0.98f;
    while (progress < 1.0f) {
        progress += scrollSpeed * engine::Time::smoothDeltaTime();
        const float t = std::clamp(easeCurve.Evaluate(progress), 0.0f, 1.0f);
        if (engine::Transform* moving = scrollable.get())
            moving->localPosition = glm::mix(from, to, t);
        CheckArrival();
        ChaptersCulling();
        co_await engine::NextFrame{};
    }
}

// The selected chapter hears that it has arrived once the strip has passed the midpoint towards
// it. nearbyint rounds halfway values to the even neighbour.
void ChapterSelector::CheckArrival() {
    engine::Transform* strip = scrollable.get();
    Chapters* list = chaptersScript_.get();
    if (!strip || !list || stickingDist == 0.0f)
        return;
    // With a distance of 25 on the way from chapter 0 to 1, x = -12.5 gives -0.5, which rounds to
    // 0, so arrival is reported only beyond it; x = -13 gives -1.
    const auto k = static_cast<std::int32_t>(std::nearbyint(strip->localPosition.x / stickingDist));
    // Chapters merely passed on the way are not told, and prevSelectedChapter limits the call to
    // one per arrival. As it starts at 0, opening on chapter 0 sends no OnSelected.
    if (k != -chapter || prevSelectedChapter == chapter)
        return;
    const auto& chapters = list->chapters();
    if (chapter >= 0 && static_cast<std::size_t>(chapter) < chapters.size())
        if (Chapter* arrived = chapters[static_cast<std::size_t>(chapter)].get())
            arrived->OnSelected(prevSelectedChapter);
    prevSelectedChapter = chapter;
}

void ChapterSelector::ChaptersCulling() {
    engine::Transform* strip = scrollable.get();
    Chapters* list = chaptersScript_.get();
    if (!chaptersCulling || !strip || !list)
        return;
    const float stripX = strip->position().x;
    for (const engine::Ref<Chapter>& entry : list->chapters()) {
        Chapter* island = entry.get();
        if (!island)
            continue;
        // The island's local x is brought to the strip's reduced scale. At rate 1.25 and distance
        // 20, with the strip at -20, an island at local 25 has offset 0 and is shown; one at 50
        // has offset 20, not below 19, and is switched off.
        const float offset = stripX + island->transform().localPosition.x / Rate();
        island->gameObject().SetActive(std::abs(offset) < stickingDist - 1.0f);
    }
}

}  // namespace aqueduct
