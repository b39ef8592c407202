// MusicPreparation: the menu music's samples made beside the game's start.

#include "game/audio/MusicPreparation.h"

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/audio/SoundManager.h"

namespace aqueduct {

MusicPreparation::MusicPreparation(engine::World& world) {
    if (!SoundManager::MusicHeard(world.prefs()))
        return;
    // Looked up here, on the world's own thread; only the samples are made on the other.
    clip_ = world.resources().Load<engine::AudioClip>(SoundManager::kMenuMusicPath);
    if (clip_)
        thread_ = std::thread([clip = clip_] { clip->samples.get(); });
}

MusicPreparation::~MusicPreparation() {
    Wait();
}

void MusicPreparation::Wait() {
    if (thread_.joinable())
        thread_.join();
}

}  // namespace aqueduct
