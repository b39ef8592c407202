// LevelEnvironmentScript: makes a level's scenery react to the game.

#include "game/scenery/LevelEnvironmentScript.h"

#include "game/flow/GameManager.h"

namespace aqueduct {

// The order matters: the pose is sampled while the animation is playing from its start, and the
// stop comes last so that it does not run on from there.
void LevelEnvironmentScript::Rewind(engine::Animation& animation) {
    animation.Rewind();
    animation.Play();
    animation.Sample();
    animation.Stop();
}

void LevelEnvironmentScript::OnFirstFrame() {
    // Scenery without animations never reacts, not even through its call lists.
    if (animations.empty())
        return;
    Subscribe(true);
    // Puts the scenery in its starting pose before any win; empty references in the list are
    // skipped.
    for (auto& animation : animations)
        if (animation)
            Rewind(*animation);
}

void LevelEnvironmentScript::OnDisable() {
    Subscribe(false);
}

void LevelEnvironmentScript::Subscribe(bool subscribe) {
    GameManager* game = GameManager::Instance.get();
    if (!game || subscribe == subscribed_)
        return;
    subscribed_ = subscribe;
    if (subscribe) {
        game->GameWinEvent.Add(this, &LevelEnvironmentScript::OnLevelPassed);
        game->RestartEvent.Add(this, &LevelEnvironmentScript::OnLevelRestart);
        game->GameLooseEvent.Add(this, &LevelEnvironmentScript::OnLevelLoose);
    } else {
        game->GameWinEvent.Remove(this, &LevelEnvironmentScript::OnLevelPassed);
        game->RestartEvent.Remove(this, &LevelEnvironmentScript::OnLevelRestart);
        game->GameLooseEvent.Remove(this, &LevelEnvironmentScript::OnLevelLoose);
    }
}

void LevelEnvironmentScript::OnGameInit() {
    onGameInit.Invoke();
}

void LevelEnvironmentScript::OnLevelPassed() {
    // Nothing in this class clears the flag again, so after one win each later restart rewinds as
    // well.
    wasPassed = true;
    for (auto& animation : animations)
        if (animation)
            animation->Play();
    onLevelPassed.Invoke();
}

// Before a win this class has played nothing, so there is nothing to rewind, but the restart call
// list is invoked either way.
void LevelEnvironmentScript::OnLevelRestart() {
    if (wasPassed)
        for (auto& animation : animations)
            if (animation)
                Rewind(*animation);
    onLevelRestart.Invoke();
}

void LevelEnvironmentScript::OnLevelLoose() {
    onLevelLoose.Invoke();
}

}  // namespace aqueduct
