// Tests of DesktopAdLayer: the native layer of the desktop and headless builds.

#include "game/services/DesktopAdLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/services/AdsManagerInfo.h"
#include "support/AdCommandCapture.h"
#include "support/SwitchGuard.h"

namespace aqueduct {
namespace {

// Runs the bridge against the desktop layer, which answers by itself after a delay instead of
// being scripted. Requests go in through the bridge, frames are stepped to let the delay pass, and
// the callback count shows whether an answer came back. Sent commands are read through a separate
// capture, as the default layer is not at hand to be asked. Interstitials and videos are answered,
// banners are not.
constexpr float kFrame = 1 / 60.f;

class DesktopAdLayerTest : public ::testing::Test {
  protected:
    // A null layer is allowed and makes the bridge fall back on its default. The layer is set
    // inside the scope, before the bridge connects.
    AdsManagerInfo& MakeBridge(std::shared_ptr<NativeAdLayer> layer) {
        engine::ConstructionScope scope;
        auto& bridge = world.CreateObject("AdsManager").AddComponent<AdsManagerInfo>();
        bridge.nativeLayer = std::move(layer);
        return bridge;
    }
    void StepSeconds(float seconds) {
        // Rounds to whole frames: 0.4 s is 24 steps and 0.2 s is 12, even if the division falls
        // slightly short.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i)
            world.Step(kFrame);
    }

    testing::SwitchGuard switches;
    // Stands before the world, so it is listening before any bridge exists and is destroyed after
    // the world.
    testing::AdCommandCapture commands;
    engine::World world;
};

TEST_F(DesktopAdLayerTest, TwoLevelsAndTheMenuSendTheirCommandsInOrder) {
    auto& bridge = MakeBridge(nullptr);  // the desktop layer is the default
    for (int level = 0; level < 2; ++level) {
        bridge.ShowBanner([] {});  // the level scene starts
        StepSeconds(1);
        bridge.AddInsertScreenAds([] {});  // the level ends
        StepSeconds(3);
        bridge.HideBanner([] {});  // back in the menu
        StepSeconds(1);
    }
    // Seven commands: the start-up once, then banner, interstitial and hide for each of the two
    // rounds. The answers to the interstitials are not in the list, as only the sending side is
    // captured.
    const std::vector<std::string> expected = {
        R"({"cmd":"2","exit":"0"})", R"({"cmd":"10"})", R"({"cmd":"7"})", R"({"cmd":"11"})",
        R"({"cmd":"10"})",           R"({"cmd":"7"})",  R"({"cmd":"11"})"};
    EXPECT_EQ(commands.messages(), expected);
}

TEST_F(DesktopAdLayerTest, ShownAdvertsAreClosedSuccessfullyAfterTheDelay) {
    struct Case {
        void (AdsManagerInfo::*request)(AdsManagerInfo::Callback);
        std::string answer;
    };
    const std::vector<Case> cases = {
        {&AdsManagerInfo::AddInsertScreenAds, R"({"cmd":"9","flag":"1"})"},
        {&AdsManagerInfo::PlayAdsVideo, R"({"cmd":"8","flag":"1"})"},
    };
    auto& bridge = MakeBridge(std::make_shared<DesktopAdLayer>(0.5f));
    for (const auto& c : cases) {
        engine::LogCapture log;
        int runs = 0;
        (bridge.*c.request)([&runs] { ++runs; });
        // The delay of 0.5 s is 30 frames. After 24 nothing may have run; after 36 the answer must
        // have come, exactly once.
        StepSeconds(0.4f);
        EXPECT_EQ(runs, 0) << c.answer;
        StepSeconds(0.2f);
        EXPECT_EQ(runs, 1) << c.answer;
        EXPECT_TRUE(log.Contains("==============" + c.answer)) << c.answer;
    }
}

TEST_F(DesktopAdLayerTest, BannerCommandsGetNoAnswer) {
    auto& bridge = MakeBridge(std::make_shared<DesktopAdLayer>(0.1f));
    int runs = 0;
    bridge.ShowBanner([&runs] { ++runs; });
    StepSeconds(1);
    EXPECT_EQ(runs, 0);
    // One second is ten times the delay, so an answer would have come by now; the callback simply
    // stays in its slot.
    EXPECT_TRUE(bridge.HasPendingCallback());
}

TEST_F(DesktopAdLayerTest, AnswerForAGoneBridgeIsDropped) {
    auto& bridge = MakeBridge(std::make_shared<DesktopAdLayer>(0.1f));
    int runs = 0;
    bridge.AddInsertScreenAds([&runs] { ++runs; });
    // Destroyed before the 0.1 s are over, with the answer still due. The capture starts
    // afterwards, so any line in it could come only from that late answer.
    world.DestroyImmediate(&bridge.gameObject());
    engine::LogCapture log;
    StepSeconds(1);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace aqueduct
