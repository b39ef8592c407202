// BandPassFilter: Second-order band pass with unit gain at its centre (a biquad).

#include "content/audio/BandPassFilter.h"

#include <cmath>
#include <numbers>

namespace content {

// Turns a centre frequency and Q into normalised biquad coefficients, then filters a stream one
// sample at a time. Tune writes only coefficients, so retuning between samples keeps the past
// inputs and outputs.
BandPassFilter::BandPassFilter(double centreHz, double q, int sampleRate)
    : sampleRate_(sampleRate) {
    Tune(centreHz, q);
}

void BandPassFilter::Tune(double centreHz, double q) {
    const double omega = 2.0 * std::numbers::pi * centreHz / sampleRate_;
    const double alpha = std::sin(omega) / (2.0 * q);
    const double a0 = 1.0 + alpha;
    b0_ = alpha / a0;
    b2_ = -alpha / a0;
    a1_ = -2.0 * std::cos(omega) / a0;
    a2_ = (1.0 - alpha) / a0;
}

float BandPassFilter::Process(float input) {
    // There is no x1_ term because b1 is zero in this band pass; x1_ is stored only to become x2_.
    const double output = b0_ * input + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = input;
    y2_ = y1_;
    y1_ = output;
    return static_cast<float>(output);
}

}  // namespace content
