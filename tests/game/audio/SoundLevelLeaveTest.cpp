// Leaving a level for the menu, heard: the water and mill loops stop within their fades.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "game/audio/SoundManager.h"
#include "support/LevelRun.h"

namespace aqueduct::testing_rules {
namespace {

// A level with a watermill beside the channel: the stream starts when the sky clears, the mill
// when it is built, and the source pours into a piece turned away from it. The back key leaves
// it for the menu through the real scene switch.
TEST(SoundLevelLeave, LeavingTheLevelStopsTheWaterAndTheMillWithinTheirFadeAndTheMenuIsQuiet) {
    nlohmann::json level = LevelRun::Row({0, 0}, "Simple", 0, 0);
    level["Rows"] = 2;
    level["LevelGrid"].push_back(LevelRun::Entry(0, 1, 0, "Watermill"));
    LevelRun run("sound-leave", level);
    ASSERT_TRUE(run.StartPlay());
    run.game().RunFor(1.5);
    SoundManager& sound = *SoundManager::Instance;
    ASSERT_TRUE(sound.WaterStreamSource->isPlaying());
    ASSERT_TRUE(sound.WaterMillSource->isPlaying());
    ASSERT_TRUE(sound.WaterFallSource->isPlaying());

    const std::size_t before = run.game().LineCount();
    run.game().world().input().KeyUp(engine::Key::Escape);
    ASSERT_TRUE(run.game().RunUntilEvent("SceneLoaded", {{"scene", "Menu"}}, 10.0, before));
    run.game().RunFor(3.0);
    EXPECT_FALSE(sound.WaterStreamSource->isPlaying());
    EXPECT_FALSE(sound.WaterMillSource->isPlaying());
    EXPECT_FALSE(sound.WaterFallSource->isPlaying());

    // The stream and the mill stand at 0.1, the waterfall at 0.3, and all fade at speed 10:
    // each stops within its fade (volume x speed seconds) of the unload.
    const auto& lines = run.game().Lines();
    const std::size_t unload =
        run.game().Find("BeforeSceneUnload", {{"scene", "LevelScene"}}, before);
    ASSERT_LT(unload, lines.size());
    const struct {
        const char* clip;
        double fade;
    } loops[] = {{"WaterStreamIn", 1.0}, {"WaterMill", 1.0}, {"WaterFallIn", 3.0}};
    for (const auto& loop : loops) {
        SCOPED_TRACE(loop.clip);
        EXPECT_EQ(run.game().Count("StopSound", {{"clip", loop.clip}}, before), 1u);
        const std::size_t stop = run.game().Find("StopSound", {{"clip", loop.clip}}, unload);
        ASSERT_LT(stop, lines.size());
        const double after = lines[stop]["t"].get<double>() - lines[unload]["t"].get<double>();
        EXPECT_GT(after, loop.fade * 0.8);
        EXPECT_LE(after, loop.fade + FlowWorld::kDt);
    }
}

}  // namespace
}  // namespace aqueduct::testing_rules
