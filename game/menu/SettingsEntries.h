#pragma once

#include <vector>

#include "game/menu/SettingsPanel.h"

namespace aqueduct {

// The rows of the settings panel: music, sound effects, language, full screen, high contrast,
// less motion and the text size, each kept in the preferences.
class SettingsEntries {
  public:
    static std::vector<SettingsPanel::Entry> Standard();

  private:
    static SettingsPanel::Entry Music();
    static SettingsPanel::Entry Effects();
    static SettingsPanel::Entry Language();
    static SettingsPanel::Entry FullScreen();
    static SettingsPanel::Entry HighContrast();
    static SettingsPanel::Entry ReducedMotion();
    static SettingsPanel::Entry TextSize();
    // "On" or "Off" in the current language.
    static std::string OnOff(bool on);
};

}  // namespace aqueduct
