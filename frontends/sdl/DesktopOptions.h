#pragma once

#include <functional>
#include <string>

namespace engine {
class World;
}

namespace desktop {

// How the desktop front end runs the world: window size, when to stop, an optional screenshot
// (held on screen or not), statistics, a hook run before every frame (the app drives scripts
// with it) and the clock it keeps time by.
struct DesktopOptions {
    double seconds = 0.0;        // stop after this many real seconds; 0 runs until quit
    std::string screenshotPath;  // when set, write the frame at game time screenshotAt and exit
    double screenshotAt = 0.0;
    // With a screenshot: that frame is shown in the window as well, the PNG is written once it
    // is, and the frame stays on screen, the game held, until the window closes or the seconds
    // pass (a test compares the window's pixels with the PNG).
    bool holdScreenshot = false;
    bool stats = false;  // print frames per second, draw calls, start-up time and peak memory
    int width = 1280;
    int height = 720;
    bool hidden = false;  // no visible window (tests)
    std::function<void(engine::World&)> beforeFrame;
    // The clock the loop measures and paces frames by (seconds) and its wait: the steady clock
    // and a sleep of the thread unless set (a test's own clock, which the wait moves on).
    std::function<double()> clock;
    std::function<void(double seconds)> wait;
};

}  // namespace desktop
