#pragma once

#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays one clip on its object: play, rewind (back to the start), sample (pose at the current
// time) and stop.
class Animation final : public Component {
  public:
    std::shared_ptr<AnimationClip> clip;

    void Play();
    void Stop() { playing_ = false; }
    void Rewind() { time_ = 0.0f; }
    void Sample();
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }

    void OnFrame() override;

  private:
    bool playing_ = false;
    float time_ = 0.0f;
};

}  // namespace engine
