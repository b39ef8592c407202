#pragma once

namespace content {

// Sine by the two-term recurrence: one multiply-add per sample instead of a call to sin.
// Good for fixed-frequency partials of notes and pads.
class SineOscillator {
  public:
    SineOscillator(double frequency, int sampleRate, double phase = 0.0);

    double Next();

  private:
    double coefficient_;
    double previous_;
    double current_;
};

}  // namespace content
