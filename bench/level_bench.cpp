// One frame of the level scene while water runs through an 8 x 6 board: the whole game as the
// headless front end runs it (main scene, level scene with its board, water network, referee,
// counters and dialog), on a serpentine of straights and corners that the water fills piece
// by piece. When the water has settled, the first piece is turned (outside the timing) so the
// water drains and runs again.
#include <filesystem>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "content/ContentRegistry.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/events/EventLog.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/board/BoardManager.h"
#include "game/board/Shape.h"
#include "game/flow/GameManager.h"
#include "game/water/ConnectionManager.h"

namespace {

constexpr int kCols = 8;
constexpr int kRows = 6;
constexpr float kDt = 1.0f / 60.0f;

nlohmann::json Entry(int x, int z, int angle, const char* shape, const char* link = "Regular") {
    return {{"Position", {x, 0, z}},
            {"Rotation", {0, angle, 0}},
            {"ShapeType", shape},
            {"LinkType", link}};
}

// Rows run east on even rows and west on odd ones, joined by corners; the source feeds the
// first row from the west and the last piece pours off the board, so no win ends the run.
nlohmann::json SerpentineLevel() {
    nlohmann::json grid = nlohmann::json::array();
    grid.push_back(Entry(-1, 0, 90, "Straight", "In"));
    for (int row = 0; row < kRows; ++row)
        for (int col = 0; col < kCols; ++col) {
            const bool east = row % 2 == 0;
            if (col == kCols - 1)
                grid.push_back(Entry(col, row, east ? 180 : 90, "Corner"));
            else if (col == 0 && row > 0 && east)
                grid.push_back(Entry(col, row, 0, "Corner"));
            else if (col == 0 && !east && row < kRows - 1)
                grid.push_back(Entry(col, row, 270, "Corner"));
            else
                grid.push_back(Entry(col, row, 90, "Straight"));
        }
    return {
        {"id", {{"ChapterNum", 0}, {"LevelNum", 0}}},
        {"Cols", kCols},
        {"Rows", kRows},
        {"LevelGrid", grid},
        {"LevelFeatures", {{"GameMode", "LimitedSteps"}, {"StepsNum", 1000000}, {"WaterNum", 0}}}};
}

aqueduct::Shape* FirstPiece() {
    auto* board = aqueduct::BoardManager::Instance.get();
    if (!board || board->boardCellList.size() < 2 || !board->boardCellList[1])
        return nullptr;
    return board->boardCellList[1]->GetComponentInChildren<aqueduct::Shape>();
}

void BM_LevelFrame(benchmark::State& state) {
    const auto root =
        std::filesystem::temp_directory_path() / ("aq-level-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "content" / "Resources");
    std::filesystem::create_directories(root / "data");
    std::ofstream(root / "content" / "Resources" / "Level_0_0.json") << SerpentineLevel().dump();
    {
        engine::World world;
        world.app().persistentDataPath = root / "data";
        world.prefs().Open(root / "data");
        aqueduct::ContentRegistry::Register(world, root / "content");
        world.scenes().LoadSceneAsync("MainScene");
        auto* game = aqueduct::GameManager::Instance.get();
        for (int frame = 0; frame < 60 * 30 && !(game && game->gameRunning); ++frame) {
            world.Step(kDt);
            game = aqueduct::GameManager::Instance.get();
        }
        if (!game || !game->gameRunning) {
            state.SkipWithError("the level never started to play");
            return;
        }
        int quietFrames = 0;
        double fillingFrames = 0;
        for (auto _ : state) {
            world.Step(kDt);
            const auto* network = aqueduct::ConnectionManager::Instance.get();
            const bool filling = network && network->waterAnimsCounter > 0;
            fillingFrames += filling ? 1.0 : 0.0;
            quietFrames = filling ? 0 : quietFrames + 1;
            if (quietFrames > 30) {
                state.PauseTiming();
                if (aqueduct::Shape* piece = FirstPiece())
                    piece->OnClick();
                quietFrames = 0;
                state.ResumeTiming();
            }
        }
        // The share of measured frames in which some piece was filling.
        state.counters["filling"] = fillingFrames / static_cast<double>(state.iterations());
    }
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
