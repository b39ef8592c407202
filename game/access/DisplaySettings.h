#pragma once

#include "engine/core/Component.h"

namespace aqueduct {

// How the game is shown, by preference: high contrast, less motion (as the system asks until
// the player chooses) and the texts' size. It lays them on the application's display options,
// which the front ends draw by and the camera, clouds, confetti and dust move by, at once and
// whenever the system's wish for less motion changes.
class DisplaySettings : public engine::Component {
  public:
    static constexpr int kTextSizes[] = {100, 125, 150};

    static bool HighContrast();
    static void SetHighContrast(bool on);
    // The player's choice, else the system's wish.
    static bool ReducedMotion();
    static void SetReducedMotion(bool on);
    // 100, 125 or 150 (a stored value outside them reads as 100).
    static int TextSizePercent();
    static void SetTextSizePercent(int percent);
    // The next size of kTextSizes, after the largest the smallest.
    static int NextTextSizePercent();
    // The preferences and the system's wish, laid on the application's display options.
    static void Apply();

    void OnCreate() override;
    void OnFrame() override;

  private:
    bool systemWish_ = false;
};

}  // namespace aqueduct
