// DesktopAdLayer: the native layer of the desktop and headless builds.

#include "game/services/DesktopAdLayer.h"

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/events/EventLog.h"
#include "engine/tasks/Waits.h"
#include "game/services/AdMessage.h"
#include "game/services/Const.h"
#include "game/services/ExActivityListener.h"

namespace aqueduct {
namespace {

// The close message that answers a show command, or nothing for other commands.
std::string CloseMessageFor(const std::string& command) {
    const auto cmd = AdMessage::CommandOf(command);
    // Comparing an empty optional with a number is false, so a text without a readable command
    // falls through to the empty answer.
    if (cmd == Const::CMD_SHOW_INTERSTITIAL)
        return AdMessage::Close(Const::CMD_CLOSE_INTERSTITIAL, Const::FLAG_TRUE);
    if (cmd == Const::CMD_SHOW_VIEDO)
        return AdMessage::Close(Const::CMD_CLOSE_VIEDO, Const::FLAG_TRUE);
    return {};
}

}  // namespace

void DesktopAdLayer::ReceiveCommand(const std::string& text) {
    engine::EventLog::Emit("AdCommand", {{"message", text}});
    auto answer = CloseMessageFor(text);
    // Commands without a close message, such as the banner ones, end here. So does a show command
    // sent while no world exists, because the delayed answer needs the world's scheduler.
    if (answer.empty() || !engine::World::HasCurrent())
        return;
    engine::World::Current().scheduler().Start(
        AnswerLater(listener(), std::move(answer), closeDelaySeconds_), nullptr);
}

// Static and with its arguments taken by value, so the wait does not depend on this layer staying
// alive. Command 7, for instance, is answered with {"cmd":"9","flag":"1"} after the delay.
engine::Task DesktopAdLayer::AnswerLater(std::weak_ptr<ExActivityListener> listener,
                                         std::string message, float delay) {
    co_await engine::WaitSeconds{delay};
    // The listener may have gone during the wait; the answer is then dropped.
    if (auto target = listener.lock())
        target->onReceive(message);
}

}  // namespace aqueduct
