#pragma once

#include <array>
#include <memory>

#include "engine/render/Sprite.h"
#include "game/menu/Button3D.h"

namespace aqueduct {

// The menu's music switch: the same switch as the settings' music row, and shown as that row
// shows it (it follows a change made there). Its sprites: 0 normal and 1 pressed while the music
// is on, 2 normal and 3 pressed while it is off.
class MusicButton : public Button3D {
  public:
    std::array<std::shared_ptr<engine::Sprite>, 4> sprites;

    void UpdateSprites();

    void OnFirstFrame() override { UpdateSprites(); }
    void OnFrame() override { UpdateSprites(); }
    bool WantsFrames() const override { return true; }
    void Tap() override;
};

}  // namespace aqueduct
