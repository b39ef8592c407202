#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/board/SharedEnums.h"
#include "game/tutorial/HintFinder.h"

namespace aqueduct {

class ConnectionManager;
class GameManager;
class GameModeManager;
class LocalizedScreenText;
class Shape;

// The hint of the level screen. Asked, it finds a fewest-turns way to win from the board as it
// stands and makes the next piece of that way glow until it is turned ("HintShown" in the event
// log). When no way wins from here within the turns left, its panel says so and offers a
// restart.
class LevelHint : public engine::Component {
  public:
    static constexpr const char* kNoWayKey = "No way to the exit from here";
    static constexpr const char* kNotFoundKey = "No hint from here";

    engine::Ref<GameManager> gameManager;
    engine::Ref<GameModeManager> referee;
    // The panel that says no way wins from here; its line shows one of the two keys above.
    engine::Ref<engine::GameObject> noWayPanel;
    engine::Ref<LocalizedScreenText> noWayLine;

    // Finds and shows the hint, while the level runs.
    void Show();
    // The panel's restart: the level starts again from its first layout.
    void OnClickRestart();
    void HidePanel();
    // The cell whose piece glows for a hint, or -1.
    int glowingCell() const { return glowingCell_; }
    // The settled quarter turns of every board cell's piece (0 where none turns).
    static std::vector<int> SettledTurns();

    void OnFirstFrame() override;
    void OnDisable() override;

  private:
    void Subscribe(bool subscribe);
    void Glow(int cell);
    void StopGlow();
    void ShowPanel(const char* key);
    void OnFinishRotate(Shape* shape, RotationType rotationType);
    void OnRestart();

    int glowingCell_ = -1;
    engine::Ref<ConnectionManager> network_;
    engine::Ref<GameManager> subscribedGame_;
};

}  // namespace aqueduct
