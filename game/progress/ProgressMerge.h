#pragma once

#include <cstdint>
#include <vector>

#include "game/progress/save/LevelsData.h"

namespace aqueduct {

// The best of two progress lists, level by level: the one rule by which everything that brings
// progress together keeps what either side earned. Two copies of the game writing one save file,
// two tabs of the page, the cloud saved game and an imported file all meet here, and so does a
// replay, which never lowers a level's record.
//
// The levels' states rank Locked < Open < Passed < OneStar < TwoStars < ThreeStars: a won level
// beats an open or locked one, more stars beat fewer. A value that is none of these (a file
// written elsewhere) ranks below them all, so a state the game knows always wins over it; two
// such values keep the first side's.
class ProgressMerge {
  public:
    // How far the player is, counted for the player to compare.
    struct Tally {
        std::int32_t chapters = 0;
        std::int32_t levelsWon = 0;
        std::int32_t stars = 0;
        bool operator==(const Tally&) const = default;
    };

    static bool IsKnownState(std::int32_t state);
    // The better of two states of one level; `first` when they rank alike.
    static std::int32_t Better(std::int32_t first, std::int32_t second);
    // Chapter by chapter and level by level, the better of the two. A level or chapter that one
    // side has not reached is taken from the other as it stands. The chapter's name is the
    // first side's (it is always empty).
    static std::vector<LevelsData> Best(const std::vector<LevelsData>& first,
                                        const std::vector<LevelsData>& second);
    static Tally Count(const std::vector<LevelsData>& chapters);

  private:
    static int Rank(std::int32_t state);
    static std::vector<std::int32_t> BestLevels(const std::vector<std::int32_t>& first,
                                                const std::vector<std::int32_t>& second);
};

}  // namespace aqueduct
