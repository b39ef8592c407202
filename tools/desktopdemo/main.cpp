// aqueduct-desktopdemo: shows a scene built from engine data in the desktop front end.
//   aqueduct-desktopdemo [--seconds N] [--screenshot FILE --at T] [--stats]
//                        [--width W --height H] [--no-shadows]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "DemoScene.h"
#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "frontends/sdl/DesktopRunner.h"

namespace {

// Turns the command line into DesktopOptions, then creates the world, requests the demo scene and
// returns the result of RunDesktop as the exit code. A bad argument ends the program with code 2
// before a world exists. ParseNumber accepts a text only if strtod consumes all of it: "12.5"
// passes, while "12px" and an empty text fail.
bool ParseNumber(const char* text, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end && end != text && *end == '\0';
}

int Usage(const std::string& problem) {
    std::fprintf(stderr, "aqueduct-desktopdemo: %s\n", problem.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    desktop::DesktopOptions options;
    bool shadows = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        double number = 0.0;
        const bool takesValue = arg == "--seconds" || arg == "--at" || arg == "--width" ||
                                arg == "--height" || arg == "--screenshot";
        // Checked once for all options with a value, so the argv[++i] reads below stay within the
        // arguments.
        if (takesValue && i + 1 >= argc)
            return Usage(std::string(arg) + " needs a value");
        if (arg == "--stats") {
            options.stats = true;
        } else if (arg == "--no-shadows") {
            shadows = false;
        } else if (arg == "--screenshot") {
            // The path is taken as it stands, even if it looks like another option.
            options.screenshotPath = argv[++i];
        } else if (!takesValue) {
            return Usage("unknown argument " + std::string(arg));
        } else if (!ParseNumber(argv[++i], number) || number < 0) {
            // The index has already moved on, so argv[i] is the rejected value and `arg` still
            // names its option.
            return Usage(std::string(arg) + " needs a number, not " + argv[i]);
        } else if (arg == "--seconds") {
            options.seconds = number;
        } else if (arg == "--at") {
            options.screenshotAt = number;
        } else if (arg == "--width") {
            // Fractions are cut off: 800.9 becomes 800.
            options.width = static_cast<int>(number);
        } else {
            options.height = static_cast<int>(number);
        }
    }
    engine::Log::AddSink([](std::string_view text, bool error) {
        // A string_view need not end in a zero byte, so its length is passed as the precision.
        std::fprintf(stderr, "%s%.*s\n", error ? "error: " : "", static_cast<int>(text.size()),
                     text.data());
    });
    engine::World world;
    if (!shadows)
        world.app().shadowQuality = engine::ShadowQuality::Disable;
    // The scene must be registered before it can be requested by name.
    demo::DemoScene::Register(world);
    world.scenes().LoadSceneAsync(demo::DemoScene::kName);
    return desktop::RunDesktop(world, options);
}
