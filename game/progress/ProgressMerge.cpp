// ProgressMerge: the best of two progress lists, level by level.

#include "game/progress/ProgressMerge.h"

#include <algorithm>

#include "game/board/SharedEnums.h"

namespace aqueduct {
namespace {

// Joins two progress lists by taking the better state wherever both have a level, and counts a
// list's wins and stars. Best goes through the chapters, BestLevels through their levels, and
// Better decides by Rank. All of it relies on the enum's values rising from Locked to ThreeStars,
// since the numbers themselves are compared.
constexpr std::int32_t kLocked = static_cast<std::int32_t>(LevelStateEnum::Locked);
constexpr std::int32_t kPassed = static_cast<std::int32_t>(LevelStateEnum::Passed);
constexpr std::int32_t kThreeStars = static_cast<std::int32_t>(LevelStateEnum::ThreeStars);

}  // namespace

bool ProgressMerge::IsKnownState(std::int32_t state) {
    return state >= kLocked && state <= kThreeStars;
}

// The known states rank by their own values, which the save file fixes for ever.
int ProgressMerge::Rank(std::int32_t state) {
    // Unknown values share one rank just below Locked, so a stray 99 loses to a locked level
    // instead of beating three stars.
    return IsKnownState(state) ? state : kLocked - 1;
}

std::int32_t ProgressMerge::Better(std::int32_t first, std::int32_t second) {
    return Rank(second) > Rank(first) ? second : first;
}

std::vector<std::int32_t> ProgressMerge::BestLevels(const std::vector<std::int32_t>& first,
                                                    const std::vector<std::int32_t>& second) {
    // Starting from the longer list keeps its tail: with 3 and 5 levels, the first 3 are compared
    // and the last 2 stay.
    std::vector<std::int32_t> best = first.size() >= second.size() ? first : second;
    const std::size_t shared = std::min(first.size(), second.size());
    for (std::size_t i = 0; i < shared; ++i)
        best[i] = Better(first[i], second[i]);
    return best;
}

std::vector<LevelsData> ProgressMerge::Best(const std::vector<LevelsData>& first,
                                            const std::vector<LevelsData>& second) {
    std::vector<LevelsData> best = first.size() >= second.size() ? first : second;
    const std::size_t shared = std::min(first.size(), second.size());
    for (std::size_t c = 0; c < shared; ++c) {
        best[c].LevelsState = BestLevels(first[c].LevelsState, second[c].LevelsState);
        // The copy may have come from the second list, so the name is set again.
        best[c].name = first[c].name;
    }
    return best;
}

ProgressMerge::Tally ProgressMerge::Count(const std::vector<LevelsData>& chapters) {
    Tally tally;
    tally.chapters = static_cast<std::int32_t>(chapters.size());
    for (const LevelsData& chapter : chapters)
        for (const std::int32_t state : chapter.LevelsState)
            if (state >= kPassed && state <= kThreeStars) {
                ++tally.levelsWon;
                // The state's number is its stars, so a 99 let through would add 99.
                tally.stars += state;
            }
    return tally;
}

}  // namespace aqueduct
