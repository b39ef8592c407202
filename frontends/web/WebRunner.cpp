// The game's loop in the page, on the browser's animation frames.
#include "frontends/web/WebRunner.h"

#include <emscripten/html5.h>

#include <algorithm>
#include <stdexcept>

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "frontends/gl/Renderer.h"
#include "frontends/web/CanvasTextRasteriser.h"
#include "frontends/web/PageCanvas.h"
#include "frontends/web/PageFullScreen.h"
#include "frontends/web/PageHistory.h"
#include "frontends/web/PageInput.h"
#include "frontends/web/PageServices.h"
#include "frontends/web/PageTouch.h"
#include "frontends/web/WebAudioMixer.h"

namespace web {
namespace {
constexpr double kLongestStepMs = 100.0;  // a tab in the background is not a leap in game time
}  // namespace

WebRunner::WebRunner(engine::World& world) : world_(world) {}

WebRunner::~WebRunner() {
    Stop();
}

bool WebRunner::Start() {
    canvas_ = std::make_unique<PageCanvas>();
    if (!canvas_->Open()) {
        engine::Log::Error("this browser gives the page no WebGL2 context");
        PageServices::ShowMessage("This browser cannot show the game: it has no WebGL2.");
        return false;
    }
    texts_ = std::make_unique<CanvasTextRasteriser>();
    if (!OpenRenderer())
        return false;
    audio_ = std::make_unique<WebAudioMixer>();
    input_ = std::make_unique<PageInput>(world_.input(), *canvas_);
    touch_ = std::make_unique<PageTouch>(world_.input(), *canvas_);
    history_ = std::make_unique<PageHistory>(world_.input());
    fullScreen_ = std::make_unique<PageFullScreen>();
    emscripten_set_visibilitychange_callback(this, EM_FALSE, &WebRunner::OnVisibility);
    emscripten_set_webglcontextlost_callback(PageCanvas::kSelector, this, EM_FALSE,
                                             &WebRunner::OnContextLost);
    emscripten_set_webglcontextrestored_callback(PageCanvas::kSelector, this, EM_FALSE,
                                                 &WebRunner::OnContextRestored);
    EmscriptenVisibilityChangeEvent visibility;
    hidden_ = emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS &&
              visibility.hidden;
    FollowPause();
    return true;
}

bool WebRunner::OpenRenderer() {
    try {
        renderer_ = std::make_unique<desktop::Renderer>(*texts_);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("cannot start the renderer: ") + e.what());
        PageServices::ShowMessage("This browser cannot show the game.");
        return false;
    }
}

int WebRunner::OnVisibility(int /*type*/, const EmscriptenVisibilityChangeEvent* event,
                            void* self) {
    auto& runner = *static_cast<WebRunner*>(self);
    runner.hidden_ = event->hidden;
    runner.FollowPause();
    return EM_FALSE;
}

// The browser took the context (the GPU was reset, or it needed the memory): the game waits,
// and the browser is told (by the handled event) that the page wants the context back. Every
// GPU object went with it; the renderer's names for them are let go now.
int WebRunner::OnContextLost(int /*type*/, const void* /*reserved*/, void* self) {
    auto& runner = *static_cast<WebRunner*>(self);
    engine::Log::Info("the browser took the graphics context away; the game waits for it");
    runner.contextLost_ = true;
    runner.renderer_.reset();
    runner.FollowPause();
    return EM_TRUE;
}

// A new, empty context on the same canvas: the renderer builds its GPU state afresh (shaders,
// buffers, textures, the kept layers) from the world, which stood still meanwhile.
int WebRunner::OnContextRestored(int /*type*/, const void* /*reserved*/, void* self) {
    auto& runner = *static_cast<WebRunner*>(self);
    runner.canvas_->Restored();
    if (!runner.OpenRenderer()) {
        runner.Stop();
        return EM_TRUE;
    }
    engine::Log::Info("the graphics context is back");
    runner.contextLost_ = false;
    runner.FollowPause();
    return EM_TRUE;
}

