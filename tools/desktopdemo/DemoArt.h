#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace demo {

// Pictures and sounds the demo draws itself: a star, a round bush, a soft chord and a drip.
class DemoArt {
  public:
    static std::shared_ptr<engine::Sprite> Star(int size, float pixelsPerUnit);
    static std::shared_ptr<engine::Sprite> Bush(int size, float pixelsPerUnit);
    static std::shared_ptr<engine::AudioClip> Chord(float seconds);
    static std::shared_ptr<engine::AudioClip> Drip();
};

}  // namespace demo
