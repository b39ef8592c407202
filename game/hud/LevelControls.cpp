// LevelControls: the level screen's undo, restart and hint, on their buttons and keys.

#include "game/hud/LevelControls.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/board/Shape.h"
#include "game/board/ShapeClick.h"
#include "game/device/PowerManager.h"
#include "game/flow/GameManager.h"
#include "game/rules/GameModeManager.h"
#include "game/tutorial/LevelHint.h"
#include "game/water/ConnectionManager.h"

namespace aqueduct {

// Carries out undo, restart and hint for the level and keeps their buttons and the hint caption in
// step with the game. Keys call the same public methods that are open to the buttons; each reports
// activity first, then acts or passes the request on. OnFrame refreshes the buttons and caption
// before it reads the keys, so the effect of a key shows there a frame later.
bool LevelControls::Running() const {
    const GameManager* game = gameManager.get();
    return game && game->gameRunning;
}

// The undo turn would come while another turn runs and be counted out of order, so undo waits
// until every piece has settled.
bool LevelControls::CanUndo() const {
    const ConnectionManager* network = ConnectionManager::Instance.get();
    if (!Running() || !network || network->rotatedShapes.empty())
        return false;
    // Entries that are not a Shape are passed over. A piece at rest with one queued tap still
    // blocks undo, because that turn is yet to come.
    for (const auto& piece : network->shapeList)
        if (const auto* shape = dynamic_cast<const Shape*>(piece.get());
            shape && (shape->rotating || shape->queuedTaps() > 0))
            return false;
    return true;
}

void LevelControls::Activity() {
    if (PowerManager* governor = PowerManager::Instance.get())
        governor->Action();
}

// CanUndo is asked again here, since a key can arrive while the button is grey. A refused undo
// still counts as activity.
void LevelControls::Undo() {
    Activity();
    if (ConnectionManager* network = ConnectionManager::Instance.get(); network && CanUndo())
        network->Undo();
}

void LevelControls::Restart() {
    Activity();
    if (GameManager* game = gameManager.get())
        game->RestartWhileRunning();
}

void LevelControls::Hint() {
    Activity();
    if (LevelHint* giver = hint.get(); giver && Running())
        giver->Show();
}

void LevelControls::OnFrame() {
    Grey(undoButton.get(), CanUndo());
    Grey(restartButton.get(), Running());
    Grey(hintButton.get(), Running());
    ShowHintCaption();
    TakeKeys();
}

void LevelControls::ShowHintCaption() {
    engine::GameObject* caption = hintCaption.get();
    const GameModeManager* rules = referee.get();
    if (!caption || !rules)
        return;
    const bool stars = rules->GameMode != GameModesEnum::Simple;
    const bool shown = stars && !rules->hintUsed && Running();
    if (caption->activeSelf() != shown)
        caption->SetActive(shown);
}

void LevelControls::TakeKeys() {
    if (ShapeClick::OfferShown())
        return;
    const engine::Input& input = engine::World::Current().input();
    // Both shortcuts share one condition, so releasing them in the same frame undoes one turn, not
    // two.
    if (input.GetKeyUp(engine::Key::U) || input.GetKeyUpWithControl(engine::Key::Z))
        Undo();
    if (input.GetKeyUp(engine::Key::R))
        Restart();
    if (input.GetKeyUp(engine::Key::H))
        Hint();
}

void LevelControls::Grey(engine::ScreenButton* button, bool available) {
    if (!button)
        return;
    // Set anew every frame, so a value written elsewhere does not last. A button without a
    // CanvasGroup is still switched off, but its look is not dimmed here.
    button->interactable = available;
    if (auto* group = button->gameObject().GetComponent<engine::CanvasGroup>())
        group->alpha = available ? 1.0f : kGreyedAlpha;
}

}  // namespace aqueduct
