// MusicButton: the menu's music switch.

#include "game/menu/MusicButton.h"

#include "game/audio/SoundManager.h"

namespace aqueduct {

// Maps the sound manager's music flag to a pair of sprites: on starts at 0, off at 2, and the
// pressed one follows. Tap flips the flag before it redraws.
void MusicButton::UpdateSprites() {
    SoundManager* sound = SoundManager::Instance.get();
    if (!sound)
        return;
    const std::size_t first = sound->musicOn() ? 0 : 2;
    if (normalRenderer)
        normalRenderer->sprite = sprites[first];
    if (pressedRenderer)
        pressedRenderer->sprite = sprites[first + 1];
}

void MusicButton::Tap() {
    if (SoundManager* sound = SoundManager::Instance.get())
        sound->SetMusicOn(!sound->musicOn());
    UpdateSprites();
}

}  // namespace aqueduct
