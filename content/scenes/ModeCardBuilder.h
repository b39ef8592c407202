#pragma once

namespace engine {
class GameObject;
}

namespace aqueduct {

class GameManager;
class GameModeManager;
class ModeCard;

// The card that introduces a mode, on the level screen: low in the middle of the screen, a title,
// a line on what the level limits, a line on its stars and a "Got it" button. Only the button
// takes touches. In its place while it is not shown, the daily puzzle's line.
class ModeCardBuilder {
  public:
    static void Build(engine::GameObject& screen, GameManager& game, GameModeManager& referee);

  private:
    static void AddDailyPuzzleLine(engine::GameObject& screen, ModeCard& modeCard);
};

}  // namespace aqueduct
