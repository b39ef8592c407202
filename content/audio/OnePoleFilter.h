#pragma once

namespace content {

// First-order smoothing filter. Process gives the low-passed signal; HighPass gives what the
// low pass removes, which is how the water beds lose their rumble and the clicks their body.
class OnePoleFilter {
  public:
    OnePoleFilter(double cutoffHz, int sampleRate);

    float Process(float input);
    float HighPass(float input) { return input - Process(input); }

  private:
    float coefficient_;
    float state_ = 0.0f;
};

}  // namespace content
