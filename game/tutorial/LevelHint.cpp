// LevelHint: the level screen's hint, the next piece of a fewest-turns way to win glowing.

#include "game/tutorial/LevelHint.h"

#include <cmath>

#include "engine/core/FrameClock.h"
#include "engine/events/EventLog.h"
#include "engine/tasks/Waits.h"
#include "game/board/BoardManager.h"
#include "game/board/Shape.h"
#include "game/flow/GameManager.h"
#include "game/localization/LocalizedScreenText.h"
#include "game/rules/GameModeManager.h"
#include "game/tutorial/PieceGlow.h"
#include "game/water/ConnectionManager.h"

namespace aqueduct {

// Answers a hint request by solving the board as it stands, and shows the outcome as a glow on one
// piece or as a panel with a line of text. Show gathers the settled turns, asks HintFinder and
// acts on the kind of hint; a new glow hides the panel and a new panel stops the glow. Finished
// turns and restarts, subscribed to on the first frame and dropped on disable, clear what is no
// longer current. glowingCell_ holds the glowing cell, or -1 for none.
void LevelHint::OnFirstFrame() {
    Subscribe(true);
    HidePanel();
}

void LevelHint::OnDisable() {
    StopThinking();
    Subscribe(false);
}

void LevelHint::Subscribe(bool subscribe) {
    if (subscribe) {
        // Both objects are remembered so that unsubscribing reaches the ones subscribed to, even
        // if Instance or gameManager has changed since.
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
    // Cleared so that a second unsubscribe finds nothing to do.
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
        // A cell without a piece still adds a 0, which keeps each entry at its cell's index;
        // HintFinder matches turns to LevelGrid entries by position.
        turns.push_back(piece ? piece->SettledQuarterTurns() : 0);
    }
    return turns;
}

void LevelHint::Show() {
    if (thinking())
        return;  // the answer is on its way
    if (StartSearch())
        thinking_ = StartTask(Think());
}

// A new search on the board as it stands; false when there is no level running to search.
bool LevelHint::StartSearch() {
    const GameManager* game = gameManager.get();
    const BoardManager* board = BoardManager::Instance.get();
    GameModeManager* rules = referee.get();
    if (!game || !game->gameRunning || !board || !board->level || !rules)
        return false;
    const std::vector<int> turns = SettledTurns();
    if (turns.size() != board->level->LevelGrid.size())
        return false;
    const std::optional<std::int32_t> turnsLeft = rules->GameMode == GameModesEnum::LimitedSteps
                                                      ? std::optional(rules->StepsCounter)
                                                      : std::nullopt;
    search_ = std::make_unique<HintSearch>(*board->level, turns, turnsLeft, searchBudget);
    return true;
}

// A slice of the search a frame, the first at once; the bulb glows from the first frame whose
// slice does not end it.
engine::Task LevelHint::Think() {
    float seconds = 0.0f;
    bool told = false;
    for (;;) {
        const GameManager* game = gameManager.get();
        if (!game || !game->gameRunning) {  // the level ended while the search ran
            RestoreBulb();
            co_return;
        }
        if (auto hint = search_->Continue(kNodesPerFrame)) {
            RestoreBulb();
            Present(*hint);
            co_return;
        }
        if (!told)
            engine::EventLog::Emit("HintThinking", {{"nodes", search_->nodes()}});
        told = true;
        LightBulb(seconds);
        co_await engine::NextFrame{};
        seconds += engine::Time::deltaTime();
    }
}

void LevelHint::Present(const HintFinder::Hint& hint) {
    switch (hint.kind) {
        case HintFinder::Hint::Kind::Turn:
            HidePanel();
            Glow(hint.cell);
            // A hint caps the win's rating: the referee hears of every piece shown.
            if (GameModeManager* rules = referee.get())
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

// The bulb pulses between its own colour and the glow, `seconds` into the search.
void LevelHint::LightBulb(float seconds) {
    engine::Image* picture = bulb.get();
    if (!picture)
        return;
    if (!bulbLit_)
        bulbColour_ = picture->color;
    bulbLit_ = true;
    const float glow = 0.5f - 0.5f * std::cos(6.2831853f * seconds / kPulseSeconds + 3.1415927f);
    const glm::vec4 lit{kThinkingColour.r, kThinkingColour.g, kThinkingColour.b, bulbColour_.a};
    picture->color = bulbColour_ + (lit - bulbColour_) * (0.6f + 0.4f * glow);
}

void LevelHint::RestoreBulb() {
    if (engine::Image* picture = bulb.get(); picture && bulbLit_)
        picture->color = bulbColour_;
    bulbLit_ = false;
}

void LevelHint::StopThinking() {
    if (thinking())
        StopTask(thinking_);
    RestoreBulb();
    thinking_.Reset();
}

void LevelHint::Glow(int cell) {
    // The old glow ends first, so at most one cell is tracked. If the new one does not start,
    // glowingCell_ stays -1.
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
    // Sent for NoWay and NotFound alike; the text key tells them apart.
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

// The glow stays until its piece is turned, whichever way. A search that runs starts again on
// the board the turn left: its answer would be for a board that is gone.
void LevelHint::OnFinishRotate(Shape* shape, RotationType /*rotationType*/) {
    HidePanel();
    if (shape && shape->CellIndex() == glowingCell_)
        StopGlow();
    if (thinking() && !StartSearch())
        StopThinking();
}

void LevelHint::OnRestart() {
    StopThinking();
    HidePanel();
    StopGlow();
}

}  // namespace aqueduct
