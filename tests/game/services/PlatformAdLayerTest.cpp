// The bridge talking to an advertising layer the platform brings (the browser page's hook).
#include "game/services/PlatformAdLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "game/services/AdsManagerInfo.h"
#include "support/AdCommandCapture.h"
#include "support/SwitchGuard.h"

namespace aqueduct {
namespace {

// The platform's side of the channel: keeps what the game sent.
class RecordingChannel final : public engine::PlatformChannel {
  public:
    // Only records, in order of arrival. Nothing is answered from here, so a test must call
    // Deliver itself to play the platform's reply.
    void Send(const std::string& text) override { sent.push_back(text); }
    std::vector<std::string> sent;
};

class PlatformAdLayerTest : public ::testing::Test {
  protected:
    // The body runs after all members are initialised, so the channel exists although it is
    // declared below the world. It has to be in place before a bridge is made.
    PlatformAdLayerTest() { world.app().adLayer = channel; }
    // No layer is set here, unlike an explicit choice; the bridge itself has to pick the
    // platform's channel.
    AdsManagerInfo& MakeBridge() {
        engine::ConstructionScope scope;
        return world.CreateObject("AdsManager").AddComponent<AdsManagerInfo>();
    }

    testing::SwitchGuard switches;
    engine::World world;
    std::shared_ptr<RecordingChannel> channel = std::make_shared<RecordingChannel>();
};

TEST_F(PlatformAdLayerTest, CommandsGoToThePlatformAndShowUpAsEventLines) {
    // Created before the bridge, otherwise the start-up command would be missing from its list.
    testing::AdCommandCapture capture;
    auto& bridge = MakeBridge();
    bridge.ShowBanner([] {});
    const std::vector<std::string> expected{R"({"cmd":"2","exit":"0"})", R"({"cmd":"10"})"};
    EXPECT_EQ(channel->sent, expected);
    EXPECT_EQ(capture.messages(), expected);
}

TEST_F(PlatformAdLayerTest, ThePlatformsAnswerRunsThePendingCallBack) {
    auto& bridge = MakeBridge();
    int runs = 0;
    bridge.AddInsertScreenAds([&runs] { ++runs; });
    channel->Deliver(R"({"cmd":"9","flag":"1"})");
    // The same answer again finds no pending callback, so the count stays at 1.
    channel->Deliver(R"({"cmd":"9","flag":"1"})");
    EXPECT_EQ(runs, 1);
}

TEST_F(PlatformAdLayerTest, AnswersAfterTheBridgeIsGoneReachNothing) {
    auto& bridge = MakeBridge();
    int runs = 0;
    bridge.AddInsertScreenAds([&runs] { ++runs; });
    // The channel outlives the bridge, since the test and the application both hold it. A message
    // delivered now must not reach the destroyed component or its stored callback.
    world.DestroyImmediate(&bridge.gameObject());
    channel->Deliver(R"({"cmd":"9","flag":"1"})");
    EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace aqueduct
