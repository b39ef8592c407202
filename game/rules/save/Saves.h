#pragma once

#include <optional>
#include <vector>

#include "game/rules/save/LevelsData.h"

// Root object of the save file: the chapter list, one entry per chapter reached. An absent list
// (no progress loaded yet) is kept apart from an empty one because both can be stored.
struct Saves {
    std::optional<std::vector<LevelsData>> ChaptersData;

    bool operator==(const Saves&) const = default;
};
