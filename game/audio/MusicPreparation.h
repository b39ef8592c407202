#pragma once

#include <memory>
#include <thread>

#include "engine/audio/AudioClip.h"

namespace engine {
class World;
}  // namespace engine

namespace aqueduct {

// Makes the menu music's samples on a thread of its own, from the moment it is created, when the
// world's preferences let the music be heard. Made at its first play instead (the sound manager
// plays it some seconds into the game), the music's float mix and its 16-bit samples would stand
// side by side at a moment when the window's game holds the most memory it ever does; made while
// the window opens, they stand beside little. The clip is the one the world's resources give for
// the music's path, so the sound manager plays these very samples.
class MusicPreparation {
  public:
    explicit MusicPreparation(engine::World& world);
    MusicPreparation(const MusicPreparation&) = delete;
    MusicPreparation& operator=(const MusicPreparation&) = delete;
    ~MusicPreparation();

    // Returns once the samples are made (at once when nothing was started).
    void Wait();

  private:
    std::shared_ptr<engine::AudioClip> clip_;
    std::thread thread_;
};

}  // namespace aqueduct
