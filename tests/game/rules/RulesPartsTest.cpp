// Tests of the star rating, the Roman numerals and the dialog's texts.

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "content/ContentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/hud/StepsIndicator.h"
#include "game/hud/WaterIndicator.h"
#include "game/localization/LanguageManager.h"
#include "game/rules/GameModeManager.h"
#include "game/rules/GameOverDialog.h"
#include "game/rules/Romanizer.h"
#include "support/TestWorld.h"

namespace aqueduct {
namespace {

// One row of the rating table: the mode, what is left, what the level allowed and the rating
// expected from them.
struct RatingCase {
    GameModesEnum mode;
    std::int32_t left;
    std::int32_t allowance;
    LevelStateEnum stars;
};

// The fixture holds no state. It exists so that each row below becomes a test of its own, with the
// row read through GetParam.
class StarRating : public ::testing::TestWithParam<RatingCase> {};

// The referee rates from its counters alone, so a bare one with its counters set will do.
TEST_P(StarRating, RatesTheCountersLeft) {
    testing_support::TestWorld world;
    auto& referee = world.Create("GameManager").AddComponent<GameModeManager>();
    const RatingCase& c = GetParam();
    referee.GameMode = c.mode;
    // Both counters, and below them both maxima, get the row's numbers, so a row need not say
    // whether its mode counts turns or water.
    referee.StepsCounter = referee.WaterCounter = c.left;
    referee.stepsCounterMax = referee.waterCounterMax = c.allowance;
    EXPECT_EQ(referee.GetLevelState(), c.stars);
}

// The rows sit on both sides of each boundary. With 12 turns, 7 left earns three stars but exactly
// half, 6, earns two; 4 left still earns two and 3 only one. An overdrawn count of -2 stays at one
// star. With 10 units of water the steps fall between 4 and 3 and between 2 and 1. The Simple mode
// gives Passed even with nothing left.
INSTANTIATE_TEST_SUITE_P(
    EachModeAtItsBoundaries, StarRating,
    ::testing::Values(RatingCase{GameModesEnum::LimitedSteps, 7, 12, LevelStateEnum::ThreeStars},
                      RatingCase{GameModesEnum::LimitedSteps, 6, 12, LevelStateEnum::TwoStars},
                      RatingCase{GameModesEnum::LimitedSteps, 4, 12, LevelStateEnum::TwoStars},
                      RatingCase{GameModesEnum::LimitedSteps, 3, 12, LevelStateEnum::OneStar},
                      RatingCase{GameModesEnum::LimitedSteps, 0, 12, LevelStateEnum::OneStar},
                      RatingCase{GameModesEnum::LimitedSteps, -2, 12, LevelStateEnum::OneStar},
                      // Exactly 40 % and 20 % left reach the higher rating.
                      RatingCase{GameModesEnum::LimitedWater, 4, 10, LevelStateEnum::ThreeStars},
                      RatingCase{GameModesEnum::LimitedWater, 2, 5, LevelStateEnum::ThreeStars},
                      RatingCase{GameModesEnum::LimitedWater, 3, 10, LevelStateEnum::TwoStars},
                      RatingCase{GameModesEnum::LimitedWater, 2, 10, LevelStateEnum::TwoStars},
                      RatingCase{GameModesEnum::LimitedWater, 1, 5, LevelStateEnum::TwoStars},
                      RatingCase{GameModesEnum::LimitedWater, 1, 10, LevelStateEnum::OneStar},
                      RatingCase{GameModesEnum::LimitedWater, 0, 10, LevelStateEnum::OneStar},
                      RatingCase{GameModesEnum::Simple, 0, 1, LevelStateEnum::Passed}));

TEST(Romanizer, WritesTheChapterNumberPlusOne) {
    // The argument is a chapter index from zero, so 39 is written as forty, XL, and 1993 as 1994,
    // MCMXCIV. The cases with 3, 8, 13 and 39 reach the subtractive forms IV, IX, XIV and XL.
    const std::pair<int, const char*> cases[] = {
        {0, "I"}, {1, "II"}, {3, "IV"}, {8, "IX"}, {13, "XIV"}, {39, "XL"}, {1993, "MCMXCIV"}};
    for (const auto& [chapter, numeral] : cases)
        EXPECT_EQ(Romanizer::Romanize(chapter), numeral) << chapter;
    // Index -1 stands for the number zero, which has no Roman numeral, so the result is an empty
    // string.
    EXPECT_EQ(Romanizer::Romanize(-1), "");
}

TEST(GameOverDialogText, TheChapterAndLevelLineJoinsNumeralLocalisedWordAndLevelNumber) {
    testing_support::TestWorld world;
    ContentRegistry::Register(world.world, std::nullopt);
    // The expected line is built from the localised word itself, so the test does not depend on
    // which language is in use.
    const std::string level = LanguageManager::Instance().GetTextValue("Level");
    // Without this guard a missing translation could be empty on both sides of the comparison and
    // go unnoticed.
    ASSERT_FALSE(level.empty());
    // Both arguments count from zero: chapter 1 becomes II and level 4 becomes 5.
    EXPECT_EQ(GameOverDialog::ChapterAndLevelText(1, 4), "II - " + level + " 5");
}

struct Counters : ::testing::Test {
    testing_support::TestWorld world;
};

TEST_F(Counters, TheTurnCounterShowsNegativeCountsAsZeroAndPulsesOnChange) {
    engine::GameObject& object = world.Create("StepsIndicator");
    auto& label = object.AddComponent<engine::TextLabel>();
    auto& counter = object.AddComponent<StepsIndicator>();
    counter.counter = &label;
    counter.animObject = &object.transform();
    // The first tick reports the full allowance, so the number is shown but nothing pulses.
    counter.StepTick(12, 12);
    EXPECT_EQ(label.text, "12");
    EXPECT_FALSE(counter.pulsing());
    // The count has gone two below zero. The label stops at 0, while the change still starts the
    // pulse.
    counter.StepTick(12, -2);
    EXPECT_EQ(label.text, "0");
    EXPECT_TRUE(counter.pulsing());
}

TEST_F(Counters, TheWaterGaugeScalesItsDepthByTheFractionLeftAndKeepsItBelowZero) {
    engine::GameObject& object = world.Create("WaterIndicator");
    engine::GameObject& bar = world.Create("Bar", &object.transform());
    // The three axes differ so that the check can tell which one was scaled. Only the depth, z,
    // may change.
    bar.transform().localScale = {0.5f, 2.0f, 1.0f};
    auto& gauge = object.AddComponent<WaterIndicator>();
    gauge.waterIndicator = &bar.transform();
    gauge.animObject = &object.transform();
    // The gauge works from this stored full size, which the test fills in by hand.
    gauge.scale = bar.transform().localScale;
    gauge.WaterTick(12, 12);
    EXPECT_FALSE(gauge.pulsing());
    gauge.WaterTick(12, 3);
    // The depth is 1.0 * 3 / 12 = 0.25, which a float holds exactly, so the vectors can be
    // compared without a tolerance.
    EXPECT_EQ(bar.transform().localScale, glm::vec3(0.5f, 2.0f, 0.25f));
    EXPECT_TRUE(gauge.pulsing());
    gauge.WaterTick(12, -1);
    // A count below zero leaves the bar at its last depth, 0.25, and does not turn it inside out.
    EXPECT_EQ(bar.transform().localScale, glm::vec3(0.5f, 2.0f, 0.25f));
}

}  // namespace
}  // namespace aqueduct
