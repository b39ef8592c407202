// Chapter: one chapter island.

#include "game/menu/Chapter.h"

#include "engine/core/GameObject.h"
#include "game/board/Style.h"
#include "game/menu/MenuLevelButton.h"
#include "game/progress/SaveManager.h"

namespace aqueduct {

void Chapter::OnCreate() {
    levelButtons_.clear();
    for (MenuLevelButton* button : gameObject().GetComponentsInChildren<MenuLevelButton>())
        levelButtons_.emplace_back(button);
}

MenuLevelButton* Chapter::GetLevelButton(std::int32_t number) const {
    for (const auto& button : levelButtons_)
        if (button && button->levelNumber == number)
            return button.get();
    return nullptr;
}

// Nothing saved yet means a fresh game: only the very first level is open. Otherwise a level is
// what the saved list says, and locked past its end or in a chapter not reached.
LevelStateEnum Chapter::SavedState(std::size_t level) const {
    SaveManager* save = SaveManager::Instance.get();
    if (!save || !save->ChaptersData)
        return chapterNumber == 0 && level == 0 ? LevelStateEnum::Open : LevelStateEnum::Locked;
    const ::LevelsData* saved = save->GetLevelDataByChapter(chapterNumber);
    if (!saved || level >= saved->LevelsState.size())
        return LevelStateEnum::Locked;
    return static_cast<LevelStateEnum>(saved->LevelsState[level]);
}

void Chapter::UpdateLevels() {
    for (std::size_t i = 0; i < levelButtons_.size(); ++i) {
        MenuLevelButton* button = levelButtons_[i].get();
        if (!button)
            continue;
        button->chapterNumber = chapterNumber;
        button->SetSavedState(SavedState(i));
        UpdateSegment(i, button->buttonState);
    }
}

void Chapter::UpdateSegment(std::size_t index, LevelStateEnum state) {
    if (index >= lineRenderers.size())
        return;
    engine::SpriteRenderer* line = lineRenderers[index].get();
    if (!line)
        return;
    const StyleAsset& style = Style::Asset();
    const bool walked = static_cast<std::int32_t>(state) >= 0;
    const std::size_t look = walked ? 1 : 0;
    if (look < style.levelLines.size())
        line->sprite = style.levelLines[look];
    line->color = walked ? style.button3DNormal : style.button3DDisabled;
}

}  // namespace aqueduct
