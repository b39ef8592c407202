#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace aqueduct {

class GameManager;
class GameModeManager;
class TutorialManager;

// The level screen's controls beyond the back button: the undo, restart and hint buttons
// ("UndoButton", "RestartLevelButton", "HintButton") with their keys, the keyboard cursor over
// the board, the hint's panel for a board that cannot be won from where it stands, the first
// lesson's two lines and the line that says why a full exit is not yet a win.
class LevelControlsBuilder {
  public:
    static void Build(engine::Scene& scene, engine::GameObject& screen, GameManager& game,
                      GameModeManager& referee, TutorialManager& tutorial);
};

}  // namespace aqueduct
