// Animation: plays one clip on its object.

#include "engine/animation/Animation.h"

#include <cmath>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"

namespace engine {

// Advances a clock through one clip, sends the events passed on the way, then poses the object.
// Play resumes a stopped clip where it stood but restarts a finished one.
void Animation::Play() {
    if (!clip)
        return;
    if (!playing_ && time_ >= clip->length)
        time_ = 0.0f;
    playing_ = true;
}

void Animation::Sample() {
    if (clip)
        clip->Apply(gameObject(), time_);
}

void Animation::OnFrame() {
    if (!playing_ || !clip)
        return;
    const float from = time_;
    time_ += Time::deltaTime();
    if (time_ >= clip->length) {
        if (clip->loop && clip->length > 0.0f) {
            clip->FireEvents(gameObject(), from, clip->length);
            time_ = std::fmod(time_, clip->length);
            // After a wrap, starting below zero lets a marker at time 0 fire: with length 2, going
            // from 1.9 to 2.1 covers (1.9, 2] and then (-1, 0.1].
            clip->FireEvents(gameObject(), -1.0f, time_);
        } else {
            time_ = clip->length;
            playing_ = false;
            clip->FireEvents(gameObject(), from, time_);
        }
    } else {
        clip->FireEvents(gameObject(), from, time_);
    }
    clip->Apply(gameObject(), time_);
}

}  // namespace engine
