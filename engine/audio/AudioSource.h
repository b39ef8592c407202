#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class World;

// A playing voice as data: clip, volume, looping, the play position, and overlapping one-shots.
// The engine advances the positions (so "is playing" means the same in headless runs); the
// desktop front end mixes what it finds here.
class AudioSource final : public Component {
  public:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1.0f;
        double time = 0.0;
        std::uint64_t id = 0;
    };

    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    bool mute = false;

    void Play();
    void Stop();
    void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1.0f);
    bool isPlaying() const { return playing_; }
    double time() const { return time_; }
    // Changes whenever Play restarts the clip from the beginning.
    std::uint64_t playId() const { return playId_; }
    const std::vector<OneShot>& oneShots() const { return oneShots_; }

    void Advance(float dt);
    void OnFrame() override;

    // The sources a front end plays: the enabled ones on active objects, in the world's order.
    static std::vector<AudioSource*> Audible(World& world);

  private:
    bool playing_ = false;
    double time_ = 0.0;
    std::uint64_t playId_ = 0;
    std::uint64_t nextShotId_ = 1;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
