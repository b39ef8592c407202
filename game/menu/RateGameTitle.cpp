// RateGameTitle: a title inviting the player to rate the game.

#include "game/menu/RateGameTitle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/board/SharedEnums.h"
#include "game/progress/SaveManager.h"

namespace aqueduct {

// Decides once, at creation, whether the title shows, and switches its object on or off to match.
// The current chapter must be listed in `chapters` and its first level must still be Open, not
// passed. Without a save manager or level data the title stays hidden.
bool RateGameTitle::ShouldShow() const {
    SaveManager* save = SaveManager::Instance.get();
    if (!save)
        return false;
    const std::int32_t current = save->CurrentChapterNum();
    if (std::find(chapters.begin(), chapters.end(), current) == chapters.end())
        return false;
    const ::LevelsData* progress = save->GetLevelDataByChapter(current);
    // The empty test must come first: front() on an empty vector is undefined.
    return progress && !progress->LevelsState.empty() &&
           progress->LevelsState.front() == static_cast<std::int32_t>(LevelStateEnum::Open);
}

void RateGameTitle::OnCreate() {
    const bool shown = ShouldShow();
    gameObject().SetActive(shown);
    if (shown)
        if (engine::Animation* player = animation.get())
            player->Play();
}

}  // namespace aqueduct
