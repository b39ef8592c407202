// Announcer: what a screen reader should tell the player as a level is played.

#include "game/access/Announcer.h"

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/events/EventLog.h"
#include "game/board/ChaptersAsset.h"
#include "game/flow/CameraMan.h"
#include "game/flow/CloudsParticles.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelLoader.h"
#include "game/flow/SceneController.h"
#include "game/localization/LanguageManager.h"
#include "game/progress/SaveManager.h"
#include "game/rules/GameModeManager.h"
#include "game/rules/GameOverDialog.h"
#include "game/water/ConnectionManager.h"

namespace aqueduct {
namespace {

// Turns level events into short translated sentences, each of which goes to the event log and to
// the application's announcer. Listen attaches the handlers to the clouds, the connection network,
// the referee and the game manager, and detaches them again. Play counts as started at the first
// clear sky, and turn counts stay silent until then. The handlers build their sentences from
// LevelName and WhatIsLeft, which read the loader's and the referee's state at that moment, and
// pass them to Say.
std::string Text(const char* key) {
    return LanguageManager::Instance().GetTextValue(key);
}

// The text of `key` with each place filled in, in order: {"{n}", "3"}, ...
std::string Filled(const char* key,
                   std::initializer_list<std::pair<const char*, std::string>> with) {
    std::string text = Text(key);
    // Only the first occurrence of a place is replaced, and a place the translation leaves out is
    // skipped. "Turns left: {n}" with {n} as 7 gives "Turns left: 7".
    for (const auto& [place, value] : with)
        if (const auto at = text.find(place); at != std::string::npos)
            text.replace(at, std::string_view(place).size(), value);
    return text;
}

// The joining pattern is itself looked up as a text key, so a language can change the punctuation
// or the order of the two sentences.
std::string TwoSentences(const std::string& first, const std::string& second) {
    return Filled("{first}. {second}", {{"{first}", first}, {"{second}", second}});
}

}  // namespace

void Announcer::Say(const std::string& text) {
    if (text.empty())
        return;
    engine::EventLog::Emit("Announcement", {{"text", text}});
    engine::World::Current().app().Announce(text);
}

std::string Announcer::LevelName() {
    const LevelLoader* loader = LevelLoader::Instance.get();
    if (!loader)
        return {};
    // Daily and quick play are named by their kind alone, so they return before any chapter is
    // looked up.
    if (loader->playKind() == LevelLoader::PlayKind::Daily)
        return Text("Daily puzzle");
    if (loader->playKind() == LevelLoader::PlayKind::Quick)
        return Text("Quick play");
    const SaveManager* progress = SaveManager::Instance.get();
    // Without a save manager the chapter falls back to 0, the first entry of the list.
    const auto number = progress ? progress->CurrentChapterNum() : 0;
    const ChaptersAsset* chapters = loader->chaptersAsset.get();
    // Guards the indexing below: a number outside the chapter list gives an empty name instead of
    // a read past its end.
    const bool known =
        chapters && number >= 0 && static_cast<std::size_t>(number) < chapters->Chapters.size();
    const std::string chapter =
        known ? Text(chapters->Chapters[static_cast<std::size_t>(number)].name.c_str()) : "";
    // LevelNumber counts from zero and the player counts from one, so level number 0 is spoken as
    // level 1.
    return Filled("{chapter}, level {n}",
                  {{"{chapter}", chapter}, {"{n}", std::to_string(loader->LevelNumber() + 1)}});
}

std::string Announcer::WhatIsLeft() const {
    const GameModeManager* rules = referee.get();
    // A missing referee reads the same as a level without limits.
    if (!rules || rules->GameMode == GameModesEnum::Simple)
        return Text("No limits");
    if (rules->GameMode == GameModesEnum::LimitedSteps)
        return Filled("Turns left: {n}", {{"{n}", std::to_string(rules->StepsCounter)}});
    // Every mode other than Simple and LimitedSteps ends here and is described by its water.
    return Filled("Water left: {n} of {max}", {{"{n}", std::to_string(rules->WaterCounter)},
                                               {"{max}", std::to_string(rules->waterCounterMax)}});
}

void Announcer::OnFirstFrame() {
    Listen(true);
}

void Announcer::OnDisable() {
    Listen(false);
}

void Announcer::Listen(bool listen) {
    // Keeps Add and Remove paired: a repeated call with the same state would otherwise subscribe
    // the handlers twice.
    if (listen == listening_)
        return;
    listening_ = listen;
    GameManager* game = gameManager.get();
    GameModeManager* rules = referee.get();
    if (listen) {
        // The clouds and the network are looked up only when listening begins and are kept in
        // members, so that the later Remove reaches the same objects that Add did, whatever the
        // shared instances point to by then.
        const SceneController* controller = SceneController::Instance.get();
        const CameraMan* director = controller ? controller->cameraMan.get() : nullptr;
        clouds_ = director ? director->clouds : engine::Ref<CloudsParticles>();
        network_ = ConnectionManager::Instance.get();
    }
    if (CloudsParticles* cover = clouds_.get())
        listen ? cover->SkyBecomeClear.Add(this, &Announcer::OnSkyBecomeClear)
               : cover->SkyBecomeClear.Remove(this, &Announcer::OnSkyBecomeClear);
    if (ConnectionManager* network = network_.get())
        listen ? network->FinishRotateEvent.Add(this, &Announcer::OnFinishRotate)
               : network->FinishRotateEvent.Remove(this, &Announcer::OnFinishRotate);
    if (rules)
        listen ? rules->StepTickEvent.Add(this, &Announcer::OnStepTick)
               : rules->StepTickEvent.Remove(this, &Announcer::OnStepTick);
    if (game) {
        listen ? game->GameWinEvent.Add(this, &Announcer::OnWin)
               : game->GameWinEvent.Remove(this, &Announcer::OnWin);
        listen ? game->GameLooseEvent.Add(this, &Announcer::OnLoss)
               : game->GameLooseEvent.Remove(this, &Announcer::OnLoss);
    }
}

// The clear sky starts play, after a restart too: the level is named with what it allows.
void Announcer::OnSkyBecomeClear() {
    started_ = true;
    Say(TwoSentences(LevelName(), WhatIsLeft()));
}

// The referee counts a turn of a turn-limited level and says so: the count left follows it.
void Announcer::OnStepTick(std::int32_t /*max*/, std::int32_t /*count*/) {
    // The event's own numbers are ignored; WhatIsLeft reads the referee's counter instead.
    if (started_)
        Say(WhatIsLeft());
}

// A turn of a water-limited level: the water left.
void Announcer::OnFinishRotate(Shape* /*shape*/, RotationType /*type*/) {
    const GameModeManager* rules = referee.get();
    // Rotations finish in other modes too. Without the mode check, a turn-limited level would
    // speak its count here as well as in OnStepTick.
    if (started_ && rules && rules->GameMode == GameModesEnum::LimitedWater)
        Say(WhatIsLeft());
}

void Announcer::OnWin() {
    const GameModeManager* rules = referee.get();
    // The level state is used as the number of stars: 2 gives "Level won: 2 of 3 stars", while 0
    // or a missing referee gives the plain "Well done!".
    const int stars = rules ? static_cast<int>(rules->GetLevelState()) : 0;
    Say(stars > 0 ? Filled("Level won: {s} of 3 stars", {{"{s}", std::to_string(stars)}})
                  : Text("Well done!"));
}

void Announcer::OnLoss() {
    const GameModeManager* rules = referee.get();
    // Without a referee the reason given is the one for running out of turns.
    Say(Filled("Level failed: {reason}",
               {{"{reason}", GameOverDialog::LossReason(rules ? rules->GameMode
                                                              : GameModesEnum::LimitedSteps)}}));
}

}  // namespace aqueduct
