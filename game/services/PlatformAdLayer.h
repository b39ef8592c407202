#pragma once

#include <memory>
#include <string>

#include "engine/app/PlatformChannel.h"
#include "game/services/NativeAdLayer.h"

namespace aqueduct {

// The advertising layer the platform brings, reached through its channel (the browser page's ad
// hook). Commands go out as they are, and show up as "AdCommand" event lines as on the desktop;
// the platform's answers go to the listener.
class PlatformAdLayer final : public NativeAdLayer {
  public:
    explicit PlatformAdLayer(std::shared_ptr<engine::PlatformChannel> channel);
    ~PlatformAdLayer() override;
    PlatformAdLayer(const PlatformAdLayer&) = delete;
    PlatformAdLayer& operator=(const PlatformAdLayer&) = delete;

    void ReceiveCommand(const std::string& text) override;

  private:
    std::shared_ptr<engine::PlatformChannel> channel_;
};

}  // namespace aqueduct
