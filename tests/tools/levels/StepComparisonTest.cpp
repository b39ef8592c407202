// Event logs of one level at two steps: the results must agree line by line within each kind;
// the water's own lines may race, and lines of different kinds may interleave differently.

#include "tools/levels/StepComparison.h"

#include <gtest/gtest.h>

namespace aqueduct::levels {
namespace {

const std::string kTurn = R"({"event":"FinishRotateEvent","cell":4,"type":"Normal"})";
const std::string kFall = R"({"event":"WaterFallTurnedOnEvent","cell":5})";
const std::string kTick = R"({"event":"WaterTickEvent","max":20,"count":19})";
const std::string kWin = R"({"event":"WinGameEvent","mode":"LimitedWater","stars":3})";
const std::string kTwoStars = R"({"event":"WinGameEvent","mode":"LimitedWater","stars":2})";

TEST(StepComparison, InterleavingWithinAStepIsTheSameLog) {
    const auto outcome = StepComparison::Compare({kTurn, kFall, kWin}, {kFall, kTurn, kWin});
    EXPECT_TRUE(outcome.sameResults);
    EXPECT_TRUE(outcome.sameLog);
}

TEST(StepComparison, AWaterRaceLeavesTheResultsAndIsCounted) {
    const auto outcome = StepComparison::Compare({kTurn, kTick, kWin}, {kTurn, kWin});
    EXPECT_TRUE(outcome.sameResults);
    EXPECT_FALSE(outcome.sameLog);
    EXPECT_EQ(outcome.differingKinds, std::set<std::string>{"WaterTickEvent"});
}

TEST(StepComparison, AnotherVerdictOrAMissingTurnIsAnotherResult) {
    const auto stars = StepComparison::Compare({kTurn, kWin}, {kTurn, kTwoStars});
    EXPECT_FALSE(stars.sameResults);
    EXPECT_NE(stars.firstResultDifference.find("WinGameEvent line 1"), std::string::npos)
        << stars.firstResultDifference;
    const auto turns = StepComparison::Compare({kTurn, kTurn, kWin}, {kTurn, kWin});
    EXPECT_FALSE(turns.sameResults);
    EXPECT_NE(turns.firstResultDifference.find("against nothing"), std::string::npos);
}

}  // namespace
}  // namespace aqueduct::levels
