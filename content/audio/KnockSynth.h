#pragma once

#include <cstdint>
#include <vector>

namespace content {

// Short knocks of wood on stone: the tap when a channel piece is turned and the softer
// settle when it comes to rest. A knock is a few resonant modes struck at once, plus a
// brief band of noise for the contact.
class KnockSynth {
  public:
    static constexpr int kTapVariants = 4;

    static std::vector<float> Tap(int variant);
    static std::vector<float> Settle();
    // Two muffled, low knocks: the answer of a level that is not open yet.
    static std::vector<float> Locked();

  private:
    struct Strike {
        double delaySeconds;
        float gain;
    };

    struct Knock {
        double frequency;
        std::vector<double> modeRatios;
        std::vector<double> modeDecays;
        double contactHz;
        float contactGain;
        double lengthSeconds;
        std::vector<Strike> strikes;
        std::uint64_t seed;
    };

    static std::vector<float> Render(const Knock& knock);
};

}  // namespace content
