#pragma once

#include <vector>

namespace content {

// The two looping water sounds: the gentle stream that runs through the channels, and the
// louder, splashier waterfall that pours from an open end.
class WaterSynth {
  public:
    static std::vector<float> Stream();
    static std::vector<float> Waterfall();
};

}  // namespace content
