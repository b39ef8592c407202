// AdManager: the ad policy, informed by the game manager about the course of play.

#include "game/services/AdManager.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/tasks/Waits.h"
#include "game/services/FirebaseRemoteControlInit.h"

namespace aqueduct {

// Ties the ad policy to the remote-configuration fetch and keeps two timed tasks whose handles
// show whether a wait is under way. The first frame subscribes to FirebaseRC, and a successful
// fetch then starts one wait; ShowInterstitialWithDelay starts the other. Both starters stop their
// previous task first, so a repeated call restarts the wait instead of adding a second one. The
// banner handlers only write log lines.
void AdManager::OnCreate() {
    ClaimSharedInstance(/*surviveLoads=*/true);
}

void AdManager::OnFirstFrame() {
    if (!FirebaseRC)
        return;
    FirebaseRC->FetchCompleteSuccess.Add(this, &AdManager::OnFetchCompleteSuccess);
    // Remembers the component that really holds the handler, so OnDestroy unsubscribes from that
    // one even if the public FirebaseRC has been changed since.
    subscribedTo_ = FirebaseRC;
}

void AdManager::OnDestroy() {
    StopTask(delayedInterstitial_);
    if (subscribedTo_)
        subscribedTo_->FetchCompleteSuccess.Remove(this, &AdManager::OnFetchCompleteSuccess);
}

void AdManager::ShowInterstitialWithDelay(float delay) {
    StopTask(delayedInterstitial_);
    delayedInterstitial_ = StartTask(WaitThenEnd(delay));
}

std::string AdManager::GetNPAValue() const {
    const std::string& region = engine::World::Current().app().region;
    // The match is exact and case-sensitive: "DE" gives "1", while "de" or an empty region gives
    // "0".
    const bool inRegions = std::any_of(GDPRRegions.begin(), GDPRRegions.end(),
                                       [&region](const char* code) { return region == code; });
    return inRegions ? "1" : "0";
}

void AdManager::RequestInterstitial() {
    engine::Log::Info("RequestInterstitial");
}
void AdManager::HandleBannerAdLoaded() {
    engine::Log::Info("HandleAdLoaded event received");
}
void AdManager::HandleBannerAdOpened() {
    engine::Log::Info("HandleAdOpened event received");
}
void AdManager::HandleBannerAdClosed() {
    engine::Log::Info("HandleAdClosed event received");
}
void AdManager::HandleBannerAdLeavingApplication() {
    engine::Log::Info("HandleAdLeavingApplication event received");
}

void AdManager::OnFetchCompleteSuccess() {
    StopTask(remoteConfigWait_);
    remoteConfigWait_ = StartTask(RemoteConfigWait());
}

engine::Task AdManager::WaitThenEnd(float seconds) {
    co_await engine::WaitSeconds{seconds};
}

engine::Task AdManager::RemoteConfigWait() {
    co_await engine::WaitSeconds{6.0f};
    co_await engine::NextFrame{};
}

}  // namespace aqueduct
