#pragma once

#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace aqueduct {

// Makes a level's scenery react to the game: its animations play when the level is won and go
// back to their first frame on a restart after a win. The four call lists are the scenery's own
// reactions, wired when the scenery is authored.
class LevelEnvironmentScript : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Animation>> animations;
    // Unnamed: these are the scenery's private wiring, not game events.
    engine::Event<> onGameInit{""};
    engine::Event<> onLevelPassed{""};
    engine::Event<> onLevelRestart{""};
    engine::Event<> onLevelLoose{""};
    bool wasPassed = false;

    void OnGameInit();
    void OnLevelPassed();
    void OnLevelRestart();
    void OnLevelLoose();

    // Puts an animation back to the pose of its first frame.
    static void Rewind(engine::Animation& animation);

    void OnFirstFrame() override;
    void OnDisable() override;

  private:
    void Subscribe(bool subscribe);
    bool subscribed_ = false;
};

}  // namespace aqueduct
