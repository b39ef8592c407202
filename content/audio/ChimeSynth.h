#pragma once

#include <vector>

namespace content {

// Bell-like chimes for the stars of the game-over dialog (each star a step higher than the
// one before) and the short cheerful jingle of a won level.
class ChimeSynth {
  public:
    static constexpr int kStars = 3;

    static std::vector<float> Star(int index);
    static std::vector<float> WinJingle();

    // The pitch of each star's chime.
    static double StarHz(int index);
};

}  // namespace content
