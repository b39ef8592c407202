// FrameStats: what --stats prints.

#include "frontends/sdl/FrameStats.h"

#include <sys/resource.h>

#include <cstdio>

namespace desktop {
namespace {
// Each presented frame is folded into running totals and two histograms, one for the gaps between
// frames and one for busy time, so Report can be built at any moment and memory does not grow with
// the run. The start point is a constant set during static initialisation, and the first frame's
// delay is measured from it.
const FrameStats::Clock::time_point kProcessStart = FrameStats::Clock::now();

double Seconds(FrameStats::Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}
}  // namespace

FrameStats::Clock::time_point FrameStats::ProcessStart() {
    return kProcessStart;
}

long FrameStats::PeakMemoryKiB() {
    rusage usage{};
    // Linux gives ru_maxrss in kibibytes, which Report divides by 1024.
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void FrameStats::FramePresented(int drawCalls, double busySeconds) {
    FramePresentedAt(Clock::now(), drawCalls, busySeconds);
}

void FrameStats::FramePresentedAt(Clock::time_point when, int drawCalls, double busySeconds) {
    if (frames_ == 0) {
        firstFrame_ = when;
        firstFrameSeconds_ = Seconds(when - kProcessStart);
    } else {
        // The first frame adds no interval, so the start-up delay stays out of the typical rate.
        intervals_.Add(Seconds(when - lastFrame_));
    }
    lastFrame_ = when;
    ++frames_;
    drawCalls_ += drawCalls;
    lastDrawCalls_ = drawCalls;
    busy_.Add(busySeconds);
}

double FrameStats::FramesPerSecond() const {
    const double span = Seconds(lastFrame_ - firstFrame_);
    // Frames bound the gaps, so 61 frames over one second give 60 / 1 = 60. A single frame, or a
    // span of zero, reports 0 instead of dividing by zero.
    return frames_ > 1 && span > 0.0 ? static_cast<double>(frames_ - 1) / span : 0.0;
}

double FrameStats::TypicalFramesPerSecond() const {
    // The median ignores a few long stalls. Gaps of 16.7 ms fall in the bin with middle 16.75 ms
    // and report about 59.7.
    const double median = intervals_.PercentileSeconds(0.5);
    return intervals_.count() > 0 && median > 0.0 ? 1.0 / median : 0.0;
}

std::string FrameStats::Report() const {
    const double calls = frames_ > 0 ? static_cast<double>(drawCalls_) / frames_ : 0.0;
    char line[360];
    std::snprintf(line, sizeof line,
                  "stats: frames %ld, %.1f frames per second (typical %.1f), busy %.1f ms per "
                  "frame (95%% within %.1f ms), %.1f draw calls per frame (last %d), first frame "
                  "after %.0f ms, peak memory %.1f MB, scene at %.0f %% resolution",
                  frames_, FramesPerSecond(), TypicalFramesPerSecond(), busy_.MeanSeconds() * 1e3,
                  busy_.PercentileSeconds(0.95) * 1e3, calls, lastDrawCalls_,
                  firstFrameSeconds_ * 1000.0, static_cast<double>(PeakMemoryKiB()) / 1024.0,
                  renderScale_ * 100.0);
    return line;
}

}  // namespace desktop
