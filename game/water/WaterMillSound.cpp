// WaterMillSound: starts the watermill's sound when the watermill piece appears.

#include "game/water/WaterMillSound.h"

#include "game/audio/SoundManager.h"

namespace aqueduct {

void WaterMillSound::OnFirstFrame() {
    if (SoundManager* sound = SoundManager::Instance.get())
        sound->PlaySound(AudioClipEnum::WaterMill);
}

}  // namespace aqueduct
