#pragma once

#include <memory>

#include <glm/glm.hpp>

namespace engine {
class World;
}

namespace desktop {
class Renderer;
}

namespace web {

class PageCanvas;
class PageInput;
class WebAudioMixer;
class CanvasTextRasteriser;

// The page's loop, on the browser's animation frames: each frame it fits the canvas to the
// page, steps the world by the measured frame time (frames come no
// faster than the world's target frame rate), plays its sound and draws it with the renderer
// the window uses. It stops when the game quits, and says so on the page.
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

  private:
    static int OnAnimationFrame(double milliseconds, void* self);
    bool Frame(double milliseconds);
    bool Due(double milliseconds) const;
    void StepWorld(double milliseconds);
    void Stop();

    engine::World& world_;
    std::unique_ptr<PageCanvas> canvas_;
    std::unique_ptr<CanvasTextRasteriser> texts_;
    std::unique_ptr<desktop::Renderer> renderer_;
    std::unique_ptr<WebAudioMixer> audio_;
    std::unique_ptr<PageInput> input_;
    double lastFrameMs_ = 0.0;
    bool firstFrameShown_ = false;
};

}  // namespace web
