#pragma once

#include "game/board/SharedEnums.h"

namespace aqueduct {

// How much water a water-limited level spends while it is solved. The referee takes one unit per
// half-second tick while any end pours; the estimate takes every tick up to the end of the last
// turn as pouring, however the water stands (so it never comes out low).
class WaterAllowance {
  public:
    // A player who looks for a second and then makes one turn a second, counted in the
    // referee's half-second ticks, so that the allowances are made in whole numbers.
    static constexpr int kPlayerStartTicks = 2;
    static constexpr int kPlayerTicksPerTurn = 2;

    // Units spent when the last turn ends `seconds` after the sky has cleared.
    static int Spent(double seconds);
    // Units spent by the player above over that many turns.
    static int SpentByPlayer(int turns);
    // The smallest allowance the player above still wins with (a unit must be left at the last
    // pouring tick).
    static int Needed(int turns) { return SpentByPlayer(turns) + 1; }
    // The allowance that gives the player above three stars.
    static int ForThreeStars(int turns);
    // The referee's rating of a win with `left` of `allowance` units: at least two fifths left
    // is three stars, one fifth two. Compared in whole numbers, which agrees with the referee's
    // single-precision share for every allowance below a million.
    static LevelStateEnum Rating(int left, int allowance);
};

}  // namespace aqueduct
