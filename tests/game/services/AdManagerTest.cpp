// Tests of AdManager: the ad policy, informed by the game manager about the course of play.

#include "game/services/AdManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "game/services/FirebaseRemoteControlInit.h"

namespace aqueduct {
namespace {

// Drives AdManager in a bare engine world and checks its region-dependent NPA value, its two timed
// waits and which handler raises AdClosedEvent. Each test takes a policy from MakePolicy, with the
// remote config component on the same object, and calls it directly. Waits advance only when the
// test steps the world, in frames of 1/60 second.
constexpr float kFrame = 1 / 60.f;

class AdManagerTest : public ::testing::Test {
  protected:
    AdManager& MakePolicy() {
        engine::ConstructionScope scope;
        auto& object = world.CreateObject("AdManager");
        auto& policy = object.AddComponent<AdManager>();
        policy.FirebaseRC = &object.AddComponent<FirebaseRemoteControlInit>();
        return policy;
    }
    void StepSeconds(float seconds) {
        // Adding 0.5 rounds to the nearest frame, so 2.5 seconds gives 150 even if the float
        // division lands just below.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i)
            world.Step(kFrame);
    }

    engine::World world;
};

TEST_F(AdManagerTest, NonPersonalisedAdsFollowTheRegionCodeExactly) {
    struct Case {
        std::string region;
        std::string npa;
    };
    const std::vector<Case> cases = {{"GB", "0"}, {"UK", "1"}, {"EL", "1"}, {"DE", "1"},
                                     {"US", "0"}, {"de", "0"}, {"", "0"},   {"LI", "1"}};
    auto& policy = MakePolicy();
    for (const auto& c : cases) {
        // The region changes after the policy is built, so the value must be worked out on each
        // call. Matching is case-sensitive: "DE" gives "1", "de" gives "0".
        world.app().region = c.region;
        EXPECT_EQ(policy.GetNPAValue(), c.npa) << c.region;
    }
}

TEST_F(AdManagerTest, DelayedInterstitialRequestReplacesTheRunningOne) {
    auto& policy = MakePolicy();
    policy.ShowInterstitialWithDelay(3);
    StepSeconds(1);
    policy.ShowInterstitialWithDelay(3);
    // This reaches 3.5 seconds: the first request would have ended at 3, the second is due at 4.
    StepSeconds(2.5f);
    EXPECT_TRUE(policy.delayedInterstitialRunning());
    StepSeconds(1);
    EXPECT_FALSE(policy.delayedInterstitialRunning());
}

TEST_F(AdManagerTest, CompletedFetchStartsTheSixSecondWait) {
    auto& policy = MakePolicy();
    world.Step(kFrame);  // the policy subscribes on its first frame
    policy.FirebaseRC->FetchComplete({.IsCompleted = true});
    EXPECT_TRUE(policy.remoteConfigWaitRunning());
    StepSeconds(6);
    EXPECT_TRUE(policy.remoteConfigWaitRunning());
    // The wait still runs after 360 frames and must be over by the 362nd.
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_FALSE(policy.remoteConfigWaitRunning());
}

TEST_F(AdManagerTest, OnlyTheInterstitialCloseRaisesAdClosedEvent) {
    auto& policy = MakePolicy();
    int closes = 0;
    policy.AdClosedEvent.Add(this, [&closes] { ++closes; });
    policy.HandleBannerAdClosed();
    policy.HandleAdFailedToLoad();
    policy.HandleAdClosed();
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace aqueduct
