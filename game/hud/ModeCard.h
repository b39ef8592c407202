#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScreenRect.h"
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
    static constexpr float kTitleFont = 34.0f;
    static constexpr float kLineFont = 24.0f;
    static constexpr float kButtonFont = 28.0f;
    static constexpr float kWidth = 740.0f;
    static constexpr float kBottomMargin = 16.0f;
    static constexpr float kPadding = 14.0f;
    static constexpr float kRowGap = 2.0f;

    // The card on a screen of that size at the player's text size, in reference pixels: its
    // width, its rows (the title, the limit, the stars, the button) each with room for the
    // longest of its texts in any language, the button's size and the whole height. The camera
    // frames a board clear of it in a level that shows it.
    struct Layout {
        float width = 0.0f;
        std::vector<float> rows;
        glm::vec2 button{0.0f};
        float height = 0.0f;
    };
    static Layout LayoutFor(int screenWidth, int screenHeight);
    // Where the card stands on a screen of that size, in pixels with the origin at the bottom
    // left.
    static engine::ScreenRect::Rect RectOf(int screenWidth, int screenHeight);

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
