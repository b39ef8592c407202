#pragma once

#include <memory>
#include <string>

#include <SDL.h>
#include <glm/glm.hpp>

namespace desktop {

// An SDL window with an OpenGL context made current on it: OpenGL 3.3 core where the driver
// has it, OpenGL ES 3.0 otherwise.
class SdlWindow {
  public:
    struct Settings {
        std::string title = "Aqueduct";
        int width = 1280;
        int height = 720;
        bool hidden = false;
    };

    // Nullptr (and the reason in `error`) when no window or context can be had.
    static std::unique_ptr<SdlWindow> Open(const Settings& settings, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    glm::ivec2 DrawableSize() const;
    glm::ivec2 WindowSize() const;
    void SetVsync(bool on);
    // The whole screen (at the desktop's resolution) or the window as it was.
    void SetFullScreen(bool on);
    bool fullScreen() const { return fullScreen_; }
    void Swap();
    bool isEs() const { return es_; }

  private:
    SdlWindow() = default;
    bool CreateContext(std::string& error);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool es_ = false;
    bool fullScreen_ = false;
    bool videoInitialised_ = false;
};

}  // namespace desktop
