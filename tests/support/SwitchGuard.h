/*
 * Saves a set of global settings on construction, clears them, and writes the saved values back on
 * destruction. Since the settings are shared, guards must end in the reverse order of their
 * making, as nested scopes do.
 */
#pragma once

#include <string>

#include "game/services/Const.h"

namespace aqueduct::testing {

// Resets the switches and publisher settings of Const for one test and puts the old values back
// afterwards, so tests never see each other's switches.
class SwitchGuard {
  public:
    // The initialisers copy the old values before the body clears them.
    SwitchGuard()
        : adShow_(Const::adShow),
          permanentBanner_(Const::permanent_banner),
          forceToExit_(Const::forceToExit),
          autoVedio_(Const::autoVedio),
          gameId_(Const::GAME_ID),
          platId_(Const::PLAT_ID),
          versionCode_(Const::VERSION_CODE),
          url_(Const::SERVER_URL) {
        Set(false, false, false, false);
        Const::GAME_ID = Const::PLAT_ID = Const::VERSION_CODE = 0;
        Const::SERVER_URL.clear();
    }
    ~SwitchGuard() {
        Set(adShow_, permanentBanner_, forceToExit_, autoVedio_);
        Const::GAME_ID = gameId_;
        Const::PLAT_ID = platId_;
        Const::VERSION_CODE = versionCode_;
        Const::SERVER_URL = url_;
    }
    // A copy would write the old values back a second time, perhaps over a later test's settings.
    SwitchGuard(const SwitchGuard&) = delete;
    SwitchGuard& operator=(const SwitchGuard&) = delete;

    // Changes made through this during a test are undone by the guard alive at that time.
    static void Set(bool adShow, bool permanentBanner, bool forceToExit, bool autoVedio) {
        Const::adShow = adShow;
        Const::permanent_banner = permanentBanner;
        Const::forceToExit = forceToExit;
        Const::autoVedio = autoVedio;
    }

  private:
    bool adShow_, permanentBanner_, forceToExit_, autoVedio_;
    int gameId_, platId_, versionCode_;
    std::string url_;
};

}  // namespace aqueduct::testing
