/*
 * Produces a sine sample by sample: the constructor seeds the value at the starting phase and the
 * one a step before it, and Next derives each later sample from the last two.
 */
#include "content/audio/SineOscillator.h"

#include <cmath>
#include <numbers>

namespace content {

SineOscillator::SineOscillator(double frequency, int sampleRate, double phase) {
    const double step = 2.0 * std::numbers::pi * frequency / sampleRate;
    coefficient_ = 2.0 * std::cos(step);
    previous_ = std::sin(phase - step);
    current_ = std::sin(phase);
}

double SineOscillator::Next() {
    const double value = current_;
    const double next = coefficient_ * current_ - previous_;
    previous_ = current_;
    current_ = next;
    return value;
}

}  // namespace content
