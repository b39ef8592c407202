// Tests of the commands sent to the native advertising layer.

#include "game/services/AdsManagerInfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/services/Const.h"
#include "game/services/ScriptedAdLayer.h"
#include "game/services/Yinsi.h"
#include "support/SwitchGuard.h"

namespace aqueduct {
namespace {

// The exit member follows Const::forceToExit as it stands when the command is sent: "0" here, "1"
// once the switch is set.
const std::string kStartUp = R"({"cmd":"2","exit":"0"})";
const std::string kInterstitialClosed = R"({"cmd":"9","flag":"1"})";
// A close is not matched to the kind of request that is waiting: this message also runs a callback
// stored by ShowBanner.
const std::string kVideoClosed = R"({"cmd":"8","flag":"1"})";

class AdsManagerInfoTest : public ::testing::Test {
  protected:
    // Both fields are assigned while the scope is still open, because the start-up command is out
    // by the time this returns, with no frame stepped. Assigned later, they could not affect that
    // command. Tests that list the sent commands therefore find kStartUp first.
    AdsManagerInfo& MakeBridge(bool open = true) {
        engine::ConstructionScope scope;
        auto& bridge = world.CreateObject("AdsManager").AddComponent<AdsManagerInfo>();
        bridge.isOpen = open;
        bridge.nativeLayer = layer;
        return bridge;
    }
    // The returned function holds count by reference, so the counter must still exist whenever a
    // Push may run the callback.
    std::function<void()> Counter(int& count) {
        return [&count] { ++count; };
    }

    // Declared before world, so it is destroyed after the world and the components in it.
    testing::SwitchGuard switches;
    engine::World world;
    std::shared_ptr<ScriptedAdLayer> layer = std::make_shared<ScriptedAdLayer>();
};

TEST_F(AdsManagerInfoTest, StartUpCommandIsSentOnceHoweverOftenTheCheckRuns) {
    engine::LogCapture log;
    auto& bridge = MakeBridge();
    bridge.checkInit();
    bridge.checkInit();
    world.Step(1 / 60.f);

    EXPECT_EQ(layer->commands(), std::vector<std::string>{kStartUp});
    // Creating the bridge accounts for the first line, False because nothing had been sent yet;
    // the two explicit calls add a True each, and the frame adds none.
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0].text, "==================================checkInit False");
    EXPECT_EQ(log.Lines()[1].text, "==================================checkInit True");
    EXPECT_EQ(log.Lines()[2].text, "==================================checkInit True");
}

TEST_F(AdsManagerInfoTest, StartUpCommandAsksToExitWhenTheServerForcesIt) {
    // Must come before MakeBridge: the command is built and sent while the bridge is being set up,
    // so a later change would leave "exit" at "0".
    Const::forceToExit = true;
    MakeBridge();
    EXPECT_EQ(layer->commands(), std::vector<std::string>{R"({"cmd":"2","exit":"1"})"});
}

TEST_F(AdsManagerInfoTest, EachRequestSendsItsCommandNumber) {
    auto& bridge = MakeBridge();
    bridge.PlayAdsVideo([] {});
    bridge.AddInsertScreenAds([] {});
    bridge.ShowBanner([] {});
    bridge.HideBanner([] {});
    bridge.Click_YinSibtn([] {});
    // No close message arrives between the requests, so this also shows that a request still
    // waiting for its close does not hold back the next command.
    EXPECT_EQ(layer->commands(),
              (std::vector<std::string>{kStartUp, R"({"cmd":"6"})", R"({"cmd":"7"})",
                                        R"({"cmd":"10"})", R"({"cmd":"11"})", R"({"cmd":"30"})"}));
}

TEST_F(AdsManagerInfoTest, InterstitialCloseRunsTheCallBackOnce) {
    engine::LogCapture log;
    auto& bridge = MakeBridge();
    int runs = 0;
    bridge.AddInsertScreenAds(Counter(runs));
    layer->Push(kInterstitialClosed);
    EXPECT_EQ(runs, 1);
    // A repeated close finds no callback and is still a normal message: it adds no run and, as the
    // error count below shows, no error.
    layer->Push(kInterstitialClosed);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(bridge.HasPendingCallback());
    EXPECT_TRUE(log.Contains("==============" + kInterstitialClosed));
    EXPECT_EQ(log.ErrorCount(), 0u);
}

// The bridge has one callback slot shared by its requests, not one for each kind. The later
// request wins, and the earlier callback is dropped without being run.
TEST_F(AdsManagerInfoTest, BannerRequestReplacesThePendingCallBack) {
    auto& bridge = MakeBridge();
    int interstitialRuns = 0, bannerRuns = 0;
    bridge.AddInsertScreenAds(Counter(interstitialRuns));
    bridge.ShowBanner(Counter(bannerRuns));
    layer->Push(kVideoClosed);
    EXPECT_EQ(bannerRuns, 1);
    EXPECT_EQ(interstitialRuns, 0);
}

