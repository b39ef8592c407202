#pragma once

#include <emscripten/html5.h>

#include <memory>

#include <glm/glm.hpp>

#include "engine/app/FramePacer.h"
#include "frontends/gl/RgbaImage.h"

namespace engine {
class World;
}

namespace desktop {
class Renderer;
}

namespace web {

class PageCanvas;
class PageFullScreen;
class PageHistory;
class PageInput;
class PageTouch;
class WebAudioMixer;
class CanvasTextRasteriser;

// The page's loop, on the browser's animation frames: each frame it fits the canvas to the
// page, steps the world by the measured frame time, plays its sound, follows the game's wishes
// (the browser's back, full screen) and draws it with the renderer the window uses. Frames run
// at the world's target frame rate (which the game's frame-rate governor sets) on whatever beat
// the display has (FramePacer). While the page is hidden, or the browser has taken the graphics
// context away, the application is paused and the loop does no work at all: no frames, no
// sound. Shown again, or given a new context (whose GPU state the renderer builds afresh), the
// game goes on where it stood. A page has no quit: the game cannot end itself here.
class WebRunner {
  public:
    explicit WebRunner(engine::World& world);
    ~WebRunner();
    WebRunner(const WebRunner&) = delete;
    WebRunner& operator=(const WebRunner&) = delete;

    // Opens the canvas and starts the loop; false (with the reason in the log) when the
    // browser has no WebGL2.
    bool Start();
    // A screen point of the engine (drawing-buffer pixels, origin bottom left) on the page.
    glm::vec2 PagePoint(glm::vec2 screen) const;
    // Holds the page at its next frame: that frame is drawn on the canvas as usual and read back
    // as well, and from then on the canvas keeps it (no step, no drawing). A test compares what
    // the browser shows with the read-back.
    void HoldAtNextFrame() { holdAsked_ = true; }
    // The held frame as the renderer reads it back (rows from the top); empty until held.
    const desktop::RgbaImage& heldFrame() const { return heldFrame_; }

  private:
    // Where the engine answers a screen button, at the least (a fingertip).
    static constexpr double kTouchTargetCssPixels = 44.0;

    static int OnAnimationFrame(double milliseconds, void* self);
    static int OnVisibility(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
    static int OnContextLost(int type, const void* reserved, void* self);
    static int OnContextRestored(int type, const void* reserved, void* self);
    bool OpenRenderer();
    void FollowPause();
    void RunLoop();
    bool Frame(double milliseconds);
    bool Draw();
    void FitScreen();
    void StepWorld(double milliseconds);
    void Stop();

    engine::World& world_;
    std::unique_ptr<PageCanvas> canvas_;
    std::unique_ptr<CanvasTextRasteriser> texts_;
    std::unique_ptr<desktop::Renderer> renderer_;
    std::unique_ptr<WebAudioMixer> audio_;
    std::unique_ptr<PageInput> input_;
    std::unique_ptr<PageTouch> touch_;
    std::unique_ptr<PageHistory> history_;
    desktop::RgbaImage heldFrame_;
    std::unique_ptr<PageFullScreen> fullScreen_;
    engine::FramePacer pacer_;
    double lastFrameMs_ = 0.0;
    bool holdAsked_ = false;
    bool firstFrameShown_ = false;
    bool looping_ = false;
    bool hidden_ = false;
    bool contextLost_ = false;
    bool stopped_ = false;
};

}  // namespace web
