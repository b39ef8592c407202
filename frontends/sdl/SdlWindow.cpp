// SdlWindow: an SDL window with an OpenGL context made current on it.

#include "frontends/sdl/SdlWindow.h"

#include "engine/log/Log.h"

#include <epoxy/gl.h>

namespace desktop {
namespace {

struct ContextFlavour {
    int profile;
    int major;
    int minor;
};

constexpr ContextFlavour kDesktopCore{SDL_GL_CONTEXT_PROFILE_CORE, 3, 3};
constexpr ContextFlavour kEmbedded{SDL_GL_CONTEXT_PROFILE_ES, 3, 0};

void RequestContext(const ContextFlavour& flavour) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, flavour.profile);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, flavour.major);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, flavour.minor);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The scene is drawn offscreen with a depth buffer of its own; the window only receives it
    // and the screen layer over it, so a depth buffer there would be memory never read.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const Settings& settings, std::string& error) {
    std::unique_ptr<SdlWindow> window(new SdlWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    window->videoInitialised_ = true;
    // Touches arrive as touches; SDL must not also turn them into mouse clicks.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    for (const ContextFlavour& flavour : {kDesktopCore, kEmbedded}) {
        RequestContext(flavour);
        window->window_ =
            SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             settings.width, settings.height, flags);
        if (!window->window_) {
            error = std::string("cannot open a window: ") + SDL_GetError();
            continue;
        }
        window->es_ = flavour.profile == SDL_GL_CONTEXT_PROFILE_ES;
        if (window->CreateContext(error))
            return window;
        SDL_DestroyWindow(window->window_);
        window->window_ = nullptr;
    }
    return nullptr;
}

bool SdlWindow::CreateContext(std::string& error) {
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        error = std::string("cannot create an OpenGL context: ") + SDL_GetError();
        return false;
    }
    if (SDL_GL_MakeCurrent(window_, context_) != 0) {
        error = std::string("cannot use the OpenGL context: ") + SDL_GetError();
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
        return false;
    }
    return true;
}

SdlWindow::~SdlWindow() {
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
    if (videoInitialised_)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 SdlWindow::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 SdlWindow::WindowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void SdlWindow::SetFullScreen(bool on) {
    if (on == fullScreen_)
        return;
    // Asked once per change: a display that refuses keeps the window as it is.
    fullScreen_ = on;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        engine::Log::Error(std::string("cannot change the full screen: ") + SDL_GetError());
}

void SdlWindow::SetVsync(bool on) {
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void SdlWindow::Swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace desktop