// The slot has to be emptied before the callback is invoked. Were it cleared afterwards, the
// request made inside the callback would be wiped out, and the second close would leave secondRuns
// at 0.
TEST_F(AdsManagerInfoTest, CallBackMayMakeTheNextRequest) {
    auto& bridge = MakeBridge();
    int secondRuns = 0;
    bridge.AddInsertScreenAds([&] { bridge.AddInsertScreenAds(Counter(secondRuns)); });
    layer->Push(kInterstitialClosed);
    EXPECT_TRUE(bridge.HasPendingCallback());
    layer->Push(kInterstitialClosed);
    EXPECT_EQ(secondRuns, 1);
}

// These are all well-formed objects of string members, so they are ignored without an error. A
// missing "cmd" or "flag" is accepted here, whereas one of the wrong type is logged as malformed.
TEST_F(AdsManagerInfoTest, MessagesThatAreNoSuccessfulCloseLeaveTheCallBackPending) {
    const std::vector<std::string> messages = {
        R"({"cmd":"7","flag":"1"})",  R"({"cmd":"9","flag":"0"})", R"({"cmd":"8"})",
        R"({"cmd":"10","flag":"1"})", R"({"flag":"1"})",           R"({})"};
    auto& bridge = MakeBridge();
    int runs = 0;
    bridge.AddInsertScreenAds(Counter(runs));
    engine::LogCapture log;
    for (const auto& message : messages) {
        layer->Push(message);
        EXPECT_EQ(runs, 0) << message;
        EXPECT_TRUE(bridge.HasPendingCallback()) << message;
    }
    EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST_F(AdsManagerInfoTest, MalformedMessagesAreLoggedAndDropped) {
    struct Case {
        std::string message;
        std::string logged;
    };
    // The number must fill the whole string and fit its type: "9 " fails on the trailing blank.
    // 4294967305 is 2^32 + 9, which cut down to 32 bits would become 9 and pass for a closed
    // interstitial.
    const std::vector<Case> cases = {
        {"", "======================ReceiveJavaMessage erro "},
        {"null", "======================ReceiveJavaMessage erro null"},
        {"{", "not JSON"},
        {R"(["9","1"])", "not a JSON object"},
        {R"("cmd")", "not a JSON object"},
        {R"({"cmd":9,"flag":"1"})", R"(member "cmd" is not a string)"},
        {R"({"cmd":"9","flag":1})", R"(member "flag" is not a string)"},
        {R"({"cmd":"9","flag":null})", R"(member "flag" is not a string)"},
        {R"({"cmd":"nine","flag":"1"})", R"("cmd" is not an integer)"},
        {R"({"cmd":"9 ","flag":"1"})", R"("cmd" is not an integer)"},
        {R"({"cmd":"","flag":"1"})", R"("cmd" is not an integer)"},
        {R"({"cmd":"4294967305","flag":"1"})", R"("cmd" is not an integer)"},
    };
    auto& bridge = MakeBridge();
    int runs = 0;
    bridge.AddInsertScreenAds(Counter(runs));
    for (const auto& c : cases) {
        // A new capture for each case keeps the expected count at exactly one error per message.
        engine::LogCapture log;
        layer->Push(c.message);
        EXPECT_EQ(log.ErrorCount(), 1u) << c.message;
        EXPECT_TRUE(log.Contains(c.logged, true)) << c.message;
        EXPECT_EQ(runs, 0) << c.message;
        EXPECT_TRUE(bridge.HasPendingCallback()) << c.message;
    }
    // After all the refused messages a proper close still works, so neither the callback nor the
    // connection was lost.
    layer->Push(kInterstitialClosed);
    EXPECT_EQ(runs, 1);
}

TEST_F(AdsManagerInfoTest, ReceiveVideoRewardRunsAndClearsTheCallBack) {
    auto& bridge = MakeBridge();
    int runs = 0;
    bridge.PlayAdsVideo(Counter(runs));
    bridge.ReceiveVideoReward();
    bridge.ReceiveVideoReward();
    EXPECT_EQ(runs, 1);
}

// A closed bridge does not even store the callback, so nothing is left waiting for a close that
// cannot come.
TEST_F(AdsManagerInfoTest, ClosedBridgeConnectsToNothingAndIgnoresRequests) {
    auto& bridge = MakeBridge(false);
    int runs = 0;
    bridge.AddInsertScreenAds(Counter(runs));
    bridge.ShowBanner([] {});
    EXPECT_TRUE(layer->commands().empty());
    EXPECT_FALSE(layer->HasListener());
    EXPECT_FALSE(bridge.HasPendingCallback());
}

// The click sends the same command as Click_YinSibtn and leaves no reward in the shared slot, so
// the video close that follows has nothing to pay out.
TEST_F(AdsManagerInfoTest, PrivacyButtonSendsThePrivacyCommandAndCancelsAPendingReward) {
    auto& bridge = MakeBridge();
    int rewards = 0;
    bridge.PlayAdsVideo(Counter(rewards));
    auto& button = world.CreateObject("PrivacyButton").AddComponent<Yinsi>();
    button.Click_Yinsi();
    layer->Push(kVideoClosed);
    EXPECT_EQ(layer->commands().back(), R"({"cmd":"30"})");
    EXPECT_EQ(rewards, 0);
}

}  // namespace
}  // namespace aqueduct
