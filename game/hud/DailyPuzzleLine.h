#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScreenText.h"

namespace aqueduct {

class GameManager;
class ModeCard;

// While the daily puzzle is played, a slim card low on the level screen says which it is: its
// date and mode, and its weekday with the difficulty the weekday sets (it rises from Monday to
// Sunday). It makes way for the mode card while that is shown, and for the level's end (the
// dialog and the code strip under it) until a restart.
class DailyPuzzleLine : public engine::Component {
  public:
    engine::Ref<engine::GameObject> card;
    engine::Ref<engine::ScreenText> first;
    engine::Ref<engine::ScreenText> second;
    engine::Ref<ModeCard> modeCard;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

  private:
    void Subscribe(bool subscribe);
    void OnLevelOver() { over_ = true; }
    void OnRestart() { over_ = false; }

    bool daily_ = false;
    bool over_ = false;
    engine::Ref<GameManager> game_;
};

}  // namespace aqueduct
