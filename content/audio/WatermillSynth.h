#pragma once

#include <vector>

namespace content {

// The watermill's loop: one turn of the wheel, with its paddles slapping the water in a
// steady rhythm, the axle creaking twice and a wooden thump once per turn, over a quiet
// stream.
class WatermillSynth {
  public:
    static std::vector<float> Render();
};

}  // namespace content
