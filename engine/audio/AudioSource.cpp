// AudioSource: a playing voice as data.

#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/core/FrameClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

// Keeps the play position of one clip and a list of overlapping one-shots, and moves both on by
// the frame time; it makes no sound itself. Play restarts the clip and leaves running one-shots
// alone, while Stop ends both. OnFrame feeds Advance, which wraps, ends or drops what has run out,
// and Audible gathers the sources for a mixer to read.
void AudioSource::Play() {
    playing_ = clip != nullptr;
    time_ = 0.0;
    ++playId_;
}

void AudioSource::Stop() {
    playing_ = false;
    time_ = 0.0;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
    if (!shot)
        return;
    oneShots_.push_back({std::move(shot), volumeScale, 0.0, nextShotId_++});
}

void AudioSource::Advance(float dt) {
    if (playing_ && clip) {
        time_ += dt;
        const double length = clip->LengthSeconds();
        if (time_ >= length) {
            // A 2 s loop that reaches 4.5 s goes on at 0.5 s, keeping the overshoot. A clip of
            // length 0 has nothing to wrap into, so it stops even when looping.
            if (loop && length > 0.0)
                time_ = std::fmod(time_, length);
            else
                playing_ = false;
        }
    }
    for (auto& shot : oneShots_)
        shot.time += dt;
    std::erase_if(oneShots_, [](const OneShot& s) { return s.time >= s.clip->LengthSeconds(); });
}

void AudioSource::OnFrame() {
    Advance(Time::deltaTime());
}

std::vector<AudioSource*> AudioSource::Audible(World& world) {
    std::vector<AudioSource*> audible;
    for (GameObject* object : world.AllObjects()) {
        if (!object->activeInHierarchy())
            continue;
        for (AudioSource* source : object->GetComponents<AudioSource>())
            if (source->enabled())
                audible.push_back(source);
    }
    return audible;
}

}  // namespace engine
