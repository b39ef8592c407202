#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "game/board/LevelAsset.h"
#include "game/board/SharedEnums.h"
#include "game/water/ConnectionManager.h"

namespace aqueduct {

class BoardManager;
class GameManager;
class Shape;

// Reaches the connection manager's private handlers, which in the game are called by events
// of the cloud cover and the pieces' water surfaces.
class ConnectionManagerProbe {
  public:
    static void SkyBecomeClear(ConnectionManager& manager) { manager.OnSkyBecomeClear(); }
    static void ConnectorFilled(ConnectionManager& manager, ModuleConnector* c, float level) {
        manager.OnConnectorFilled(c, level);
    }
};

namespace testing_water {

// One board cell: grid position (column, row), y angle, piece and role.
struct Piece {
    int column;
    int row;
    float yAngle;
    ShapeTypeEnum kind;
    LinkTypeEnum link = LinkTypeEnum::Regular;
};

struct EventLine {
    std::string event;
    nlohmann::ordered_json fields;
};

// A small level built through the real board manager, cell and piece templates, with the
// game manager and the connection manager beside it. Every event of the water network has a
// listener (as in the game, where the game-mode manager listens), unless told otherwise, and
// every event line is recorded in order.
class NetworkBoard {
  public:
    NetworkBoard(int cols, int rows, const std::vector<Piece>& pieces, bool listenForExit = true);
    ~NetworkBoard();

    engine::World world;
    ConnectionManager* manager = nullptr;
    BoardManager* board = nullptr;
    GameManager* game = nullptr;
    std::vector<EventLine> lines;

    // Lets the water in, as when the sky clears, and runs until the water settles.
    void StartWater();
    void Run(float seconds);
    // Runs frames until no fill is running and nothing changes in the connectors' states.
    void Settle(float maxSeconds = 20.0f);
    // Taps the piece of cell `index` (it turns if the game allows) and lets the turn end.
    void Turn(int cell);
    Shape* ShapeAt(int cell) const;
    std::vector<ModuleConnector*> ConnectorsAt(int cell) const;
    // The connector of `cell` joined to one of `otherCell`, or none.
    ModuleConnector* ConnectorFacing(int cell, int otherCell) const;
    // The connector of `cell` nearest to the centre of `otherCell`, joined or not.
    ModuleConnector* ConnectorToward(int cell, int otherCell) const;

    int Count(const std::string& event) const;
    // The recorded event names from `from` on, keeping only the given ones.
    std::vector<std::string> Names(std::size_t from, const std::vector<std::string>& only) const;

    static constexpr float kDt = 1.0f / 60.0f;
};

}  // namespace testing_water
}  // namespace aqueduct
