#pragma once

#include <string>

namespace aqueduct {

// The listener the bridge registers with the native advertising layer: every message of the
// layer is written to the log and handed to the shared bridge within the same call.
class ExActivityListener {
  public:
    void onReceive(const std::string& text);
};

}  // namespace aqueduct
