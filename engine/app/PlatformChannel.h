#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {

// A text channel to the platform's own code outside the game, such as the publisher's
// advertising layer (in the browser, the page's ad hook): the game sends texts; the platform's
// answers go to the receiver the game set, on the main thread.
class PlatformChannel {
  public:
    using Receiver = std::function<void(const std::string&)>;

    virtual ~PlatformChannel() = default;

    virtual void Send(const std::string& text) = 0;
    void SetReceiver(Receiver receiver) { receiver_ = std::move(receiver); }
    // The platform's side: hands an answer to the receiver, if one is set.
    void Deliver(const std::string& text) const {
        if (receiver_)
            receiver_(text);
    }

  private:
    Receiver receiver_;
};

}  // namespace engine
