#pragma once

namespace engine {
class Application;
class Input;
}  // namespace engine

namespace web {

// The browser's back (the button, the swipe, the phone's back key) as the game's back key, for
// as long as the game takes that key itself (in a level): the page then keeps one entry of its
// own in the browser's history above its address, and going back over it is the back key.
// When the game no longer takes the key (the menu), the entry is given back, and going back
// leaves the page as the browser always does.
class PageHistory {
  public:
    explicit PageHistory(engine::Input& input);
    ~PageHistory();
    PageHistory(const PageHistory&) = delete;
    PageHistory& operator=(const PageHistory&) = delete;

    // Follows the application's wish, once a frame.
    void Update(const engine::Application& app);
    // The browser went back over the page's entry (called from JavaScript).
    static void Back();

  private:
    static PageHistory* current_;  // the live one, not owned
    engine::Input& input_;
    bool holding_ = false;
};

}  // namespace web
