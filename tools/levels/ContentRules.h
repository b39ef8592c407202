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
// returned. Boards count as the same in the same mode only (BoardSymmetry). The first water-limited
// levels a player meets must be fair to a newcomer: their water lasts a player who takes three
// seconds a turn (counted as if water poured until the last turn), kept levels included, whose
// allowances may change while their boards may not.
class ContentRules {
  public:
    // How many of the first water-limited levels, in play order, are held to the newcomer's
    // pace, and that pace.
    static constexpr int kNewcomerWaterLevels = 2;
    static constexpr double kNewcomerSecondsPerTurn = 3.0;

    // The water a newcomer at that pace needs to win in `turns` turns: every half-second tick up
    // to the end of the last turn, and one unit left at the last.
    static int NewcomerWater(int turns);

    static void CheckDuplicates(std::vector<LevelReport>& reports);
    static void CheckNewcomerWater(std::vector<LevelReport>& reports);
    static void CheckPlan(const LevelPlan& plan, std::vector<LevelReport>& reports);
    static std::vector<std::string> CheckCurve(const LevelPlan& plan,
                                               const std::vector<LevelReport>& reports);
    static void CheckIntroductions(const LevelPlan& plan, std::vector<LevelReport>& reports);
};

}  // namespace aqueduct::levels
