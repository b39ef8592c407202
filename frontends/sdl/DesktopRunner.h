#pragma once

#include <cstdint>
#include <memory>

#include "frontends/sdl/DesktopOptions.h"

namespace engine {
class World;
}

namespace desktop {

class SdlWindow;
class Renderer;
class TtfTextRasteriser;
class AudioMixer;
class InputTranslator;
class FrameStats;

// The desktop loop: opens the window, then each frame polls SDL's events into the engine's
// input, runs the caller's hook, steps the world by the measured frame time, plays its sound,
// draws it and presents it, and sleeps to the world's target frame rate. It stops when the
// game quits, the window closes, the time limit passes or the screenshot is written (a held
// screenshot stays on screen until the window closes or the time is up).
class DesktopRunner {
  public:
    DesktopRunner(engine::World& world, const DesktopOptions& options);
    ~DesktopRunner();
    DesktopRunner(const DesktopRunner&) = delete;
    DesktopRunner& operator=(const DesktopRunner&) = delete;

    // Exit status: 0 when the run ended normally (or the screenshot was written), 1 when no
    // window could be opened or the screenshot failed.
    int Run();

  private:
    double Now() const;
    void Wait(double seconds) const;
    bool Open();
    bool PollEvents();
    float MeasureFrame();
    bool ScreenshotDue() const;
    int TakeScreenshot();
    void HoldFrame();
    void Pace();
    bool TimeIsUp() const;

    engine::World& world_;
    DesktopOptions options_;
    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<TtfTextRasteriser> texts_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<AudioMixer> audio_;
    std::unique_ptr<InputTranslator> input_;
    std::unique_ptr<FrameStats> stats_;
    double startSeconds_ = 0.0;
    double lastFrameSeconds_ = 0.0;
    double frameStartSeconds_ = 0.0;
    double nextFrameSeconds_ = 0.0;  // when the next frame is due, on a steady schedule
    std::uint64_t frames_ = 0;       // presented
};

// Runs the world in a window until it ends; see DesktopRunner.
int RunDesktop(engine::World& world, const DesktopOptions& options);

}  // namespace desktop
