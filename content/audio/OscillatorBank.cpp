// OscillatorBank: up to four exponentially decaying sines computed side by side.

#include "content/audio/OscillatorBank.h"

#include <cmath>
#include <numbers>

namespace content {

void OscillatorBank::Add(double frequency, int sampleRate, double amplitude, double decayPerFrame) {
    if (Full()) {
        return;
    }
    const double step = 2.0 * std::numbers::pi * frequency / sampleRate;
    coefficient_[used_] = 2.0 * std::cos(step);
    previous_[used_] = std::sin(-step);
    current_[used_] = 0.0;
    envelope_[used_] = amplitude;
    decay_[used_] = decayPerFrame;
    ++used_;
}

void OscillatorBank::Render(float* output, std::size_t frames) {
    // Local copies stay in registers; the members could alias the output as far as the
    // compiler knows.
    auto coefficient = coefficient_;
    auto previous = previous_;
    auto current = current_;
    auto envelope = envelope_;
    const auto decay = decay_;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        double sum = 0.0;
        for (std::size_t lane = 0; lane < kLanes; ++lane) {
            const double value = current[lane];
            current[lane] = coefficient[lane] * value - previous[lane];
            previous[lane] = value;
            sum += value * envelope[lane];
            envelope[lane] *= decay[lane];
        }
        output[frame] += static_cast<float>(sum);
    }
    previous_ = previous;
    current_ = current;
    envelope_ = envelope;
}

}  // namespace content
