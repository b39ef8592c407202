// WaterAllowance: how much water a water-limited level spends while it is solved.

#include "game/puzzles/WaterAllowance.h"

#include <cmath>
#include <cstdint>

namespace aqueduct {

int WaterAllowance::Spent(double seconds) {
    return static_cast<int>(std::floor(seconds / 0.5)) + 1;
}

// A tick at the clear sky and one every half second up to the last turn.
int WaterAllowance::SpentByPlayer(int turns) {
    return kPlayerStartTicks + kPlayerTicksPerTurn * turns + 1;
}

int WaterAllowance::ForThreeStars(int turns) {
    int allowance = Needed(turns);
    while (Rating(allowance - SpentByPlayer(turns), allowance) != LevelStateEnum::ThreeStars)
        ++allowance;
    return allowance;
}

LevelStateEnum WaterAllowance::Rating(int left, int allowance) {
    const std::int64_t share = std::int64_t{5} * left;
    if (allowance > 0 && share >= std::int64_t{2} * allowance)
        return LevelStateEnum::ThreeStars;
    return allowance > 0 && share >= allowance ? LevelStateEnum::TwoStars : LevelStateEnum::OneStar;
}

}  // namespace aqueduct
