#pragma once

#include <functional>
#include <string>

namespace engine {
class World;
}

namespace desktop {

// How the desktop front end runs the world: window size, when to stop, an optional screenshot,
// statistics, and a hook run before every frame (the app drives scripts with it).
struct DesktopOptions {
    double seconds = 0.0;        // stop after this many real seconds; 0 runs until quit
    std::string screenshotPath;  // when set, write the frame at game time screenshotAt and exit
    double screenshotAt = 0.0;
    bool stats = false;  // print frames per second, draw calls, start-up time and peak memory
    int width = 1280;
    int height = 720;
    bool hidden = false;  // no visible window (tests)
    std::function<void(engine::World&)> beforeFrame;
};

}  // namespace desktop
