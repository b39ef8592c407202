#pragma once

#include <chrono>
#include <string>

#include "frontends/sdl/FrameTimeHistogram.h"

namespace desktop {

// What --stats prints: frames per second over the whole run and for a typical frame, how long
// a frame keeps the machine busy before the loop waits for the next one (the headroom under
// the target frame rate), draw calls per frame, the time from start-up to the first frame on
// screen, and the peak memory of the process.
class FrameStats {
  public:
    using Clock = std::chrono::steady_clock;

    // When the program (its static initialisation) started.
    static Clock::time_point ProcessStart();
    static long PeakMemoryKiB();

    // A frame went to the screen now, after `busySeconds` of work since it began.
    void FramePresented(int drawCalls, double busySeconds);
    void FramePresentedAt(Clock::time_point when, int drawCalls, double busySeconds);
    std::string Report() const;
    // The resolution scale the scene was drawn at by the end of the run.
    void SetRenderScale(float scale) { renderScale_ = scale; }

    double firstFrameSeconds() const { return firstFrameSeconds_; }
    long frames() const { return frames_; }
    double FramesPerSecond() const;
    // From the median time between two frames: what the loop runs at once it has settled.
    double TypicalFramesPerSecond() const;
    const FrameTimeHistogram& busy() const { return busy_; }

  private:
    Clock::time_point firstFrame_{};
    Clock::time_point lastFrame_{};
    double firstFrameSeconds_ = 0.0;
    long frames_ = 0;
    long long drawCalls_ = 0;
    int lastDrawCalls_ = 0;
    float renderScale_ = 1.0f;
    FrameTimeHistogram intervals_;
    FrameTimeHistogram busy_;
};

}  // namespace desktop
