#pragma once

#include <string>
#include <vector>

#include "game/services/NativeAdLayer.h"

namespace aqueduct {

// A native layer driven by hand (tests, tools): it records every command it receives, and the
// caller pushes the messages it should answer with.
class ScriptedAdLayer : public NativeAdLayer {
  public:
    void ReceiveCommand(const std::string& text) override { commands_.push_back(text); }
    void Push(const std::string& message) const { Deliver(message); }

    const std::vector<std::string>& commands() const { return commands_; }
    bool HasListener() const { return !listener().expired(); }

  private:
    std::vector<std::string> commands_;
};

}  // namespace aqueduct
