#pragma once

#include <array>
#include <cstddef>

namespace content {

// Up to four exponentially decaying sines computed side by side. Each sine runs by the
// two-term recurrence (one multiply-add per sample, no call to sin); running four
// independent recurrences in one loop keeps the processor busy instead of waiting on each.
class OscillatorBank {
  public:
    static constexpr std::size_t kLanes = 4;

    bool Full() const { return used_ == kLanes; }
    bool Empty() const { return used_ == 0; }

    // A sine starting at phase 0 with the given level, shrinking by decayPerFrame per sample.
    void Add(double frequency, int sampleRate, double amplitude, double decayPerFrame);
    // Adds the sum of the sines to output[0 .. frames) and advances them.
    void Render(float* output, std::size_t frames);

  private:
    std::array<double, kLanes> coefficient_{};
    std::array<double, kLanes> previous_{};
    std::array<double, kLanes> current_{};
    std::array<double, kLanes> envelope_{};
    std::array<double, kLanes> decay_{};
    std::size_t used_ = 0;
};

}  // namespace content
