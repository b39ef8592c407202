// NativeAdLayer: the publisher's native advertising layer as the bridge sees it.

#include "game/services/NativeAdLayer.h"

#include "game/services/ExActivityListener.h"

namespace aqueduct {

void NativeAdLayer::SetListener(std::shared_ptr<ExActivityListener> listener) {
    listener_ = std::move(listener);
}

void NativeAdLayer::Deliver(const std::string& text) const {
    if (listener_)
        listener_->onReceive(text);
}

}  // namespace aqueduct
