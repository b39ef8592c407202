#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScreenText.h"

namespace aqueduct {

class ModeCard;

// While the daily puzzle is played, a slim card low on the level screen says which it is: its
// date and mode, and its weekday with the difficulty the weekday sets (it rises from Monday to
// Sunday). It makes way for the mode card while that is shown.
class DailyPuzzleLine : public engine::Component {
  public:
    engine::Ref<engine::GameObject> card;
    engine::Ref<engine::ScreenText> first;
    engine::Ref<engine::ScreenText> second;
    engine::Ref<ModeCard> modeCard;

    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    bool daily_ = false;
};

}  // namespace aqueduct
