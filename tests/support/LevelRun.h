#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "support/FlowWorld.h"

namespace aqueduct {

class GameManager;
class GameModeManager;
class GameOverDialog;
class Shape;

namespace testing_rules {

// A whole game, started for the first time, whose first level (Level_0_0, played behind the
// clouds at a first start) is the one given; optionally with a chapters asset of its own.
class LevelRun {
  public:
    LevelRun(const std::string& name, const nlohmann::json& level,
             const nlohmann::json& chapters = nullptr);

    FlowWorld& game() { return *game_; }
    // Runs until the level has started to play (the sky has cleared).
    bool StartPlay();
    // Taps the piece of board cell `cell` as a finger would reach it: pressed in one frame,
    // released in the next.
    void Turn(int cell);
    // Taps and lets the turn end.
    void TurnAndWait(int cell, double seconds = 0.4);
    double Time();
    // Presses and releases a finger on the middle of the named screen control.
    bool TapScreenObject(const std::string& name);
    // Waits until the offer of extra turns takes presses, then taps the named choice.
    bool TapOfferChoice(const std::string& name);
    // Waits until the game-over dialog's buttons take presses (false when they never do).
    bool AwaitDialogButtons(double timeoutSeconds = 10.0);
    // Waits until the game-over dialog's buttons take presses, then taps the named one.
    bool TapDialogButton(const std::string& name, double timeoutSeconds = 10.0);

    GameManager& manager();
    GameModeManager& referee();
    GameOverDialog& dialog();
    Shape* ShapeAt(int cell);

    // A one-row level: source, the straight pieces at the given y angles, exit.
    static nlohmann::json Row(const std::vector<int>& angles, const std::string& mode, int steps,
                              int water);
    static nlohmann::json Entry(int column, int row, int angle, const std::string& shape,
                                const std::string& link = "Regular");

  private:
    std::filesystem::path content_;
    std::unique_ptr<FlowWorld> game_;
};

}  // namespace testing_rules
}  // namespace aqueduct
