#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/board/SharedEnums.h"

namespace aqueduct {

class MenuLevelButton;

// One chapter island: turns the saved progress of its chapter into the states of its level
// buttons and the look of the path segments between them.
class Chapter : public engine::Component {
  public:
    std::int32_t chapterNumber = 0;
    std::vector<engine::Ref<engine::SpriteRenderer>> lineRenderers;
    ChapterState chapterState = ChapterState::Open;

    const std::vector<engine::Ref<MenuLevelButton>>& levelButtons() const { return levelButtons_; }
    void UpdateLevels();
    MenuLevelButton* GetLevelButton(std::int32_t number) const;
    // The selector's notifications; a chapter has nothing to do on them.
    void OnSelected(std::int32_t /*prevChapter*/) {}
    void OnDeselected(std::int32_t /*newChapter*/) {}

    void OnCreate() override;
    void OnFirstFrame() override { UpdateLevels(); }

  private:
    LevelStateEnum SavedState(std::size_t level) const;
    void UpdateSegment(std::size_t index, LevelStateEnum state);

    std::vector<engine::Ref<MenuLevelButton>> levelButtons_;
};

}  // namespace aqueduct
