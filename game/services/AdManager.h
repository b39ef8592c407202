#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SharedInstance.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

namespace aqueduct {

class FirebaseRemoteControlInit;

// The ad policy, informed by the game manager about the course of play. The requests themselves
// (a banner at every level start, an interstitial at every level end) go through the native ad
// bridge; the native layer decides what is shown. One shared instance, kept across scene loads.
class AdManager : public engine::Component, public engine::SharedInstance<AdManager> {
  public:
    // The regions whose players get non-personalised ads.
    static constexpr std::array<const char*, 32> GDPRRegions = {
        "BE", "EL", "LT", "PT", "BG", "ES", "LU", "RO", "CZ", "FR", "HU",
        "SI", "DK", "HR", "MT", "SK", "DE", "IT", "NL", "FI", "EE", "CY",
        "AT", "SE", "IE", "LV", "PL", "UK", "CH", "NO", "IS", "LI"};

    // The remote-configuration component whose completed fetch this policy waits on.
    engine::Ref<FirebaseRemoteControlInit> FirebaseRC;
    // Raised when an interstitial of this policy has been closed.
    engine::Event<> AdClosedEvent{"AdClosedEvent"};

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    // True while an interstitial of this policy is due at the end of a level.
    bool willShowAd() const { return willShowAd_; }

    void OnGameOver() { willShowAd_ = false; }
    void OnGameStart() {}
    void OnMenu() {}

    void ShowInterstitialWithDelay(float delay);
    bool CheckAndRequest() const { return false; }
    // "1" when the device's region asks for non-personalised ads, else "0".
    std::string GetNPAValue() const;

    // Interstitial events.
    void HandleAdClosed() { AdClosedEvent.Invoke(); }
    void HandleAdFailedToLoad() {}
    void RequestInterstitial();
    // Banner events.
    void HandleBannerAdLoaded();
    void HandleBannerAdOpened();
    void HandleBannerAdClosed();
    void HandleBannerAdLeavingApplication();

    bool delayedInterstitialRunning() const { return delayedInterstitial_.Running(); }
    bool remoteConfigWaitRunning() const { return remoteConfigWait_.Running(); }

  private:
    void OnFetchCompleteSuccess();
    engine::Task WaitThenEnd(float seconds);
    engine::Task RemoteConfigWait();

    bool willShowAd_ = false;
    engine::TaskHandle delayedInterstitial_;
    engine::TaskHandle remoteConfigWait_;
    engine::Ref<FirebaseRemoteControlInit> subscribedTo_;
};

}  // namespace aqueduct
