#pragma once

#include <memory>
#include <string>

#include "engine/tasks/Task.h"
#include "game/services/NativeAdLayer.h"

namespace aqueduct {

// The native layer of the desktop and headless builds, where no advertising network exists.
// Every command shows up as an "AdCommand" event line; a rewarded video or an interstitial is
// "shown" for closeDelaySeconds of scene time and then closed successfully, so that the game's
// call-back path runs as it would on a phone. The answer arrives on the main thread, from an
// engine frame task.
class DesktopAdLayer : public NativeAdLayer {
  public:
    explicit DesktopAdLayer(float closeDelaySeconds = 1.0f)
        : closeDelaySeconds_(closeDelaySeconds) {}

    void ReceiveCommand(const std::string& text) override;
    // There is no policy text to show on the desktop.
    bool ShowsPrivacyPolicy() const override { return false; }
    float closeDelaySeconds() const { return closeDelaySeconds_; }

  private:
    static engine::Task AnswerLater(std::weak_ptr<ExActivityListener> listener, std::string message,
                                    float delay);

    float closeDelaySeconds_;
};

}  // namespace aqueduct
