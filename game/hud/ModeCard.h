#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScreenText.h"
#include "game/board/SharedEnums.h"

namespace aqueduct {

class ConnectionManager;
class GameManager;
class GameModeManager;
class Shape;

// The card that introduces a mode the first time the player meets it: what the level limits and
// how its stars are earned, with this level's numbers and the counter's marks. It comes with the
// level, while the clouds clear, low on the screen; it never holds play back and takes no tap but
// its own button's, so a tap meant for a piece still turns the piece. It goes at the player's
// "Got it" or Enter, when the first turn ends, or when the level ends. Each mode's card is shown
// once: the preferences keep it as seen ("Mode card seen <mode>" = 1).
class ModeCard : public engine::Component {
  public:
    static constexpr const char* kSeenKeyPrefix = "Mode card seen ";

    engine::Ref<GameModeManager> referee;
    engine::Ref<GameManager> gameManager;
    engine::Ref<engine::GameObject> card;
    engine::Ref<engine::ScreenText> title;
    engine::Ref<engine::ScreenText> limit;
    engine::Ref<engine::ScreenText> stars;

    static std::string SeenKey(GameModesEnum mode);
    static bool Seen(GameModesEnum mode);
    // The card's three lines for a level of that mode and those star counts, in the current
    // language.
    static std::string TitleText(GameModesEnum mode);
    static std::string LimitText(GameModesEnum mode, int allowance);
    static std::string StarsText(GameModesEnum mode, int forThree, int forTwo);

    bool shown() const;
    // "Got it" and Enter.
    void Close();

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

  private:
    void Show();
    void Listen(bool listen);
    void OnFinishRotate(Shape* shape, RotationType type);
    void OnLevelEnd();

    engine::Ref<ConnectionManager> network_;
    engine::Ref<GameManager> game_;
};

}  // namespace aqueduct
