// DesktopRunner: the desktop loop.

#include "frontends/sdl/DesktopRunner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "frontends/gl/Renderer.h"
#include "frontends/sdl/AudioMixer.h"
#include "frontends/sdl/FrameStats.h"
#include "frontends/sdl/InputTranslator.h"
#include "frontends/sdl/PngWriter.h"
#include "frontends/sdl/SdlWindow.h"
#include "frontends/sdl/TtfTextRasteriser.h"

namespace desktop {
namespace {
constexpr float kLongestStep = 0.1f;  // a stall (a drag of the window) is not a leap in game time
constexpr double kHoldPoll = 0.02;    // how often a held frame reads its events, in seconds
constexpr std::uint64_t kTrimEveryFrames = 30;

// Hands the whole free pages of the heap back to the system. A software renderer allocates and
// frees megabytes a frame in small blocks among the game's longer-lived allocations; what it
// frees stays resident in the holes between them, so the process's resident memory grows by
// tens of megabytes over a few minutes of play while what it uses stays the same.
void ReturnFreeHeap() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}
}  // namespace

DesktopRunner::DesktopRunner(engine::World& world, const DesktopOptions& options)
    : world_(world), options_(options) {}

DesktopRunner::~DesktopRunner() {
    // GL objects go before the context that holds them.
    renderer_.reset();
    // The renderer was built on a reference to texts_, so this must outlive it.
    texts_.reset();
    audio_.reset();
    window_.reset();
}

bool DesktopRunner::Open() {
    SdlWindow::Settings settings;
    settings.width = options_.width > 0 ? options_.width : 1280;
    settings.height = options_.height > 0 ? options_.height : 720;
    settings.hidden = options_.hidden;
    std::string error;
    window_ = SdlWindow::Open(settings, error);
    if (!window_) {
        engine::Log::Error("cannot open the game window: " + error);
        return false;
    }
    try {
        texts_ = std::make_unique<TtfTextRasteriser>();
        renderer_ = std::make_unique<Renderer>(*texts_);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("cannot start the renderer: ") + e.what());
        return false;
    }
    // The frame budget below paces the loop; waiting for the display as well would halve 30.
    window_->SetVsync(false);
    audio_ = std::make_unique<AudioMixer>();
    input_ = std::make_unique<InputTranslator>();
    world_.app().copyText = [](const std::string& text) {
        return SDL_SetClipboardText(text.c_str()) == 0;
    };
    stats_ = std::make_unique<FrameStats>();
    return true;
}

double DesktopRunner::Now() const {
    if (options_.clock)
        return options_.clock();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void DesktopRunner::Wait(double seconds) const {
    if (options_.wait)
        options_.wait(seconds);
    else
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

bool DesktopRunner::PollEvents() {
    SDL_Event event;
    bool open = true;
    // The queue is emptied even after a quit event, but Run then leaves before stepping the world
    // again.
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT)
            open = false;
        input_->Handle(event, world_.input(), window_->WindowSize(), window_->DrawableSize());
    }
    return open;
}

float DesktopRunner::MeasureFrame() {
    frameStartSeconds_ = Now();
    const int target = world_.app().targetFrameRate > 0 ? world_.app().targetFrameRate : 60;
    // The first frame has no predecessor and gets one nominal period, 1/60 s when no target is
    // set.
    const double dt =
        lastFrameSeconds_ > 0.0 ? frameStartSeconds_ - lastFrameSeconds_ : 1.0 / target;
    lastFrameSeconds_ = frameStartSeconds_;
    // A stall of 2.5 s steps the game by 0.1 s, and the rest is dropped, since lastFrameSeconds_
    // has already moved on.
    return std::clamp(static_cast<float>(dt), 0.0f, kLongestStep);
}

bool DesktopRunner::ScreenshotDue() const {
    return !options_.screenshotPath.empty() && world_.clock().time >= options_.screenshotAt;
}

// The frame just drawn, read back and written: the exit status. A held screenshot is shown in
// the window first, so that once the PNG is there the window shows the same frame, and then
// stays on screen.
int DesktopRunner::TakeScreenshot() {
    if (options_.holdScreenshot)
        window_->Swap();
    const RgbaImage image = renderer_->RenderToPixels(world_, window_->DrawableSize());
    std::string error;
    if (!PngWriter::Write(options_.screenshotPath, image, error)) {
        engine::Log::Error("cannot write the screenshot: " + error);
        return 1;
    }
    engine::Log::Info("screenshot written to " + options_.screenshotPath);
    if (options_.holdScreenshot)
        HoldFrame();
    return 0;
}

// Neither steps nor draws: the window keeps the frame it shows until it closes or the time is
// up. Its events are still read, so that it answers the window system and can be closed.
void DesktopRunner::HoldFrame() {
    while (PollEvents() && !TimeIsUp())
        Wait(kHoldPoll);
}

// Frames are due on a steady schedule rather than a fixed wait after each frame, so the
// sleep's own overshoot does not add up: a late frame makes the next one's wait shorter. A
// frame more than one period late starts the schedule afresh instead of rushing to catch up.
void DesktopRunner::Pace() {
    const int target = world_.app().targetFrameRate;
    if (target <= 0)
        return;
    const double period = 1.0 / target;
    const double now = Now();
    if (nextFrameSeconds_ <= 0.0)
        nextFrameSeconds_ = frameStartSeconds_;
    nextFrameSeconds_ += period;
    if (nextFrameSeconds_ < now - period)
        nextFrameSeconds_ = now;
    const double wait = nextFrameSeconds_ - now;
    if (wait > 0.0)
        Wait(wait);
}

// Counted from before the window opens, so start-up time is part of the limit.
bool DesktopRunner::TimeIsUp() const {
    return options_.seconds > 0.0 && Now() - startSeconds_ >= options_.seconds;
}

int DesktopRunner::Run() {
    startSeconds_ = Now();
    if (!Open())
        return 1;
    int status = 0;
    while (PollEvents()) {
        window_->SetFullScreen(world_.app().fullScreen);
        const glm::ivec2 size = window_->DrawableSize();
        world_.app().screenWidth = std::max(1, size.x);
        world_.app().screenHeight = std::max(1, size.y);
        if (options_.beforeFrame)
            options_.beforeFrame(world_);
        world_.Step(MeasureFrame());
        audio_->Update(world_);
        renderer_->Render(world_, size);
        if (ScreenshotDue()) {
            status = TakeScreenshot();
            break;
        }
        window_->Swap();
        if (++frames_ % kTrimEveryFrames == 0)
            ReturnFreeHeap();
        stats_->FramePresented(renderer_->drawCalls(), Now() - frameStartSeconds_);
        if (world_.app().QuitRequested() || TimeIsUp())
            break;
        Pace();
    }
    if (!options_.screenshotPath.empty() && status == 0 &&
        world_.clock().time < options_.screenshotAt) {
        engine::Log::Error("the run ended before the screenshot time");
        status = 1;
    }
    if (options_.stats) {
        stats_->SetRenderScale(world_.app().renderScale);
        std::fprintf(stderr, "%s\n", stats_->Report().c_str());
    }
    return status;
}

// The runner is a temporary, so window, renderer and audio are closed by the time the caller gets
// the status.
int RunDesktop(engine::World& world, const DesktopOptions& options) {
    return DesktopRunner(world, options).Run();
}

}  // namespace desktop
