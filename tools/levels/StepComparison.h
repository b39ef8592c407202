#pragma once

#include <set>
#include <string>
#include <vector>

namespace aqueduct::levels {

// Compares the event logs of one level played at two steps, kind by kind: the lines of each
// kind must come in the same order with the same fields (how lines of different kinds interleave
// within one step is the frame's order, not the game's). The result lines are the player's turns
// as the game took and counted them, the exit found and lost, the verdict with its stars and the
// progress saved; they must be the same at any step the check plays at. The water's own lines
// (waterfalls starting and stopping, the water ticks) can race a turn or a tick by a fraction of
// a frame, and which comes first then depends on the step, finer as well as coarser (the game on
// a phone at 30 or 60 frames a second decides those races alike either way); they are counted,
// not required.
class StepComparison {
  public:
    struct Outcome {
        bool sameResults = true;
        std::string firstResultDifference;
        bool sameLog = true;
        std::set<std::string> differingKinds;
    };

    static Outcome Compare(const std::vector<std::string>& coarse,
                           const std::vector<std::string>& fine);
    static bool IsResult(const std::string& kind);
};

}  // namespace aqueduct::levels
