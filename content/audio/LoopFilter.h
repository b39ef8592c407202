#pragma once

#include <vector>

namespace content {

// Filters a looping buffer as if it repeated forever: a first pass only warms the filter's
// state up on the buffer, the second pass writes. The state at the start of the second pass
// is the one the end of the loop leaves behind, so the filtered loop stays seamless.
class LoopFilter {
  public:
    template <typename Filter, typename Step>
    static void Apply(std::vector<float>& samples, Filter& filter, Step step) {
        for (float sample : samples) {
            step(filter, sample);
        }
        for (float& sample : samples) {
            sample = step(filter, sample);
        }
    }

    template <typename Filter>
    static void LowPass(std::vector<float>& samples, Filter& filter) {
        Apply(samples, filter, [](Filter& f, float x) { return f.Process(x); });
    }

    template <typename Filter>
    static void HighPass(std::vector<float>& samples, Filter& filter) {
        Apply(samples, filter, [](Filter& f, float x) { return f.HighPass(x); });
    }
};

}  // namespace content
