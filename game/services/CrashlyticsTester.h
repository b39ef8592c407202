#pragma once

#include "engine/core/Component.h"

namespace aqueduct {

// A test component for the crash reporter, not part of the game: it raises an error at once
// and then every 61 frames. Here the error is an error line in the log, so a test build that
// carries it keeps running.
class CrashlyticsTester : public engine::Component {
  public:
    void OnFirstFrame() override { framesLeft_ = 0; }
    void OnFrame() override;
    int framesLeft() const { return framesLeft_; }

  private:
    int framesLeft_ = 0;
};

}  // namespace aqueduct
