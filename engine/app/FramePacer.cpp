// FramePacer: frames at a target rate on a display's beat.

#include "engine/app/FramePacer.h"

namespace engine {

bool FramePacer::Due(double nowMs, int targetRate) {
    if (targetRate <= 0) {
        started_ = false;
        return true;
    }
    const double periodMs = 1000.0 / targetRate;
    if (!started_) {
        started_ = true;
        nextMs_ = nowMs + periodMs;
        return true;
    }
    if (nowMs < nextMs_ - kEarlyMs)
        return false;
    // More than a period late: the next frame is a period from now, not at once.
    nextMs_ = nowMs - nextMs_ > periodMs ? nowMs + periodMs : nextMs_ + periodMs;
    return true;
}

}  // namespace engine
