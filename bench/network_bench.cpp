// The water path rebuild that follows the start of a turn: the depth-first search from the
// source over a 64 x 64 board of straights and corners laid as one long serpentine, so the
// path covers the whole board. Measured with the floor-plane grid and with the plain scans.
#include <cmath>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/BoardManager.h"
#include "game/board/BorderShape.h"
#include "game/water/ConnectionManager.h"
#include "game/water/ModuleConnector.h"

namespace {

using aqueduct::BoardManager;
using aqueduct::BorderShape;
using aqueduct::ConnectionManager;
using aqueduct::ModuleConnector;

// Slot k lies half a unit from the piece's centre, k quarter turns clockwise from +z.
glm::vec3 SlotPoint(int slot) {
    const float a = glm::radians(90.0f * static_cast<float>(slot));
    return {0.5f * std::sin(a), 0.0f, 0.5f * std::cos(a)};
}

constexpr int kNorth = 0, kEast = 1, kSouth = 2, kWest = 3;

struct Serpentine {
    explicit Serpentine(int size) {
        board = &world.CreateObject("BoardManager").AddComponent<BoardManager>();
        auto& holder = world.CreateObject("Board");
        for (int z = 0; z < size; ++z) {
            const bool eastward = z % 2 == 0;
            for (int x = 0; x < size; ++x) {
                const bool first = eastward ? x == 0 : x == size - 1;
                const bool turn = eastward ? x == size - 1 : x == 0;
                const int in = first && z > 0 ? kSouth : (eastward ? kWest : kEast);
                const int out = turn && z + 1 < size ? kNorth : (eastward ? kEast : kWest);
                AddPiece(holder.transform(), x, z, in, out);
            }
        }
        manager = &world.CreateObject("ConnectionManager").AddComponent<ConnectionManager>();
        world.Step(1.0f / 60.0f);
        source = manager->modules.front().get();
    }

    void AddPiece(engine::Transform& holder, int x, int z, int in, int out) {
        auto& cell = world.CreateObject("Cell", &holder);
        cell.transform().localPosition = {static_cast<float>(x), 0.0f, static_cast<float>(z)};
        auto& piece = world.CreateObject("Piece", &cell.transform());
        piece.AddComponent<BorderShape>();
        for (int slot : {in, out}) {
            auto& end = world.CreateObject("Connector", &piece.transform());
            end.transform().localPosition = SlotPoint(slot) + glm::vec3(0, 0.075f, 0);
            end.AddComponent<ModuleConnector>();
        }
        board->boardCellList.emplace_back(&cell);
    }

    void Rebuild() {
        manager->oldPath = manager->path;
        manager->path.clear();
        manager->FindPathFrom(source);
    }

    engine::World world;
    BoardManager* board = nullptr;
    ConnectionManager* manager = nullptr;
    ModuleConnector* source = nullptr;
};

void RunRebuild(benchmark::State& state, bool indexed) {
    Serpentine board(static_cast<int>(state.range(0)));
    board.manager->UseSpatialIndex(indexed);
    for (auto _ : state) {
        board.Rebuild();
        benchmark::DoNotOptimize(board.manager->path.data());
    }
    state.counters["path"] = static_cast<double>(board.manager->path.size());
    state.counters["connectors"] = static_cast<double>(board.manager->modules.size());
}

void BM_PathRebuild(benchmark::State& state) {
    RunRebuild(state, true);
}
void BM_PathRebuildListScan(benchmark::State& state) {
    RunRebuild(state, false);
}

}  // namespace

BENCHMARK(BM_PathRebuild)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PathRebuildListScan)->Arg(64)->Iterations(2)->Unit(benchmark::kMillisecond);
