#pragma once

namespace engine {

// Paces frames to a target rate on a display's own beat: the platform calls back on every beat
// (a browser's animation frames) and the pacer says which of those beats run a frame. A frame
// is due once the next frame time is reached, give or take a little jitter, and the next frame
// time moves on by one frame period from where it was rather than from the beat it fell on, so
// a beat that does not divide the period (90 or 144 Hz under 60 frames a second) still runs the
// target rate on average, frames landing two beats apart here and one or three there. A pacer
// that falls behind (a stalled beat, a slow frame) starts afresh instead of hurrying to catch up.
class FramePacer {
  public:
    // A beat this much early still runs the frame: beats jitter around their times.
    static constexpr double kEarlyMs = 2.0;

    // Whether the beat at `nowMs` runs a frame at `targetRate` frames a second (0 or less: every
    // beat does).
    bool Due(double nowMs, int targetRate);
    // The next beat runs a frame and the pacing starts from it (after a pause).
    void Restart() { started_ = false; }

  private:
    bool started_ = false;
    double nextMs_ = 0.0;
};

}  // namespace engine
