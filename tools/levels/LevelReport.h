#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/board/LevelAsset.h"
#include "game/board/LevelSolver.h"

namespace aqueduct::levels {

// What the check found out about one level file: its solution and what it asks of the player,
// and the problems that fail it.
struct LevelReport {
    int chapter = 0;
    int level = 0;
    std::filesystem::path path;
    std::shared_ptr<LevelAsset> asset;

    bool modelled = false;  // it could be read as a water network
    std::optional<LevelSolver::Solution> solution;
    double solveMs = 0.0;
    int expectedStars = 0;
    std::string boardKey;            // BoardSymmetry's canonical key
    std::set<ShapeTypeEnum> used;    // kinds the water runs through in the solution
    std::optional<int> playedStars;  // set once the game has won it
    std::vector<std::string> problems;
    // What a rule found in a level kept as it shipped, which cannot change without changing what
    // saved progress means: printed, not failed.
    std::vector<std::string> notes;

    std::string Title() const { return path.stem().string(); }
    int Fewest() const { return solution ? solution->turns : 0; }
    int Cells() const { return asset ? asset->Cols * asset->Rows : 0; }
};

}  // namespace aqueduct::levels
