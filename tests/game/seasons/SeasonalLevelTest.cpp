// The first level dressed for the device's date.

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/board/Tags.h"
#include "game/seasons/ChristmasEnvironment.h"
#include "game/seasons/SeasonsManager.h"
#include "game/seasons/SnowController.h"
#include "support/FlowWorld.h"

namespace aqueduct {
namespace {

// The first level, played at a first start on the given device date.
struct SeasonalStart {
    engine::CalendarDate date;
    bool christmas;
};

// Each date runs as a test of its own, with a whole game started afresh, because the season is
// settled once per run and would not follow a later change of date.
class SeasonalLevelTest : public testing::TestWithParam<SeasonalStart> {};

TEST_P(SeasonalLevelTest, TheFirstLevelDressesForTheDate) {
    const SeasonalStart start = GetParam();
    // The data directory is named by month alone, which keeps the runs apart only while the listed
    // dates fall in different months, here 12, 7 and 1. The date goes in through the world
    // callback so that the level is dressed by it from the start.
    FlowWorld game(FlowWorld::FreshDataDir("seasonal-" + std::to_string(start.date.month)),
                   [&](engine::World& world) { world.app().localDate = start.date; });
    // Nothing below makes sense before this event, so a timeout ends the test. The two further
    // seconds give the snow time to emit, as the particle count is checked too.
    ASSERT_TRUE(game.RunUntilEvent("SkyBecomeClear", {}, 30.0));
    game.RunFor(2.0);
    engine::World& world = game.world();

    auto* decorations = world.FindComponent<ChristmasEnvironment>();
    ASSERT_NE(decorations, nullptr);
    // Without this check an empty decorations root would let the loop below pass without testing
    // anything.
    ASSERT_GT(decorations->transform().childCount(), 0u);
    for (engine::Transform* child : decorations->transform().children())
        EXPECT_EQ(child->gameObject().activeSelf(), start.christmas) << child->gameObject().name;

    auto* snow = world.FindComponent<SnowController>();
    ASSERT_NE(snow, nullptr);
    EXPECT_EQ(snow->snow->isPlaying(), start.christmas);
    // A system can be playing and still have emitted nothing, so live particles are asked for as
    // well.
    EXPECT_EQ(snow->snow->particleCount() > 0, start.christmas);

    engine::GameObject* meadow = world.Find("Meadow");
    ASSERT_NE(meadow, nullptr);
    const auto& ground = *meadow->GetComponent<engine::MeshRenderer>()->sharedMaterial;
    // The keywords are independent flags on the material, so both are checked: a ground with both
    // on or both off has to fail.
    EXPECT_EQ(ground.IsKeywordEnabled(SeasonsManager::kWinterOn), start.christmas);
    EXPECT_EQ(ground.IsKeywordEnabled(SeasonsManager::kWinterOff), !start.christmas);
}

// 24 December and 8 January lie on either side of the year's end but belong to the same Christmas
// window; 1 July is far from it.
INSTANTIATE_TEST_SUITE_P(Dates, SeasonalLevelTest,
                         testing::Values(SeasonalStart{{2026, 12, 24}, true},
                                         SeasonalStart{{2026, 7, 1}, false},
                                         SeasonalStart{{2027, 1, 8}, true}));

}  // namespace
}  // namespace aqueduct
