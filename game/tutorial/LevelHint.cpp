// LevelHint: the level screen's hint, the next piece of a fewest-turns way to win glowing.

#include "game/tutorial/LevelHint.h"

#include "engine/events/EventLog.h"
#include "game/board/BoardManager.h"
#include "game/board/Shape.h"
#include "game/flow/GameManager.h"
#include "game/localization/LocalizedScreenText.h"
#include "game/rules/GameModeManager.h"
#include "game/tutorial/PieceGlow.h"
#include "game/water/ConnectionManager.h"

namespace aqueduct {

void LevelHint::OnFirstFrame() {
    Subscribe(true);
    HidePanel();
}

void LevelHint::OnDisable() {
    Subscribe(false);
}

void LevelHint::Subscribe(bool subscribe) {
    if (subscribe) {
        network_ = ConnectionManager::Instance;
        subscribedGame_ = gameManager;
        if (ConnectionManager* network = network_.get())
            network->FinishRotateEvent.Add(this, &LevelHint::OnFinishRotate);
        if (GameManager* game = subscribedGame_.get())
            game->RestartEvent.Add(this, &LevelHint::OnRestart);
        return;
    }
    if (ConnectionManager* network = network_.get())
        network->FinishRotateEvent.Remove(this, &LevelHint::OnFinishRotate);
    if (GameManager* game = subscribedGame_.get())
        game->RestartEvent.Remove(this, &LevelHint::OnRestart);
    network_ = nullptr;
    subscribedGame_ = nullptr;
}

std::vector<int> LevelHint::SettledTurns() {
    std::vector<int> turns;
    const BoardManager* board = BoardManager::Instance.get();
    if (!board)
        return turns;
    for (const auto& cell : board->boardCellList) {
        const Shape* piece = cell ? cell->GetComponentInChildren<Shape>() : nullptr;
        turns.push_back(piece ? piece->SettledQuarterTurns() : 0);
    }
    return turns;
}

void LevelHint::Show() {
    const GameManager* game = gameManager.get();
    const BoardManager* board = BoardManager::Instance.get();
    GameModeManager* rules = referee.get();
    if (!game || !game->gameRunning || !board || !board->level || !rules)
        return;
    const std::vector<int> turns = SettledTurns();
    if (turns.size() != board->level->LevelGrid.size())
        return;
    const std::optional<std::int32_t> turnsLeft = rules->GameMode == GameModesEnum::LimitedSteps
                                                      ? std::optional(rules->StepsCounter)
                                                      : std::nullopt;
    const HintFinder::Hint hint = HintFinder::Find(*board->level, turns, turnsLeft);
    switch (hint.kind) {
        case HintFinder::Hint::Kind::Turn:
            HidePanel();
            Glow(hint.cell);
            rules->OnHintShown();
            engine::EventLog::Emit("HintShown", {{"cell", hint.cell}, {"turns", hint.turns}});
            break;
        case HintFinder::Hint::Kind::NothingToTurn:
            break;
        case HintFinder::Hint::Kind::NoWay:
            ShowPanel(kNoWayKey);
            break;
        case HintFinder::Hint::Kind::NotFound:
            ShowPanel(kNotFoundKey);
            break;
    }
}

void LevelHint::Glow(int cell) {
    StopGlow();
    if (PieceGlow::Start(cell))
        glowingCell_ = cell;
}

void LevelHint::StopGlow() {
    if (glowingCell_ >= 0)
        PieceGlow::Stop(glowingCell_);
    glowingCell_ = -1;
}

void LevelHint::ShowPanel(const char* key) {
    StopGlow();
    if (LocalizedScreenText* line = noWayLine.get())
        line->ChangeText(key);
    if (engine::GameObject* panel = noWayPanel.get())
        panel->SetActive(true);
    engine::EventLog::Emit("HintNoWay", {{"text", key}});
}

void LevelHint::HidePanel() {
    if (engine::GameObject* panel = noWayPanel.get())
        panel->SetActive(false);
}

void LevelHint::OnClickRestart() {
    HidePanel();
    if (GameManager* game = gameManager.get())
        game->RestartWhileRunning();
}

// The glow stays until its piece is turned, whichever way.
void LevelHint::OnFinishRotate(Shape* shape, RotationType /*rotationType*/) {
    HidePanel();
    if (shape && shape->CellIndex() == glowingCell_)
        StopGlow();
}

void LevelHint::OnRestart() {
    HidePanel();
    StopGlow();
}

}  // namespace aqueduct
