#pragma once

#include <string>

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/board/SharedEnums.h"

namespace aqueduct {

class CloudsParticles;
class ConnectionManager;
class GameManager;
class GameModeManager;
class Shape;

// Says what a screen reader should tell the player, in the player's language, through the
// application's announcements (the page's live region): the level as it starts, the turns or
// the water left after each turn, the win with its stars and the loss with its reason. Each
// announcement is also an "Announcement" line of the event log. It only listens: nothing of the
// level waits for it.
class Announcer : public engine::Component {
  public:
    engine::Ref<GameManager> gameManager;
    engine::Ref<GameModeManager> referee;

    // "Meadow, level 1", "Daily puzzle" or "Quick play".
    static std::string LevelName();
    // "Turns left: 7", "Water left: 5 of 12" or "No limits".
    std::string WhatIsLeft() const;
    static void Say(const std::string& text);

    void OnFirstFrame() override;
    void OnDisable() override;

  private:
    void Listen(bool listen);
    void OnSkyBecomeClear();
    void OnStepTick(std::int32_t max, std::int32_t count);
    void OnFinishRotate(Shape* shape, RotationType type);
    void OnWin();
    void OnLoss();

    engine::Ref<CloudsParticles> clouds_;
    engine::Ref<ConnectionManager> network_;
    bool listening_ = false;
    bool started_ = false;
};

}  // namespace aqueduct
