#pragma once

#include "game/board/SharedEnums.h"

namespace aqueduct {

// How much water a water-limited level spends while it is solved. The referee takes one unit per
// half-second tick while any end pours; the estimate takes every tick up to the end of the last
// turn as pouring, however the water stands (so it never comes out low).
class WaterAllowance {
  public:
    // A player who looks for a second and then makes one turn a second.
    static constexpr double kPlayerStart = 1.0;
    static constexpr double kPlayerSecondsPerTurn = 1.0;

    // Units spent when the last turn ends `seconds` after the sky has cleared.
    static int Spent(double seconds);
    // Units spent by the player above over that many turns.
    static int SpentByPlayer(int turns);
    // The smallest allowance the player above still wins with (a unit must be left at the last
    // pouring tick).
    static int Needed(int turns) { return SpentByPlayer(turns) + 1; }
    // The allowance that gives the player above three stars.
    static int ForThreeStars(int turns);
    // The referee's rating of a win with `left` of `allowance` units.
    static LevelStateEnum Rating(int left, int allowance);
};

}  // namespace aqueduct
