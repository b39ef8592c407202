// ChangeChapterButton: the previous or next chapter button of the menu.

#include "game/menu/ChangeChapterButton.h"

#include "game/board/Style.h"
#include "game/flow/LevelLoader.h"
#include "game/menu/ChapterSelector.h"

namespace aqueduct {
namespace {

// Enables or greys out a chapter button according to the active chapter's place in the list, and
// turns a tap into one step of the chapter selector. Tap does not refresh the look itself, so
// UpdateButtonState has to be called after the active chapter changes.
std::int32_t ChaptersCount() {
    LevelLoader* loader = LevelLoader::Instance.get();
    return loader ? loader->TotalChaptersCount() : 0;
}

}  // namespace

void ChangeChapterButton::UpdateButtonState() {
    ChapterSelector* selector = chapterSelector.get();
    if (!selector)
        return;
    const std::int32_t chapter = selector->GetActiveChapter();
    // Chapters count from 0. With five of them, the previous button is off at chapter 0 and the
    // next button at chapter 4, where 4 + 1 equals the count.
    const bool enabled =
        buttonType == ChangeChapterButtonType::Prev ? chapter != 0 : chapter + 1 != ChaptersCount();
    enabled ? Enable() : Disable();
}

void ChangeChapterButton::Enable() {
    // A transition still running would overwrite the colours set below on its next frame.
    TerminateAnimation();
    if (normalRenderer)
        normalRenderer->color = Style::Asset().button3DNormal;
    if (pressedRenderer)
        pressedRenderer->color =
            Style::Instance ? Style::Instance->transparent : glm::vec4(1, 1, 1, 0);
    clickable = true;
}

void ChangeChapterButton::Disable() {
    TerminateAnimation();
    if (normalRenderer)
        normalRenderer->color = Style::Asset().button3DDisabled;
    // Once the flag below is cleared, a button held at this moment gets no release, so its pressed
    // look is removed here.
    if (pressedRenderer)
        pressedRenderer->color =
            Style::Instance ? Style::Instance->transparent : glm::vec4(1, 1, 1, 0);
    clickable = false;
}

void ChangeChapterButton::Tap() {
    ChapterSelector* selector = chapterSelector.get();
    if (!selector)
        return;
    if (buttonType == ChangeChapterButtonType::Prev)
        selector->PrevChapter();
    else
        selector->NextChapter();
}

}  // namespace aqueduct
