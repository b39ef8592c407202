#pragma once

#include <optional>
#include <vector>

#include "game/progress/save/LevelsData.h"
#include "game/progress/save/SaveGame.h"

// Root object of the save file: the chapter list, one entry per chapter reached. An absent list
// (no progress loaded yet) is kept apart from an empty one because both can be stored.
struct Saves : SaveGame {
    std::optional<std::vector<LevelsData>> ChaptersData;

    Saves() = default;
    explicit Saves(std::optional<std::vector<LevelsData>> chapters)
        : ChaptersData(std::move(chapters)) {}

    bool operator==(const Saves& other) const { return ChaptersData == other.ChaptersData; }
};
