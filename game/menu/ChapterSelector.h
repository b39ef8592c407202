#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/events/Event.h"
#include "engine/math/Curve.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"

namespace aqueduct {

class ChangeChapterButton;
class ChapterIndicators;
class Chapters;

// Owns the menu's chapter selection: moves the strip of chapter islands (the scrollable) with an
// eased motion so that the selected chapter is centred, switches off the chapters out of view,
// keeps the previous and next buttons up to date, moves the indicator row and announces every
// selection. Sits on the same object as Chapters.
class ChapterSelector : public engine::Component {
  public:
    engine::Curve easeCurve = engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float stickingDist = 25.0f;
    float scrollSpeed = 1.0f;
    engine::Ref<engine::Transform> scrollable;
    std::int32_t chapter = 0;
    engine::TaskHandle transition;
    engine::Ref<ChapterIndicators> chapterIndicators;
    engine::Ref<ChangeChapterButton> prevButton;
    engine::Ref<ChangeChapterButton> nextButton;
    float cameraRate = 0.0f;
    bool chaptersCulling = true;
    std::int32_t prevSelectedChapter = 0;

    engine::Event<std::int32_t> ChapterSelectEvent{"ChapterSelectEvent", {"chapter"}};

    Chapters* chaptersScript() const { return chaptersScript_.get(); }
    std::int32_t GetActiveChapter() const { return chapter; }

    // No range test: callers pass a valid chapter index.
    void SetChapter(std::int32_t chapterNumber, bool animated);
    void SetChapter(std::int32_t chapterNumber) { SetChapter(chapterNumber, false); }
    void NextChapter();
    void PrevChapter();

    void OnCreate() override;
    void OnFirstFrame() override;
    bool WantsFrames() const override { return true; }

  private:
    engine::Task TransitionToChapter(bool animated);
    void CheckArrival();
    void ChaptersCulling();
    void StepTo(std::int32_t target);
    // The camera's screen factor, with a missing one counted as 1.
    float Rate() const { return cameraRate > 0.0f ? cameraRate : 1.0f; }

    engine::Ref<Chapters> chaptersScript_;
};

}  // namespace aqueduct
