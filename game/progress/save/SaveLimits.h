#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/progress/save/LevelsData.h"

// What a save file may hold. The reader refuses anything beyond these, so nothing may be
// written that exceeds them either: progress taken from elsewhere (the cloud) is checked here
// before it replaces the local file, or the next start would find a file it cannot read.
class SaveLimits {
  public:
    // A real save is a few kilobytes; this leaves room for any progress the game can make.
    static constexpr std::size_t kMaxStreamBytes = std::size_t{8} << 20;
    // Level entries the reader builds, a chapter counting as kChapterCost of them (it takes
    // about that much memory) and its name as NameCost; lists, names and chapters shared inside
    // a stream count each time they are used, so a small stream cannot build a large list.
    static constexpr std::size_t kMaxEntries = std::size_t{1} << 22;
    static constexpr std::size_t kChapterCost = 16;
    // A chapter's name counts one entry per four bytes (a level state's size): names shared
    // inside a stream are copied into every chapter that uses them.
    static constexpr std::size_t NameCost(std::size_t nameBytes) { return nameBytes / 4; }

    // None when a save file of `chapters` stays within the limits; otherwise the reason. The
    // first form encodes the list to measure it.
    static std::optional<std::string> Check(const std::vector<LevelsData>& chapters);
    static std::optional<std::string> Check(const std::vector<LevelsData>& chapters,
                                            std::size_t encodedBytes);
};
