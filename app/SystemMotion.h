#pragma once

#include <string_view>

namespace aqueduct {

// Whether the desktop asks applications for less motion: GNOME's switch for animations
// (`gsettings get org.gnome.desktop.interface enable-animations` answering false). No answer,
// where gsettings or the key is missing, asks for nothing.
class SystemMotion {
  public:
    static bool DesktopAsksForLessMotion();
    // The switch's answer as gsettings prints it ("false\n"): true when animations are off.
    static bool AnimationsOff(std::string_view answer);
};

}  // namespace aqueduct
