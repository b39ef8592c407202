// Tests of the one merge of two progress lists: level by level, the better state.

#include "game/progress/ProgressMerge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace aqueduct {
namespace {

using Progress = std::vector<std::vector<std::int32_t>>;
constexpr std::int32_t L = -2, O = -1, P = 0;  // Locked, Open, Passed

std::vector<LevelsData> ToChapters(const Progress& progress) {
    std::vector<LevelsData> chapters;
    for (const auto& levels : progress)
        chapters.push_back(LevelsData{levels, ""});
    return chapters;
}

struct MergeCase {
    const char* name;
    Progress first;
    Progress second;
    Progress best;
    bool symmetric = true;  // the same merge with the sides swapped; else the second side's
};

class ProgressMergeBest : public testing::TestWithParam<MergeCase> {};

// The merge is the same whichever side comes first, but for two values no level can have.
TEST_P(ProgressMergeBest, EachLevelKeepsItsBetterState) {
    const MergeCase& c = GetParam();
    EXPECT_EQ(ProgressMerge::Best(ToChapters(c.first), ToChapters(c.second)), ToChapters(c.best));
    const Progress swapped = c.symmetric ? c.best : c.second;
    EXPECT_EQ(ProgressMerge::Best(ToChapters(c.second), ToChapters(c.first)), ToChapters(swapped));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ProgressMergeBest,
    testing::Values(MergeCase{"StarsBeatFewerStarsAndAnyWinBeatsOpenOrLocked",
                              {{3, 1, O, L, P}},
                              {{2, 2, P, 1, O}},
                              {{3, 2, P, 1, P}}},
                    MergeCase{"TheLongerChapterAndTheFurtherChaptersComeAsTheyStand",
                              {{3, 3, 3, O}, {O}},
                              {{1, O}},
                              {{3, 3, 3, O}, {O}}},
                    MergeCase{"AValueNoLevelCanHaveLosesToAKnownState",
                              {{99, -77, 3}},
                              {{L, 1, 2}},
                              {{L, 1, 3}}},
                    MergeCase{"AValueNoLevelCanHaveOnOneSideOnlyStays", {{3, 4}}, {{3}}, {{3, 4}}},
                    MergeCase{"TwoUnknownValuesKeepTheFirstSides", {{7}}, {{9}}, {{7}}, false},
                    MergeCase{"NothingOnOneSideGivesTheOther", {}, {{2, O}}, {{2, O}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgressMerge, TheTallyCountsWonLevelsAndTheirStars) {
    EXPECT_EQ(ProgressMerge::Count(ToChapters({{3, 3, P, O}, {2, L, 99}})),
              (ProgressMerge::Tally{2, 4, 8}));
}

}  // namespace
}  // namespace aqueduct
