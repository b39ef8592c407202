#pragma once

#include <cstdint>

namespace engine {

// Time as the game sees it: the duration of this frame, its smoothed variant, the time since
// start and the number of frames.
struct FrameClock {
    float deltaTime = 0.0f;
    float smoothDeltaTime = 0.0f;
    double time = 0.0;
    std::uint64_t frameCount = 0;

    void Advance(float dt) {
        deltaTime = dt;
        // Smoothing follows the frame duration closely; a steady frame rate gives exactly dt.
        smoothDeltaTime = frameCount == 0 ? dt : smoothDeltaTime + (dt - smoothDeltaTime) * 0.2f;
        time += dt;
        ++frameCount;
    }
};

// Read access for game code.
class Time {
  public:
    static float deltaTime();
    static float smoothDeltaTime();
    static double time();
    static std::uint64_t frameCount();
};

}  // namespace engine
