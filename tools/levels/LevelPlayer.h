#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/board/LevelSolver.h"

namespace aqueduct::levels {

// Plays a level in the real game, headless: a world with the real content (and a designer's
// folder searched first), started past its first start, asked to start the level, then the taps
// made as a finger would, a quarter turn per tap, until the referee decides. `stepsNum` is the
// turn allowance of a turn-limited level (0 otherwise), for declining the extra-turns offer.
// The world is stepped at a fixed `dt` as fast as it goes, with no waiting on a clock.
class LevelPlayer {
  public:
    static constexpr double kFirstTapDelay = 0.3;
    static constexpr double kTapInterval = 0.3;
    // The game's own headless step.
    static constexpr float kGameStep = 1.0f / 60.0f;

    struct Result {
        bool won = false;
        bool lost = false;
        bool exitFound = false;
        int stars = -1;
        double seconds = 0.0;  // from the clear sky to the decision
        std::string failure;
        // The event lines from the level's start to the decision, without their time and frame
        // number, to compare runs made at different steps.
        std::vector<std::string> log;
    };

    static Result Play(const std::optional<std::filesystem::path>& contentDir, int chapter,
                       int level, const std::vector<LevelSolver::Tap>& taps, int stepsNum = 0,
                       float dt = kGameStep);
};

}  // namespace aqueduct::levels
