#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SharedInstance.h"
#include "engine/tasks/Task.h"

namespace aqueduct {

class ExActivityListener;
class NativeAdLayer;

// The game's side of the command channel to the publisher's native advertising layer. Requests
// are sent as small JSON commands; the layer answers through the listener, and a successful
// close of a rewarded video or an interstitial runs the pending call-back. One shared instance,
// kept across scene loads.
class AdsManagerInfo : public engine::Component, public engine::SharedInstance<AdsManagerInfo> {
  public:
    using Callback = std::function<void()>;

    // Whether the bridge is active; a closed bridge connects to nothing and ignores requests.
    bool isOpen = true;
    // The native layer to talk to (the platform's current activity). When none is set at
    // creation the platform's advertising layer is used where the application has one (the
    // browser page's hook), else the desktop stand-in.
    std::shared_ptr<NativeAdLayer> nativeLayer;
    // Time-out of the switch request, for connecting and for each read and write.
    float serverTimeoutSeconds = 10.0f;

    void OnCreate() override;
    bool WantsFrames() const override { return false; }

    // Sends the start-up command once.
    void checkInit();
    bool hasInit() const { return hasInit_; }

    void PlayAdsVideo(Callback onSuccessful);
    void AddInsertScreenAds(Callback onSuccessful);
    void ShowBanner(Callback onSuccessful);
    void HideBanner(Callback onSuccessful);
    void Click_YinSibtn(Callback onSuccessful);
    // Whether asking for the privacy policy shows the player anything.
    bool CanShowPrivacyPolicy() const;

    // A message of the native layer, as the listener hands it over.
    void ReceiveJavaMessage(const std::string& mes);
    // Runs and clears the pending call-back.
    void ReceiveVideoReward();
    bool HasPendingCallback() const { return static_cast<bool>(onRewardedSuccessful_); }

    // The switch request frame task. The publisher settings come from the release settings
    // unless they were set already.
    engine::Task RequestServer();

  private:
    void Request(int command, Callback onSuccessful);
    void Send(const std::string& text);
    void HandleCommand(const std::string& mes, const std::string& cmd, const std::string* flag);
    void RunPendingCallback();

    std::shared_ptr<ExActivityListener> listener_;
    bool hasInit_ = false;
    Callback onRewardedSuccessful_;
};

}  // namespace aqueduct
