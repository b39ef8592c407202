#pragma once

#include <string_view>

#include "engine/core/Component.h"

namespace aqueduct {

// The hook for a global error reporter. It registers nothing and reports nothing; the handler
// is where a reporter would receive the log's messages.
class GlobalExceptionCatcher : public engine::Component {
  public:
    void OnEnable() override {}
    void HandleException(std::string_view logString, std::string_view stackTrace, bool isError) {
        (void)logString;
        (void)stackTrace;
        (void)isError;
    }
    bool WantsFrames() const override { return false; }
};

}  // namespace aqueduct
