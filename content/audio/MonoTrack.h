#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace content {

// A mono sample buffer that voices add into. A looping track wraps every index around its
// length, so a note or splash that runs past the end continues at the start and the loop
// has no seam; a one-shot track drops what falls outside.
class MonoTrack {
  public:
    MonoTrack(std::size_t length, bool wraps);

    void Add(std::int64_t index, float value);
    // Adds a run of samples starting at index; much cheaper than one Add per sample.
    void AddSpan(std::int64_t index, const float* values, std::size_t count, float gain = 1.0f);
    void AddTrack(const MonoTrack& other, float gain, std::int64_t offset = 0);

    std::size_t Length() const { return samples_.size(); }
    bool Wraps() const { return wraps_; }
    std::vector<float>& Samples() { return samples_; }
    const std::vector<float>& Samples() const { return samples_; }

  private:
    std::vector<float> samples_;
    bool wraps_;
};

}  // namespace content
