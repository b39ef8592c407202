// OnePoleFilter: First-order smoothing filter.

#include "content/audio/OnePoleFilter.h"

#include <cmath>
#include <numbers>

namespace content {

// Gives a coefficient between 0 and 1: 4000 Hz at 44100 yields about 0.43.
OnePoleFilter::OnePoleFilter(double cutoffHz, int sampleRate)
    : coefficient_(
          static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / sampleRate))) {}

// Feed each sample once and in order, since HighPass advances this same state.
float OnePoleFilter::Process(float input) {
    state_ += coefficient_ * (input - state_);
    return state_;
}

}  // namespace content
