// Tests of CloudsParticles: the layer of clouds in front of the camera that hides every transition.

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/events/EventLog.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "game/flow/CloudsParticles.h"
#include "support/FingerTap.h"
#include "support/FlowWorld.h"

namespace aqueduct {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// A cloud cover whose clouds all come at once in a burst and live `lifetime` seconds.
class Sky {
  public:
    Sky(int burst, float lifetime) {
        engine::GameObject& object = world.CreateObject("Clouds");
        system = &object.AddComponent<engine::ParticleSystem>();
        system->rateOverTime = 0.0f;
        system->burst = burst;
        system->startLifetime = lifetime;
        clouds = &object.AddComponent<CloudsParticles>();
        clouds->SkyBecomeClear.Add(this, [this] { ++cleared; });
        world.Step(kDt);
    }

    engine::World world;
    engine::ParticleSystem* system = nullptr;
    CloudsParticles* clouds = nullptr;
    int cleared = 0;
};

TEST(CloudsParticles, TheSkyIsClearAtEightyParticlesOrFewer) {
    Sky eighty(80, 1.0f);
    eighty.clouds->StartParticles(1.0f);
    eighty.clouds->StopParticles();
    EXPECT_EQ(eighty.cleared, 1);  // in the same frame

    Sky eightyOne(81, 0.5f);
    eightyOne.clouds->StartParticles(1.0f);
    eightyOne.clouds->StopParticles();
    ASSERT_EQ(eightyOne.system->particleCount(), 81);
    while (eightyOne.system->particleCount() > 80) {
        EXPECT_EQ(eightyOne.cleared, 0);
        eightyOne.world.Step(kDt);
    }
    // Raised in the frame in which the clouds died.
    EXPECT_EQ(eightyOne.cleared, 1);
}

TEST(CloudsParticles, TwoStopsInARowClearTheSkyOnceAfterTheSecond) {
    Sky sky(200, 1.0f);
    sky.clouds->StartParticles();
    sky.world.Step(kDt);
    sky.clouds->StopParticles();
    for (int i = 0; i < 10; ++i)
        sky.world.Step(kDt);
    sky.clouds->StopParticles();
    for (int i = 0; i < 300; ++i)
        sky.world.Step(kDt);
    EXPECT_EQ(sky.cleared, 1);
    EXPECT_EQ(sky.system->particleCount(), 0);
}

// The clear sky is raised only for listeners, so the event log sees it only then.
TEST(CloudsParticles, TheClearSkyIsRaisedOnlyWhenSomebodyListens) {
    int logged = 0;
    engine::EventLog::SetObserver([&](std::string_view event, const nlohmann::ordered_json&) {
        logged += event == "SkyBecomeClear";
    });
    Sky sky(10, 1.0f);
    sky.clouds->StopParticles();
    EXPECT_EQ(logged, 1);
    sky.clouds->SkyBecomeClear.Remove(&sky);
    sky.clouds->StopParticles();
    EXPECT_FALSE(sky.clouds->waitForClearSky.Running());
    EXPECT_EQ(logged, 1);
    engine::EventLog::SetObserver(nullptr);
}

TEST(CloudsParticles, GatheringForATransitionTriplesTheLifetimeAndTheDialogCloudsAreThin) {
    Sky sky(0, 1.0f);
    sky.system->rateMultiplier = 2.0f;  // the authored rate, read on the first frame
    sky.clouds->stockEmissionRate = 2.0f;
    sky.clouds->StartParticles();
    EXPECT_EQ(sky.system->lifetimeMultiplier, 3.0f);
    EXPECT_EQ(sky.system->rateMultiplier, 2.0f);
    EXPECT_TRUE(sky.system->isPlaying());

    sky.clouds->StopParticles();
    EXPECT_FALSE(sky.system->emissionEnabled);
    const engine::TaskHandle dialog =
        sky.clouds->StartTask(sky.clouds->StartParticlesForDialog(0.5f));
    EXPECT_FALSE(sky.system->emissionEnabled);
    for (int i = 0; i < 31; ++i)
        sky.world.Step(kDt);
    EXPECT_FALSE(dialog.Running());
    EXPECT_TRUE(sky.system->emissionEnabled);
    EXPECT_EQ(sky.system->lifetimeMultiplier, 6.0f);
    EXPECT_NEAR(sky.system->rateMultiplier, 0.4f, 1e-6);
}

TEST(CloudsParticles, TheRestartGathersTheCloudsAndSendsThemAwayASecondLater) {
    Sky sky(100, 0.5f);
    sky.clouds->OnRestart();
    EXPECT_TRUE(sky.system->emissionEnabled);
    EXPECT_EQ(sky.system->lifetimeMultiplier, 3.0f);
    for (int i = 0; i < 59; ++i)
        sky.world.Step(kDt);
    EXPECT_TRUE(sky.system->emissionEnabled);
    sky.world.Step(kDt);
    EXPECT_FALSE(sky.system->emissionEnabled);
    for (int i = 0; i < 120; ++i)
        sky.world.Step(kDt);
    EXPECT_EQ(sky.cleared, 1);
}

// The whole game: the first start's clouds are silent; leaving the level and starting one from the
// menu gather them with the wind sound.
TEST(CloudsParticles, EveryGatheringAfterTheFirstStartPlaysTheWind) {
    const auto dir = FlowWorld::FreshDataDir("clouds-in");
    {
        FlowWorld first(dir);
        ASSERT_TRUE(first.RunUntil([&] { return first.skyClearCount() > 0; }));
        EXPECT_EQ(first.Count("PlaySound", {{"clip", "CloudsIn"}}), 0u);
        ASSERT_TRUE(first.RunUntilFaded());
        const std::size_t before = first.LineCount();
        first.world().input().KeyUp(engine::Key::Escape);
        first.Step();
        // Leaving gathers the clouds once, with one gust of wind.
        EXPECT_EQ(first.Count("PlaySound", {{"clip", "CloudsIn"}}, before), 1u);
    }
    FlowWorld game(dir);
    ASSERT_TRUE(game.SettleInMenu());
    EXPECT_EQ(game.Count("PlaySound", {{"clip", "CloudsIn"}}), 0u);
    engine::GameObject* button = game.world().Find("LevelButton_0_0");
    ASSERT_NE(button, nullptr);
    const std::size_t before = game.LineCount();
    ASSERT_TRUE(testing_support::TapCollider(game.world(), *button, [&] { game.Step(); }));
    EXPECT_EQ(game.Count("PlaySound", {{"clip", "CloudsIn"}}, before), 1u);
}

}  // namespace
}  // namespace aqueduct
