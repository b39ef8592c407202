#pragma once

#include <string>
#include <vector>

#include "tools/levels/LevelPlan.h"
#include "tools/levels/LevelReport.h"

namespace aqueduct::levels {

// The rules over a whole content folder, beside each level's own: no two levels are the same
// board up to symmetry; and, where the folder has a level plan, every level is planned and asks
// for at least its plan's fewest turns, the curve rises from chapter to chapter (by the mean
// fewest turns and the mean board size), every chapter after the first that the plan makes holds
// all three modes, and every piece kind with a rule of its own (tees, the fixed pieces, the
// watermill, the screw, the geyser) is first used by a level without limits. A kind is used when
// the water runs through it in the solution; a first use in a level kept as it shipped is noted
// instead of failed. Problems of a level are added to its report; those of a chapter are
// returned. Boards count as the same in the same mode only (BoardSymmetry).
class ContentRules {
  public:
    static void CheckDuplicates(std::vector<LevelReport>& reports);
    static void CheckPlan(const LevelPlan& plan, std::vector<LevelReport>& reports);
    static std::vector<std::string> CheckCurve(const LevelPlan& plan,
                                               const std::vector<LevelReport>& reports);
    static void CheckIntroductions(const LevelPlan& plan, std::vector<LevelReport>& reports);
};

}  // namespace aqueduct::levels
