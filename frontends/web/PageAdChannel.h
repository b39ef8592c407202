#pragma once

#include <string>

#include "engine/app/PlatformChannel.h"

namespace web {

// The channel to the page's advertising hook, Module.adLayer: each command text goes to its
// receiveCommand(text, answer), and whatever it passes to answer comes back to the game. The
// page brings a stand-in (frontends/web/js/defaults.js) that a page of a publisher replaces.
class PageAdChannel final : public engine::PlatformChannel {
  public:
    PageAdChannel();
    ~PageAdChannel() override;
    PageAdChannel(const PageAdChannel&) = delete;
    PageAdChannel& operator=(const PageAdChannel&) = delete;

    void Send(const std::string& text) override;
    // Where the page's answers arrive (called from JavaScript).
    static void Answer(const char* text);

  private:
    static PageAdChannel* current_;  // the live channel, not owned
};

}  // namespace web
