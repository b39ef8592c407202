// AnimatedEnvironment: scenery whose animation plays on a win and rewinds on a restart.

#include "game/scenery/AnimatedEnvironment.h"

#include "engine/core/GameObject.h"

#include "game/flow/GameManager.h"
#include "game/scenery/LevelEnvironmentScript.h"

namespace aqueduct {

void AnimatedEnvironment::OnCreate() {
    animation = GetComponent<engine::Animation>();
}

// The shared game manager must exist by now, or no handler is added.
void AnimatedEnvironment::OnFirstFrame() {
    Subscribe(true);
}

void AnimatedEnvironment::OnDisable() {
    Subscribe(false);
}

// The flag changes only when a manager is found and the state really differs, so a repeated call
// neither adds the handlers twice nor removes them twice.
void AnimatedEnvironment::Subscribe(bool subscribe) {
    GameManager* game = GameManager::Instance.get();
    if (!game || subscribe == subscribed_)
        return;
    subscribed_ = subscribe;
    if (subscribe) {
        game->GameWinEvent.Add(this, &AnimatedEnvironment::OnLevelPassed);
        game->RestartEvent.Add(this, &AnimatedEnvironment::OnLevelRestart);
        game->GameLooseEvent.Add(this, &AnimatedEnvironment::OnLevelLoose);
    } else {
        game->GameWinEvent.Remove(this, &AnimatedEnvironment::OnLevelPassed);
        game->RestartEvent.Remove(this, &AnimatedEnvironment::OnLevelRestart);
        game->GameLooseEvent.Remove(this, &AnimatedEnvironment::OnLevelLoose);
    }
}

void AnimatedEnvironment::OnLevelPassed() {
    if (engine::Animation* player = animation.get())
        player->Play();
}

// Unlike LevelEnvironmentScript, this keeps no record of a win, so every restart rewinds, even one
// in the middle of a level. The rewinding itself is shared with that class, so a change there also
// alters this scenery.
void AnimatedEnvironment::OnLevelRestart() {
    if (engine::Animation* player = animation.get())
        LevelEnvironmentScript::Rewind(*player);
}

}  // namespace aqueduct
