// LevelRun: a whole game, started for the first time, whose first level (Level_0_0.

#include "support/LevelRun.h"

#include <algorithm>
#include <fstream>

#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"
#include "game/board/BoardManager.h"
#include "game/board/Shape.h"
#include "game/flow/GameManager.h"
#include "game/rules/ExtraStepsPanel.h"
#include "game/rules/GameModeManager.h"
#include "game/rules/GameOverDialog.h"
#include "support/FingerTap.h"
#include "support/TempFolder.h"

namespace aqueduct::testing_rules {

LevelRun::LevelRun(const std::string& name, const nlohmann::json& level,
                   const nlohmann::json& chapters) {
    // The level files must be on disk before the game is created, because the FlowWorld
    // constructor already starts loading the main scene.
    content_ = testing_support::TempFolder("rules-" + name);
    std::filesystem::create_directories(content_ / "Resources");
    // The temporary stream is closed at the end of the statement, so the text is written out
    // before the game can read it.
    std::ofstream(content_ / "Resources" / "Level_0_0.json") << level.dump();
    // With null chapters no file is written, and the test's folder supplies no Chapters asset.
    if (!chapters.is_null())
        std::ofstream(content_ / "Resources" / "Chapters.json") << chapters.dump();
    // The folder is added through the hook that runs before content registration. Saved data goes
    // to a separate fresh directory, so the game begins without earlier progress.
    game_ = std::make_unique<FlowWorld>(
        FlowWorld::FreshDataDir("rules-" + name),
        [this](engine::World& world) { world.resources().AddSearchFolder(content_); });
}

bool LevelRun::StartPlay() {
    return game_->RunUntilEvent("SkyBecomeClear", {}, 30.0);
}

void LevelRun::Turn(int cell) {
    // A cell without a piece is passed over silently and no frame is run; the result of the tap is
    // not reported either.
    if (Shape* shape = ShapeAt(cell))
        testing_support::TapCollider(game_->world(), shape->gameObject(),
                                     [this] { game_->Step(); });
}

void LevelRun::TurnAndWait(int cell, double seconds) {
    // The tap itself takes two frames, and the wait is counted from after the release.
    Turn(cell);
    game_->RunFor(seconds);
}

double LevelRun::Time() {
    return game_->world().clock().time;
}

bool LevelRun::TapScreenObject(const std::string& name) {
    return game_->TapScreenObject(name);
}

bool LevelRun::TapOfferChoice(const std::string& name) {
    engine::GameObject* panel = referee().videoPanel.get();
    const auto* offer = panel ? panel->GetComponent<ExtraStepsPanel>() : nullptr;
    // The conditions run in order: without an offer, or if it is not listening within 5 seconds of
    // game time, no tap is made and the result is false.
    return offer && game_->RunUntil([offer] { return offer->listening(); }, 5.0) &&
           TapScreenObject(name);
}

bool LevelRun::AwaitDialogButtons(double timeoutSeconds) {
    return game_->RunUntil(
        [this] {
            const auto& buttons = dialog().buttons;
            // An empty list must be refused explicitly, since all_of is true for an empty range
            // and would report a dialog without buttons as ready.
            return !buttons.empty() &&
                   std::all_of(buttons.begin(), buttons.end(),
                               [](const auto& button) { return button && button->interactable; });
        },
        timeoutSeconds);
}

bool LevelRun::TapDialogButton(const std::string& name, double timeoutSeconds) {
    return AwaitDialogButtons(timeoutSeconds) && TapScreenObject(name);
}

GameManager& LevelRun::manager() {
    // This and the two accessors below dereference without a check, so they need a game manager in
    // the scene; call them once StartPlay has succeeded.
    return *GameManager::Instance;
}

GameModeManager& LevelRun::referee() {
    return *GameManager::Instance->gameModeManager;
}

GameOverDialog& LevelRun::dialog() {
    return *GameManager::Instance->gameOverDialog;
}

Shape* LevelRun::ShapeAt(int cell) {
    BoardManager* board = BoardManager::Instance.get();
    // Null covers a missing board, an index outside the list, an empty cell and a cell without a
    // piece. In a level from Row, grid entry 0 is the source and entry 1 the first piece between
    // the ends.
    if (!board || cell < 0 || static_cast<std::size_t>(cell) >= board->boardCellList.size())
        return nullptr;
    engine::GameObject* object = board->boardCellList[static_cast<std::size_t>(cell)].get();
    return object ? object->GetComponentInChildren<Shape>() : nullptr;
}

nlohmann::json LevelRun::Entry(int column, int row, int angle, const std::string& shape,
                               const std::string& link) {
    return {{"Position", {column, 0, row}},
            {"Rotation", {0, angle, 0}},
            {"ShapeType", shape},
            {"LinkType", link}};
}

nlohmann::json LevelRun::Row(const std::vector<int>& angles, const std::string& mode, int steps,
                             int water) {
    // Source and exit lie outside the counted columns: angles {0, 90} give Cols 2 and four entries
    // at columns -1, 0, 1 and 2.
    const int cols = static_cast<int>(angles.size());
    nlohmann::json grid = nlohmann::json::array();
    grid.push_back(Entry(-1, 0, 90, "Straight", "In"));
    for (int i = 0; i < cols; ++i)
        grid.push_back(Entry(i, 0, angles[static_cast<std::size_t>(i)], "Straight"));
    grid.push_back(Entry(cols, 0, 90, "Straight", "Out"));
    // The id agrees with the name Level_0_0.json under which the constructor stores the level.
    return {{"id", {{"ChapterNum", 0}, {"LevelNum", 0}}},
            {"Cols", cols},
            {"Rows", 1},
            {"LevelGrid", grid},
            {"LevelFeatures", {{"GameMode", mode}, {"StepsNum", steps}, {"WaterNum", water}}}};
}

}  // namespace aqueduct::testing_rules
