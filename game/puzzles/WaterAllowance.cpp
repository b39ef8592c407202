// WaterAllowance: how much water a water-limited level spends while it is solved.

#include "game/puzzles/WaterAllowance.h"

#include <cmath>

namespace aqueduct {

int WaterAllowance::Spent(double seconds) {
    return static_cast<int>(std::floor(seconds / 0.5)) + 1;
}

int WaterAllowance::SpentByPlayer(int turns) {
    return Spent(kPlayerStart + kPlayerSecondsPerTurn * turns);
}

int WaterAllowance::ForThreeStars(int turns) {
    int allowance = Needed(turns);
    while (Rating(allowance - SpentByPlayer(turns), allowance) != LevelStateEnum::ThreeStars)
        ++allowance;
    return allowance;
}

// As the referee rates: the ratio in single precision, compared in double precision.
LevelStateEnum WaterAllowance::Rating(int left, int allowance) {
    const float ratio = static_cast<float>(left) / static_cast<float>(allowance);
    const double widened = static_cast<double>(ratio);
    if (widened >= 0.4)
        return LevelStateEnum::ThreeStars;
    return widened >= 0.2 ? LevelStateEnum::TwoStars : LevelStateEnum::OneStar;
}

}  // namespace aqueduct
