#pragma once

#include <vector>

namespace content {

// The whoosh of the clouds gathering: noise through a band that sweeps up and back down
// while the level swells and fades, about two seconds long.
class WindSynth {
  public:
    static std::vector<float> Render();
};

}  // namespace content
