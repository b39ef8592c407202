#pragma once

#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskHandle.h"
#include "engine/ui/Image.h"
#include "game/board/SharedEnums.h"
#include "game/tutorial/HintFinder.h"
#include "game/tutorial/HintSearch.h"

namespace aqueduct {

class ConnectionManager;
class GameManager;
class GameModeManager;
class LocalizedScreenText;
class Shape;

// The hint of the level screen. Asked, it finds a fewest-turns way to win from the board as it
// stands and makes the next piece of that way glow until it is turned ("HintShown" in the event
// log). When no way wins from here within the turns left, its panel says so and offers a
// restart. The search runs beside the frames, a slice of nodes a frame (a frame task), so no
// frame waits for it however large the board; while it runs the bulb glows ("HintThinking" when
// it outlasts its first frame), and a piece turned meanwhile starts it again on the new board.
class LevelHint : public engine::Component {
  public:
    static constexpr const char* kNoWayKey = "No way to the exit from here";
    static constexpr const char* kNotFoundKey = "No hint from here";
    // The nodes a frame searches: about 2 ms of a desktop's frame, 4 on a phone's page.
    static constexpr std::uint64_t kNodesPerFrame = 50'000;
    // Where a search stops and says there is no hint: two thousand frames, half a minute. Every
    // board the generator makes is answered in a frame or two, the shipped ones within four; only
    // a board written by hand can need more (one of tees with many turns to spare grows tenfold
    // with every ten turns), and the bulb should not glow on for ever.
    static constexpr std::uint64_t kSearchBudget = 2000 * kNodesPerFrame;
    // The bulb's glow while it thinks, and how long one pulse of it takes.
    static constexpr glm::vec4 kThinkingColour{1.0f, 0.82f, 0.25f, 1.0f};
    static constexpr float kPulseSeconds = 0.8f;

    engine::Ref<GameManager> gameManager;
    engine::Ref<GameModeManager> referee;
    // The panel that says no way wins from here; its line shows one of the two keys above.
    engine::Ref<engine::GameObject> noWayPanel;
    engine::Ref<LocalizedScreenText> noWayLine;
    // The hint button's picture, which glows while the search runs.
    engine::Ref<engine::Image> bulb;
    // The nodes after which a search gives up.
    std::uint64_t searchBudget = kSearchBudget;

    // Starts looking for the hint, while the level runs (a press while it looks is ignored).
    void Show();
    // Whether the search runs.
    bool thinking() const { return thinking_.Running(); }
    // The nodes the running or last search has searched.
    std::uint64_t searchedNodes() const { return search_ ? search_->nodes() : 0; }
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
    bool StartSearch();
    engine::Task Think();
    void Present(const HintFinder::Hint& hint);
    void LightBulb(float seconds);
    void RestoreBulb();
    void StopThinking();
    void Subscribe(bool subscribe);
    void Glow(int cell);
    void StopGlow();
    void ShowPanel(const char* key);
    void OnFinishRotate(Shape* shape, RotationType rotationType);
    void OnRestart();

    int glowingCell_ = -1;
    std::unique_ptr<HintSearch> search_;
    engine::TaskHandle thinking_;
    glm::vec4 bulbColour_{1.0f};  // the bulb's own colour, while it glows
    bool bulbLit_ = false;
    engine::Ref<ConnectionManager> network_;
    engine::Ref<GameManager> subscribedGame_;
};

}  // namespace aqueduct
