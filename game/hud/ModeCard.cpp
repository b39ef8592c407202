// ModeCard: the card that introduces a mode the first time the player meets it.

#include "game/hud/ModeCard.h"

#include "engine/core/World.h"
#include "engine/events/EventArg.h"
#include "engine/events/EventLog.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "game/board/LevelAsset.h"
#include "game/flow/GameManager.h"
#include "game/localization/LanguageManager.h"
#include "game/rules/GameModeManager.h"
#include "game/water/ConnectionManager.h"

namespace aqueduct {
namespace {

// Shows a card on the first frame if the level's mode is not yet marked as seen, and closes it on
// Enter, a finished rotation, a win or a loss. The text functions pick a localisation key by mode
// and put the level's numbers into the translated text. Show records the mode as seen and
// subscribes through Listen, while Close and OnDisable unsubscribe. Whether the card is up is read
// from the card object itself, so there is no separate flag to keep in step.
std::string Replaced(std::string text, const std::string& what, const std::string& with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

std::string Text(const char* key) {
    return LanguageManager::Instance().GetTextValue(key);
}

// The name becomes part of the preferences key, so a change to it makes that mode's card appear
// again for players who have seen it.
const char* ModeName(GameModesEnum mode) {
    return engine::EnumNames<GameModesEnum>::Name(mode);
}

}  // namespace

std::string ModeCard::SeenKey(GameModesEnum mode) {
    return std::string(kSeenKeyPrefix) + ModeName(mode);
}

// A key that was never written reads as 0, which means not seen.
bool ModeCard::Seen(GameModesEnum mode) {
    return engine::World::Current().prefs().GetInt(SeenKey(mode), 0) == 1;
}

std::string ModeCard::TitleText(GameModesEnum mode) {
    switch (mode) {
        case GameModesEnum::LimitedSteps:
            return Text("Limited turns");
        case GameModesEnum::LimitedWater:
            return Text("Limited water");
        default:
            return Text("No limits");
    }
}

std::string ModeCard::LimitText(GameModesEnum mode, int allowance) {
    switch (mode) {
        case GameModesEnum::LimitedSteps:
            // The translation has to keep the {n} mark: an allowance of 12 takes its place, and a
            // text without the mark comes back with no number.
            return Replaced(Text("Lead the water to the exit in {n} turns"), "{n}",
                            std::to_string(allowance));
        case GameModesEnum::LimitedWater:
            return Text("Water pouring from an open end empties the gauge");
        default:
            return Text("Turn the pieces until the water reaches the exit");
    }
}

std::string ModeCard::StarsText(GameModesEnum mode, int forThree, int forTwo) {
    switch (mode) {
        case GameModesEnum::LimitedSteps:
            // The inner call fills {a} and the outer one {b}: with 5 and 2 the line reads "Three
            // stars with 5 turns left, two with 2".
            return Replaced(Replaced(Text("Three stars with {a} turns left, two with {b}"), "{a}",
                                     std::to_string(forThree)),
                            "{b}", std::to_string(forTwo));
        case GameModesEnum::LimitedWater:
            return Text("Three stars above the gold mark, two above the white one");
        default:
            return Text("Take every turn you need: no stars to earn here");
    }
}

// A card reference that is not set counts as hidden.
bool ModeCard::shown() const {
    const engine::GameObject* object = card.get();
    return object && object->activeSelf();
}

void ModeCard::OnFirstFrame() {
    // Hidden before the checks below, so that a card left active in the scene does not stay up
    // when the mode has been seen or there is no referee.
    if (engine::GameObject* object = card.get())
        object->SetActive(false);
    const GameModeManager* rules = referee.get();
    if (!rules || Seen(rules->GameMode))
        return;
    Show();
}

void ModeCard::Show() {
    // The referee is used without a check here; OnFirstFrame calls Show only after it has found
    // one.
    const GameModeManager& rules = *referee;
    const GameModesEnum mode = rules.GameMode;
    if (engine::ScreenText* line = title.get())
        line->text = TitleText(mode);
    if (engine::ScreenText* line = limit.get())
        line->text = LimitText(mode, rules.GetMax());
    if (engine::ScreenText* line = stars.get())
        line->text = StarsText(mode, rules.CountForStars(3), rules.CountForStars(2));
    if (engine::GameObject* object = card.get())
        object->SetActive(true);
    // Recorded on showing, not on closing, so leaving the level with the card still open does not
    // bring it back next time.
    engine::World::Current().prefs().SetInt(SeenKey(mode), 1);
    engine::EventLog::Emit("ModeCardShown", {{"mode", ModeName(mode)}});
    Listen(true);
}

void ModeCard::Close() {
    if (!shown())
        return;
    card->SetActive(false);
    Listen(false);
    engine::EventLog::Emit("ModeCardClosed", {});
}

void ModeCard::OnFrame() {
    if (shown() && engine::World::Current().input().GetKeyUp(engine::Key::Enter))
        Close();
}

void ModeCard::OnDisable() {
    Listen(false);
}

// Subscribing stores the two event sources, and unsubscribing uses the stored ones, so the
// handlers come off the objects they were added to even if ConnectionManager::Instance or
// gameManager has changed since. Once the references are cleared, a further Listen(false) does
// nothing, which lets OnDisable follow Close.
void ModeCard::Listen(bool listen) {
    if (listen) {
        network_ = ConnectionManager::Instance;
        game_ = gameManager;
    }
    if (ConnectionManager* network = network_.get()) {
        if (listen)
            network->FinishRotateEvent.Add(this, &ModeCard::OnFinishRotate);
        else
            network->FinishRotateEvent.Remove(this, &ModeCard::OnFinishRotate);
    }
    if (GameManager* game = game_.get()) {
        if (listen) {
            game->GameWinEvent.Add(this, &ModeCard::OnLevelEnd);
            game->GameLooseEvent.Add(this, &ModeCard::OnLevelEnd);
        } else {
            game->GameWinEvent.Remove(this, &ModeCard::OnLevelEnd);
            game->GameLooseEvent.Remove(this, &ModeCard::OnLevelEnd);
        }
    }
    if (!listen) {
        network_ = nullptr;
        game_ = nullptr;
    }
}

// Whichever piece turned, and whichever way, closes the card. Closing also unsubscribes, so later
// turns no longer come here.
void ModeCard::OnFinishRotate(Shape* /*shape*/, RotationType /*type*/) {
    Close();
}

void ModeCard::OnLevelEnd() {
    Close();
}

}  // namespace aqueduct
