#pragma once

namespace engine {
class Application;
}

namespace web {

// The browser's full screen for the whole page, as the game wishes it (Application::fullScreen,
// the "Full screen" setting). The browser grants it only in answer to a gesture of the player;
// the page asks in the frame that took the tap on the setting, which is still within the
// gesture's grace. When the browser leaves full screen by itself (the player's Esc) or refuses
// to enter it, the game's wish follows the browser, and with it the setting.
class PageFullScreen {
  public:
    // Once a frame, after the world's step: the browser's news to the game, then the game's
    // wish to the browser.
    void Update(engine::Application& app);

  private:
    bool asked_ = false;  // what the page last asked of the browser, or learnt from it
};

}  // namespace web
