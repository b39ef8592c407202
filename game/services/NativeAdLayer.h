#pragma once

#include <memory>
#include <string>

namespace aqueduct {

class ExActivityListener;

// The publisher's native advertising layer as the bridge sees it: it receives command texts and
// answers, whenever it likes, with message texts delivered to the listener it was given.
class NativeAdLayer {
  public:
    virtual ~NativeAdLayer() = default;

    // The layer's "setListener": where its messages go from now on.
    void SetListener(std::shared_ptr<ExActivityListener> listener);
    // The layer's message-receiving method: one command text.
    virtual void ReceiveCommand(const std::string& text) = 0;
    // Whether the layer shows the publisher's privacy policy when asked (a phone's does).
    virtual bool ShowsPrivacyPolicy() const { return true; }

  protected:
    // Hands a message to the listener, if one is set.
    void Deliver(const std::string& text) const;
    std::weak_ptr<ExActivityListener> listener() const { return listener_; }

  private:
    std::shared_ptr<ExActivityListener> listener_;
};

}  // namespace aqueduct