// Hidden or without its context, the page gives its time back: the application is paused, the
// sound held, and the loop ends at its next frame, if the browser gives it one. Going on, the
// loop starts afresh, and its first step is an ordinary frame rather than the time it was away.
void WebRunner::FollowPause() {
    if (stopped_)
        return;
    const bool pause = hidden_ || contextLost_;
    world_.app().SetPaused(pause);
    audio_->Hold(pause);
    if (!pause)
        RunLoop();
}

void WebRunner::RunLoop() {
    lastFrameMs_ = 0.0;
    pacer_.Restart();
    if (looping_)
        return;
    looping_ = true;
    emscripten_request_animation_frame_loop(&WebRunner::OnAnimationFrame, this);
}

glm::vec2 WebRunner::PagePoint(glm::vec2 screen) const {
    return canvas_ ? PageInput::ToPage(screen, *canvas_) : screen;
}

int WebRunner::OnAnimationFrame(double milliseconds, void* self) {
    auto& runner = *static_cast<WebRunner*>(self);
    runner.looping_ =
        !runner.stopped_ && !runner.world_.app().paused() && runner.Frame(milliseconds);
    return runner.looping_ ? EM_TRUE : EM_FALSE;
}

void WebRunner::StepWorld(double milliseconds) {
    const int target = world_.app().targetFrameRate > 0 ? world_.app().targetFrameRate : 60;
    const double stepMs = lastFrameMs_ > 0.0 ? milliseconds - lastFrameMs_ : 1000.0 / target;
    lastFrameMs_ = milliseconds;
    world_.Step(static_cast<float>(std::clamp(stepMs, 0.0, kLongestStepMs) / 1000.0));
}

void WebRunner::FitScreen() {
    const glm::ivec2 size = canvas_->Fit();
    engine::Application& app = world_.app();
    app.screenWidth = size.x;
    app.screenHeight = size.y;
    app.minTouchTarget = static_cast<float>(kTouchTargetCssPixels) * canvas_->scale().y;
}

bool WebRunner::Frame(double milliseconds) {
    if (!renderer_)
        return false;
    if (!heldFrame_.empty() || !pacer_.Due(milliseconds, world_.app().targetFrameRate))
        return true;
    FitScreen();
    StepWorld(milliseconds);
    history_->Update(world_.app());
    fullScreen_->Update(world_.app());
    audio_->Update(world_);
    if (!Draw())
        return false;
    if (holdAsked_)
        heldFrame_ = renderer_->RenderToPixels(world_, canvas_->size());
    if (!firstFrameShown_) {
        firstFrameShown_ = true;
        PageServices::FirstFrameShown();
    }
    return true;
}

// A context lost in the middle of a frame fails the frame (its frame buffers are incomplete);
// the lost event is on its way, and the game waits for the context then. Any other failure to
// draw is the end of the game here, said on the page.
bool WebRunner::Draw() {
    try {
        renderer_->Render(world_, canvas_->size());
        return true;
    } catch (const std::exception& e) {
        if (canvas_->Lost())
            return true;
        engine::Log::Error(std::string("cannot draw the game: ") + e.what());
        PageServices::ShowMessage("This browser cannot show the game.");
        Stop();
        return false;
    }
}

// GL objects go before the context that holds them.
void WebRunner::Stop() {
    if (!stopped_ && canvas_) {
        emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
        emscripten_set_webglcontextlost_callback(PageCanvas::kSelector, nullptr, EM_FALSE, nullptr);
        emscripten_set_webglcontextrestored_callback(PageCanvas::kSelector, nullptr, EM_FALSE,
                                                     nullptr);
    }
    stopped_ = true;
    fullScreen_.reset();
    history_.reset();
    touch_.reset();
    input_.reset();
    renderer_.reset();
    texts_.reset();
    audio_.reset();
    canvas_.reset();
}

}  // namespace web
