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
#include "frontends/web/PageAccess.h"
#include "frontends/web/PageCanvas.h"
#include "frontends/web/PageHistory.h"
#include "frontends/web/PageInput.h"
#include "frontends/web/PageServices.h"
#include "frontends/web/PageTouch.h"
#include "frontends/web/WebAudioMixer.h"

namespace web {
namespace {
constexpr double kLongestStepMs = 100.0;  // a tab in the background is not a leap in game time
// A frame may come this much early: animation frames arrive on the display's beat, which
// jitters around the target.
constexpr double kEarlyFrameMs = 2.0;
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
    try {
        texts_ = std::make_unique<CanvasTextRasteriser>();
        renderer_ = std::make_unique<desktop::Renderer>(*texts_);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("cannot start the renderer: ") + e.what());
        PageServices::ShowMessage("This browser cannot show the game.");
        return false;
    }
    audio_ = std::make_unique<WebAudioMixer>();
    input_ = std::make_unique<PageInput>(world_.input(), *canvas_);
    touch_ = std::make_unique<PageTouch>(world_.input(), *canvas_);
    history_ = std::make_unique<PageHistory>(world_.input());
    access_ = std::make_unique<PageAccess>(world_, *canvas_);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, &WebRunner::OnVisibility);
    EmscriptenVisibilityChangeEvent visibility;
    if (emscripten_get_visibility_status(&visibility) == EMSCRIPTEN_RESULT_SUCCESS &&
        visibility.hidden)
        Pause(true);
    else
        RunLoop();
    return true;
}

int WebRunner::OnVisibility(int /*type*/, const EmscriptenVisibilityChangeEvent* event,
                            void* self) {
    static_cast<WebRunner*>(self)->Pause(event->hidden);
    return EM_FALSE;
}

// Hidden, the page gives its time back: the application is paused, the sound held, and the loop
// ends at its next frame, if the browser gives it one. Shown again, the loop starts afresh, and
// its first step is an ordinary frame rather than the time the page was away.
void WebRunner::Pause(bool hidden) {
    if (stopped_)
        return;
    world_.app().SetPaused(hidden);
    audio_->Hold(hidden);
    if (!hidden)
        RunLoop();
}

void WebRunner::RunLoop() {
    lastFrameMs_ = 0.0;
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
    runner.looping_ = !runner.world_.app().paused() && runner.Frame(milliseconds);
    return runner.looping_ ? EM_TRUE : EM_FALSE;
}

bool WebRunner::Due(double milliseconds) const {
    const int target = world_.app().targetFrameRate;
    return lastFrameMs_ <= 0.0 || target <= 0 ||
           milliseconds - lastFrameMs_ >= 1000.0 / target - kEarlyFrameMs;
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
    if (!heldFrame_.empty() || !Due(milliseconds))
        return true;
    FitScreen();
    StepWorld(milliseconds);
    history_->Update(world_.app());
    access_->Update();
    audio_->Update(world_);
    renderer_->Render(world_, canvas_->size());
    if (holdAsked_)
        heldFrame_ = renderer_->RenderToPixels(world_, canvas_->size());
    if (!firstFrameShown_) {
        firstFrameShown_ = true;
        PageServices::FirstFrameShown();
    }
    if (!world_.app().QuitRequested())
        return true;
    Stop();
    PageServices::ShowMessage("The game has ended. Reload the page to play again.");
    return false;
}

// GL objects go before the context that holds them.
void WebRunner::Stop() {
    if (!stopped_ && canvas_)
        emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    stopped_ = true;
    access_.reset();
    history_.reset();
    touch_.reset();
    input_.reset();
    renderer_.reset();
    texts_.reset();
    audio_.reset();
    canvas_.reset();
}

}  // namespace web
