// The advertising layer of the platform (the browser page's ad hook) behind the bridge.
#include "game/services/PlatformAdLayer.h"

#include "engine/events/EventLog.h"

namespace aqueduct {

PlatformAdLayer::PlatformAdLayer(std::shared_ptr<engine::PlatformChannel> channel)
    : channel_(std::move(channel)) {
    channel_->SetReceiver([this](const std::string& text) { Deliver(text); });
}

// The channel outlives the layer; its answers must not reach a layer that is gone.
PlatformAdLayer::~PlatformAdLayer() {
    channel_->SetReceiver(nullptr);
}

void PlatformAdLayer::ReceiveCommand(const std::string& text) {
    engine::EventLog::Emit("AdCommand", {{"message", text}});
    channel_->Send(text);
}

}  // namespace aqueduct
