// AdsManagerInfo: the game's side of the command channel to the native advertising layer.

#include "game/services/AdsManagerInfo.h"

#include <utility>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/services/AdMessage.h"
#include "game/services/Const.h"
#include "game/services/DesktopAdLayer.h"
#include "game/services/ExActivityListener.h"
#include "game/services/PlatformAdLayer.h"
#include "game/services/ReleaseSettings.h"
#include "game/services/RequestServer.h"

namespace aqueduct {
namespace {

// The platform's own advertising layer where it has one, else the desktop stand-in.
std::shared_ptr<NativeAdLayer> PlatformLayer() {
    const auto& channel = engine::World::Current().app().adLayer;
    if (channel)
        return std::make_shared<PlatformAdLayer>(channel);
    return std::make_shared<DesktopAdLayer>();
}

}  // namespace

void AdsManagerInfo::OnCreate() {
    // Without the claim nothing below runs: this component picks no layer, registers no listener
    // and sends no start-up command.
    if (!ClaimSharedInstance(/*surviveLoads=*/true))
        return;
    if (!isOpen)
        return;
    if (!nativeLayer)
        nativeLayer = PlatformLayer();
    listener_ = std::make_shared<ExActivityListener>();
    // Registered before checkInit sends the first command, so an answer to it finds a listener.
    // The bridge keeps its own reference in listener_, because an answer waiting in the desktop
    // layer holds only a weak one.
    nativeLayer->SetListener(listener_);
    checkInit();
}

void AdsManagerInfo::checkInit() {
    engine::Log::Info(std::string("==================================checkInit ") +
                      (hasInit_ ? "True" : "False"));
    if (hasInit_)
        return;
    // Set before sending, so a call that comes back here while the command is being handled does
    // not send it twice.
    hasInit_ = true;
    Send(AdMessage::InitAd(Const::forceToExit));
}

// The call-back is stored and command 6 goes out; when the layer later reports message 8 with flag
// "1", HandleCommand runs it.
void AdsManagerInfo::PlayAdsVideo(Callback onSuccessful) {
    Request(Const::CMD_SHOW_VIEDO, std::move(onSuccessful));
}
void AdsManagerInfo::AddInsertScreenAds(Callback onSuccessful) {
    Request(Const::CMD_SHOW_INTERSTITIAL, std::move(onSuccessful));
}
void AdsManagerInfo::ShowBanner(Callback onSuccessful) {
    Request(Const::CMD_SHOW_BANNER, std::move(onSuccessful));
}
void AdsManagerInfo::HideBanner(Callback onSuccessful) {
    Request(Const::CMD_HIDE_BANNER, std::move(onSuccessful));
}
bool AdsManagerInfo::CanShowPrivacyPolicy() const {
    return isOpen && nativeLayer && nativeLayer->ShowsPrivacyPolicy();
}

void AdsManagerInfo::Click_YinSibtn(Callback onSuccessful) {
    Request(Const::CMD_CLICK_YINSI, std::move(onSuccessful));
}

void AdsManagerInfo::Request(int command, Callback onSuccessful) {
    // On a closed bridge the new call-back is dropped along with the request, and one already
    // pending stays in place.
    if (!isOpen)
        return;
    // Every request replaces the pending call-back, so one without a reward cancels a reward.
    onRewardedSuccessful_ = std::move(onSuccessful);
    // Sent only after the call-back is stored, since a layer may answer within this very call and
    // would otherwise run the previous one.
    Send(AdMessage::Command(command));
}

void AdsManagerInfo::Send(const std::string& text) {
    if (nativeLayer)
        nativeLayer->ReceiveCommand(text);
}

void AdsManagerInfo::ReceiveJavaMessage(const std::string& mes) {
    const auto decoded = AdMessage::Decode(mes);
    using Kind = AdMessage::Decoded::Kind;
    if (decoded.kind == Kind::Nothing) {
        engine::Log::Error("======================ReceiveJavaMessage erro " + mes);
        return;
    }
    if (decoded.kind == Kind::Malformed) {
        engine::Log::Error("ReceiveJavaMessage: " + decoded.error + ": " + mes);
        return;
    }
    const auto& members = decoded.members;
    if (!members.contains("cmd"))
        return;
    // A missing flag becomes a null pointer, which HandleCommand takes as no success. The pointer
    // refers into decoded, so it is valid only until this method returns.
    const auto flag = members.find(Const::FLAG);
    const std::string* flagText =
        flag != members.end() ? flag->get_ptr<const std::string*>() : nullptr;
    HandleCommand(mes, members["cmd"].get<std::string>(), flagText);
}

void AdsManagerInfo::HandleCommand(const std::string& mes, const std::string& cmd,
                                   const std::string* flag) {
    const auto command = AdMessage::ParseDecimal(cmd);
    if (!command) {
        engine::Log::Error("ReceiveJavaMessage: \"cmd\" is not an integer: " + mes);
        return;
    }
    // Other command numbers are ignored without a log line. For example, {"cmd":"8","flag":"1"}
    // runs the pending call-back, while {"cmd":"8","flag":"0"} leaves it pending until a later
    // success runs it or a new request replaces it.
    if (*command != Const::CMD_CLOSE_VIEDO && *command != Const::CMD_CLOSE_INTERSTITIAL)
        return;
    if (flag && *flag == Const::FLAG_TRUE)
        RunPendingCallback();
}

// Grants the reward without a message or flag. As the call-back is cleared on running, a
// successful close that follows finds nothing to run again.
void AdsManagerInfo::ReceiveVideoReward() {
    RunPendingCallback();
}

void AdsManagerInfo::RunPendingCallback() {
    // Cleared before it runs, so the call-back may make a new request of its own.
    auto callback = std::exchange(onRewardedSuccessful_, nullptr);
    if (callback)
        callback();
}

engine::Task AdsManagerInfo::RequestServer() {
    // An empty address means the settings have not been loaded yet. This check runs during the
    // call itself, not in a later frame, and a failed load is logged and yields an empty task.
    if (Const::SERVER_URL.empty()) {
        std::string error;
        if (!ReleaseSettings::Load(engine::World::Current().resources(), error)) {
            engine::Log::Error("Switch request: release settings unusable: " + error);
            return {};
        }
    }
    // The settings are read here, after the load above has had its chance to fill them. With the
    // default time-out of 10 seconds the request as a whole gets 20.
    return aqueduct::RequestServer::Run({.url = Const::SERVER_URL,
                                         .gameId = Const::GAME_ID,
                                         .platId = Const::PLAT_ID,
                                         .versionCode = Const::VERSION_CODE,
                                         .timeoutSeconds = serverTimeoutSeconds,
                                         .deadlineSeconds = 2 * serverTimeoutSeconds});
}

}  // namespace aqueduct
