#pragma once

namespace engine {

// Progress of an asynchronous load or unload. Loads report 0.9 until they complete, which
// happens at the end of the frame after the request.
class AsyncOperation {
  public:
    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : 0.9f; }

  private:
    friend class SceneManager;
    friend class Resources;
    bool done_ = false;
    int framesLeft_ = 1;
};

}  // namespace engine
