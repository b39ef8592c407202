#pragma once

#include <string>

namespace engine {
class World;
}

namespace web {

class PageCanvas;

// The page for screen readers and switches: what the game announces goes to the page's live
// region, the controls the game can press now (engine::AccessibleControls) stand as labelled
// buttons over the canvas, and the browser's wish for less motion (prefers-reduced-motion)
// reaches the game, now and when it changes.
class PageAccess {
  public:
    PageAccess(engine::World& world, const PageCanvas& canvas);
    ~PageAccess();
    PageAccess(const PageAccess&) = delete;
    PageAccess& operator=(const PageAccess&) = delete;

    // Once a frame, after the step: the page's buttons follow the controls.
    void Update();

  private:
    engine::World& world_;
    const PageCanvas& canvas_;
    std::string shown_;
};

}  // namespace web
