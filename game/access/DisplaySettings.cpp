// DisplaySettings: high contrast, less motion and the texts' size, by preference.

#include "game/access/DisplaySettings.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "game/board/Tags.h"

namespace aqueduct {

// Keeps the display choices in the preferences and copies their effective values to the
// application's display options. Each setter stores its value and then calls Apply, which reads
// every choice back through the getters, so defaults and fallbacks are decided in one place. The
// component applies them once at creation and then compares the system's motion wish on each
// frame.
bool DisplaySettings::HighContrast() {
    return engine::World::Current().prefs().GetInt(Tags::HIGH_CONTRAST, 0) == 1;
}

void DisplaySettings::SetHighContrast(bool on) {
    engine::World::Current().prefs().SetInt(Tags::HIGH_CONTRAST, on ? 1 : 0);
    Apply();
}

bool DisplaySettings::ReducedMotion() {
    engine::World& world = engine::World::Current();
    // The key's absence means that the player has not chosen, which a default value of 0 could not
    // tell from a stored "off".
    if (!world.prefs().HasKey(Tags::REDUCED_MOTION))
        return world.app().systemPrefersReducedMotion;
    return world.prefs().GetInt(Tags::REDUCED_MOTION, 0) == 1;
}

void DisplaySettings::SetReducedMotion(bool on) {
    engine::World::Current().prefs().SetInt(Tags::REDUCED_MOTION, on ? 1 : 0);
    Apply();
}

int DisplaySettings::TextSizePercent() {
    const int stored = engine::World::Current().prefs().GetInt(Tags::TEXT_SIZE, 100);
    return std::find(std::begin(kTextSizes), std::end(kTextSizes), stored) != std::end(kTextSizes)
               ? stored
               : 100;
}

void DisplaySettings::SetTextSizePercent(int percent) {
    // A size outside kTextSizes is ignored: nothing is stored or applied.
    if (std::find(std::begin(kTextSizes), std::end(kTextSizes), percent) == std::end(kTextSizes))
        return;
    engine::World::Current().prefs().SetInt(Tags::TEXT_SIZE, percent);
    Apply();
}

int DisplaySettings::NextTextSizePercent() {
    const auto* at = std::find(std::begin(kTextSizes), std::end(kTextSizes), TextSizePercent());
    // The increment is valid because TextSizePercent returns only listed sizes, so the search
    // always finds one. 125 leads to 150, and 150 wraps to 100.
    return ++at == std::end(kTextSizes) ? kTextSizes[0] : *at;
}

void DisplaySettings::Apply() {
    engine::DisplayOptions& display = engine::World::Current().app().display;
    display.highContrast = HighContrast();
    display.reducedMotion = ReducedMotion();
    // The stored percentage becomes a factor: 125 gives 1.25.
    display.textScale = static_cast<float>(TextSizePercent()) / 100.0f;
}

// At once, before the first transition's camera and clouds ask how to move.
void DisplaySettings::OnCreate() {
    systemWish_ = engine::World::Current().app().systemPrefersReducedMotion;
    Apply();
}

void DisplaySettings::OnFrame() {
    const bool wish = engine::World::Current().app().systemPrefersReducedMotion;
    if (wish == systemWish_)
        return;
    // Remembered so that Apply runs once per change and not on every frame. A stored choice still
    // wins, since ReducedMotion looks at it first.
    systemWish_ = wish;
    Apply();
}

}  // namespace aqueduct
