#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Progress of one chapter: the state of every level reached, in level order. Each entry is a
// LevelStateEnum value (-2 Locked .. 3 ThreeStars); levels past the end of the list are locked.
struct LevelsData {
    std::vector<std::int32_t> LevelsState;
    std::string name;  // never filled in by the game; kept so files round-trip unchanged

    bool operator==(const LevelsData&) const = default;
};
