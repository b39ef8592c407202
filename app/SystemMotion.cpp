// SystemMotion: whether the desktop asks applications for less motion.

#include "app/SystemMotion.h"

#include <cstdio>
#include <memory>
#include <string>

namespace aqueduct {

bool SystemMotion::AnimationsOff(std::string_view answer) {
    while (!answer.empty() && (answer.back() == '\n' || answer.back() == ' '))
        answer.remove_suffix(1);
    return answer == "false";
}

// A fixed command, no input of anyone's in it; its errors (no gsettings, no such schema) stay
// out of the game's output.
bool SystemMotion::DesktopAsksForLessMotion() {
    struct Closer {
        void operator()(FILE* pipe) const { pclose(pipe); }
    };
    std::unique_ptr<FILE, Closer> pipe(
        popen("gsettings get org.gnome.desktop.interface enable-animations 2>/dev/null", "r"));
    if (!pipe)
        return false;
    std::string answer;
    char buffer[64];
    while (std::fgets(buffer, sizeof buffer, pipe.get()))
        answer += buffer;
    return AnimationsOff(answer);
}

}  // namespace aqueduct
