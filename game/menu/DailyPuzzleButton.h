#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScreenText.h"
#include "game/board/SharedEnums.h"

namespace aqueduct {

// The menu's entry to the daily puzzle: below its title, today's date and mode, the weekday with
// the difficulty it sets, and today's stars once today's puzzle is won with the streak of days in
// a row. A tap opens today's puzzle (once: the menu is left).
class DailyPuzzleButton : public engine::Component {
  public:
    engine::Ref<engine::ScreenText> dateAndMode;
    engine::Ref<engine::ScreenText> dayAndDifficulty;
    engine::Ref<engine::ScreenText> status;
    bool clickable = true;

    void OnClick();
    // "★★" and "3 days in a row" on two lines; empty before the first win.
    static std::string StatusText(std::optional<LevelStateEnum> today, int streak);

    void OnFirstFrame() override;
};

}  // namespace aqueduct
