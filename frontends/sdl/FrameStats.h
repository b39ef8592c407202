#pragma once

#include <chrono>
#include <string>

namespace desktop {

// What --stats prints: frames per second, draw calls per frame, the time from start-up to the
// first frame on screen, and the peak memory of the process.
class FrameStats {
  public:
    using Clock = std::chrono::steady_clock;

    // When the program (its static initialisation) started.
    static Clock::time_point ProcessStart();
    static long PeakMemoryKiB();

    void FramePresented(int drawCalls);
    std::string Report() const;
    double firstFrameSeconds() const { return firstFrameSeconds_; }
    long frames() const { return frames_; }

  private:
    Clock::time_point firstFrame_{};
    Clock::time_point lastFrame_{};
    double firstFrameSeconds_ = 0.0;
    long frames_ = 0;
    long long drawCalls_ = 0;
    int lastDrawCalls_ = 0;
};

}  // namespace desktop
