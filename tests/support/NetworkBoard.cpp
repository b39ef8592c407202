// NetworkBoard: a small level built through the real board manager, cell and piece templates.

#include "support/NetworkBoard.h"

#include <algorithm>

#include "content/ContentRegistry.h"
#include "content/templates/TemplateLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventLog.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/board/AbstractShape.h"
#include "game/board/BoardManager.h"
#include "game/board/Shape.h"
#include "game/flow/GameManager.h"
#include "game/water/ModuleConnector.h"

namespace aqueduct::testing_water {

// Builds a level from a list of pieces, advances its world in fixed steps of kDt and keeps every
// event line reported meanwhile. The constructor sets the event observer first, so the lines
// written while the level loads are recorded too, then gives the board its templates before it
// loads the level. StartWater and Turn act on the network and run frames until the effect has had
// time to show. The remaining methods only read the board's cells or the recorded lines.
NetworkBoard::NetworkBoard(int cols, int rows, const std::vector<Piece>& pieces,
                           bool listenForExit) {
    engine::EventLog::SetObserver([this](std::string_view event, const nlohmann::ordered_json& f) {
        lines.push_back({std::string(event), f});
    });
    ContentRegistry::Register(world, std::nullopt);
    auto& resources = world.resources();

    game = &world.CreateObject("GameManager").AddComponent<GameManager>();
    auto& boardObject = world.CreateObject("BoardManager");
    board = &boardObject.AddComponent<BoardManager>();
    board->cellTemplate = resources.Load<engine::Template>(TemplateLibrary::kCellName);
    board->borderCellTemplate = resources.Load<engine::Template>(TemplateLibrary::kBorderCellName);

    auto level = std::make_shared<LevelAsset>();
    level->Cols = cols;
    level->Rows = rows;
    // The board lies in the xz plane: a piece at column 2, row 1 is placed at (2, 0, 1).
    for (const Piece& piece : pieces)
        level->LevelGrid.push_back({glm::vec3(piece.column, 0, piece.row),
                                    glm::vec3(0, piece.yAngle, 0), piece.kind, piece.link});
    board->LoadFromLevelAsset(level);

    manager = &world.CreateObject("ConnectionManager").AddComponent<ConnectionManager>();
    auto listen = [this](engine::Event<>& event) { event.Add(this, [] {}); };
    listen(manager->WaterFallTurnedOnEvent);
    listen(manager->WaterFallTurnOffEvent);
    listen(manager->ExitLostEvent);
    listen(manager->WaterConnected);
    if (listenForExit)
        listen(manager->ExitFoundEvent);
    manager->FinishRotateEvent.Add(this, [](Shape*, RotationType) {});
    world.Step(kDt);  // first frames: the manager collects the pieces
}

NetworkBoard::~NetworkBoard() {
    // The observer holds a pointer to this object, and world, declared before lines, is destroyed
    // after it. An event from the dying world would otherwise be written to a vector that is
    // already gone.
    engine::EventLog::SetObserver(nullptr);
}

void NetworkBoard::StartWater() {
    ConnectionManagerProbe::SkyBecomeClear(*manager);
    Settle();
}

void NetworkBoard::Run(float seconds) {
    // Whole frames only: 0.5 seconds gives about 30 steps, and zero or less gives none.
    for (float t = 0; t < seconds; t += kDt)
        world.Step(kDt);
}

void NetworkBoard::Settle(float maxSeconds) {
    // One number per connector, in the manager's order. Comparing two snapshots also shows a
    // change in the number of connectors.
    auto states = [this] {
        std::vector<int> s;
        for (const auto& c : manager->modules)
            s.push_back(static_cast<int>(c->WaterState));
        return s;
    };
    int quietFrames = 0;
    auto last = states();
    for (float t = 0; t < maxSeconds && quietFrames < 30; t += kDt) {
        world.Step(kDt);
        auto now = states();
        // Thirty quiet frames in a row, half a second, count as settled. One changed state or one
        // running fill starts the count again, so a short pause between two fills does not end the
        // wait. At maxSeconds the loop ends in either case.
        quietFrames = (now == last && manager->waterAnimsCounter == 0) ? quietFrames + 1 : 0;
        last = std::move(now);
    }
}

void NetworkBoard::Turn(int cell) {
    // The cell must hold a Shape, since the result is used without a null check.
    ShapeAt(cell)->OnClick();
    Run(0.5f);
}

Shape* NetworkBoard::ShapeAt(int cell) const {
    // A negative index becomes a huge one in the cast, so at() throws for it just as for one past
    // the end.
    return board->boardCellList.at(static_cast<std::size_t>(cell))->GetComponentInChildren<Shape>();
}

std::vector<ModuleConnector*> NetworkBoard::ConnectorsAt(int cell) const {
    // Asks for AbstractShape where ShapeAt asks for Shape. The cell must hold one.
    return board->boardCellList.at(static_cast<std::size_t>(cell))
        ->GetComponentInChildren<AbstractShape>()
        ->GetExits();
}

ModuleConnector* NetworkBoard::ConnectorFacing(int cell, int otherCell) const {
    // Tries every pair of connectors and returns the first of this cell's that matches, so the
    // order of GetExits decides if several do.
    for (ModuleConnector* c : ConnectorsAt(cell))
        for (ModuleConnector* o : ConnectorsAt(otherCell))
            if (ConnectionManager::CompareTwoConnectors(c, o))
                return c;
    return nullptr;
}

ModuleConnector* NetworkBoard::ConnectorToward(int cell, int otherCell) const {
    const glm::vec3 other =
        board->boardCellList.at(static_cast<std::size_t>(otherCell))->transform().position();
    ModuleConnector* nearest = nullptr;
    float best = 0.0f;
    for (ModuleConnector* c : ConnectorsAt(cell)) {
        const glm::vec3 p = c->transform().position();
        // Squared distance is enough to find the nearest, and height is left out. On a tie the
        // earlier connector stays; a piece without connectors gives null.
        const float d = (p.x - other.x) * (p.x - other.x) + (p.z - other.z) * (p.z - other.z);
        if (!nearest || d < best) {
            nearest = c;
            best = d;
        }
    }
    return nearest;
}

int NetworkBoard::Count(const std::string& event) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const EventLine& l) { return l.event == event; }));
}

// Passing the size of lines noted before an action as `from` gives just what followed it. Order
// and repeats are kept, and a `from` past the end gives an empty list.
std::vector<std::string> NetworkBoard::Names(std::size_t from,
                                             const std::vector<std::string>& only) const {
    std::vector<std::string> names;
    for (std::size_t i = from; i < lines.size(); ++i)
        if (std::find(only.begin(), only.end(), lines[i].event) != only.end())
            names.push_back(lines[i].event);
    return names;
}

}  // namespace aqueduct::testing_water
