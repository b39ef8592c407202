#include "frontends/sdl/FrameStats.h"

#include <sys/resource.h>

#include <cstdio>

namespace desktop {
namespace {
const FrameStats::Clock::time_point kProcessStart = FrameStats::Clock::now();
}

FrameStats::Clock::time_point FrameStats::ProcessStart() {
    return kProcessStart;
}

long FrameStats::PeakMemoryKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void FrameStats::FramePresented(int drawCalls) {
    const auto now = Clock::now();
    if (frames_ == 0) {
        firstFrame_ = now;
        firstFrameSeconds_ = std::chrono::duration<double>(now - kProcessStart).count();
    }
    lastFrame_ = now;
    ++frames_;
    drawCalls_ += drawCalls;
    lastDrawCalls_ = drawCalls;
}

std::string FrameStats::Report() const {
    const double span = std::chrono::duration<double>(lastFrame_ - firstFrame_).count();
    const double fps = frames_ > 1 && span > 0.0 ? static_cast<double>(frames_ - 1) / span : 0.0;
    const double calls = frames_ > 0 ? static_cast<double>(drawCalls_) / frames_ : 0.0;
    char line[256];
    std::snprintf(line, sizeof line,
                  "stats: frames %ld, %.1f frames per second, %.1f draw calls per frame (last %d), "
                  "first frame after %.0f ms, peak memory %.1f MB",
                  frames_, fps, calls, lastDrawCalls_, firstFrameSeconds_ * 1000.0,
                  static_cast<double>(PeakMemoryKiB()) / 1024.0);
    return line;
}

}  // namespace desktop
