// One frame of the level scene while water runs through the board: the whole game as the
// headless front end runs it (main scene, level scene with its board, water network, referee,
// counters and dialog). When the water has settled, the first piece it runs through is turned
// round (outside the timing: twice a straight, four times a corner), so the water drains from it
// and everything after it and runs through again. Three boards:
//   BM_LevelFrame          an 8 x 6 serpentine of straights and corners that pours off the board;
//   BM_LevelFrame/Largest  the largest shipped level, its pieces turned the solver's way except
//                          the one before the exit, so the water runs all the way and pours there;
//   BM_LevelFrame/16x16    a 16 x 16 serpentine.
// Limits are lifted, so no win or loss ends the run. The "filling" counter is the share of the
// measured frames in which water fills some piece.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <benchmark/benchmark.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "content/ContentRegistry.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/board/AssetReader.h"
#include "game/board/BoardManager.h"
#include "game/board/ChaptersAsset.h"
#include "game/board/LevelModel.h"
#include "game/board/LevelSolver.h"
#include "game/board/PieceFrame.h"
#include "game/board/Shape.h"
#include "game/board/SharedEnums.h"
#include "game/flow/GameManager.h"
#include "game/water/ConnectionManager.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

nlohmann::json Entry(int x, int z, int angle, const char* shape, const char* link = "Regular") {
    return {{"Position", {x, 0, z}},
            {"Rotation", {0, angle, 0}},
            {"ShapeType", shape},
            {"LinkType", link}};
}

nlohmann::json Unlimited(nlohmann::json level) {
    level["id"] = {{"ChapterNum", 0}, {"LevelNum", 1}};
    level["LevelFeatures"] = {{"GameMode", "Simple"}, {"StepsNum", 0}, {"WaterNum", 0}};
    return level;
}

// Rows run east on even rows and west on odd ones, joined by corners; the source feeds the
// first row from the west and the last piece pours off the board. A level needs its exit: it
// stands east of the first row, whose last corner turns away from it.
nlohmann::json SerpentineLevel(int cols, int rows) {
    nlohmann::json grid = nlohmann::json::array();
    grid.push_back(Entry(-1, 0, 90, "Straight", "In"));
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const bool east = row % 2 == 0;
            if (col == cols - 1)
                grid.push_back(Entry(col, row, east ? 180 : 90, "Corner"));
            else if (col == 0 && row > 0 && east)
                grid.push_back(Entry(col, row, 0, "Corner"));
            else if (col == 0 && !east && row < rows - 1)
                grid.push_back(Entry(col, row, 270, "Corner"));
            else
                grid.push_back(Entry(col, row, 90, "Straight"));
        }
    grid.push_back(Entry(cols, 0, 90, "Straight", "Out"));
    return Unlimited({{"Cols", cols}, {"Rows", rows}, {"LevelGrid", grid}});
}

std::filesystem::path ShippedFile(const std::string& name) {
    return aqueduct::ContentRegistry::BuiltInFolder() / "Resources" / (name + ".json");
}

// The shipped level with the most cells (the first of them in chapter order).
std::string LargestShippedLevel() {
    std::string error;
    const auto chapters = aqueduct::AssetReader::ParseFile(ShippedFile("Chapters").string(), error);
    std::string best;
    int bestCells = 0;
    for (std::size_t c = 0; chapters && c < (*chapters)["Chapters"].size(); ++c)
        for (int l = 0; l < (*chapters)["Chapters"][c].value("levelsCount", 0); ++l) {
            const std::string name = "Level_" + std::to_string(c) + "_" + std::to_string(l);
            const auto level = aqueduct::AssetReader::ParseFile(ShippedFile(name).string(), error);
            const int cells = level ? level->value("Cols", 0) * level->value("Rows", 0) : 0;
            if (cells > bestCells) {
                bestCells = cells;
                best = name;
            }
        }
    return best;
}

// Every piece turned the solver's way, then the piece before the exit one more quarter, so the
// water fills the whole way and pours just short of the exit.
nlohmann::json AlmostSolved(const std::string& name) {
    std::string error;
    auto json = aqueduct::AssetReader::ParseFile(ShippedFile(name).string(), error);
    auto asset = json ? aqueduct::LevelAsset::FromJson(*json, name, error) : nullptr;
    if (!asset)
        return {};
    const auto model = aqueduct::LevelModel::Build(*asset);
    aqueduct::LevelSolver solver(model);
    const auto result = solver.Solve(false);
    if (!result.solution)
        return {};
    std::vector<int> turns = result.solution->turnsByPiece;
    const int beforeExit =
        model.Facing(model.exit(), aqueduct::PieceFrame::Opposite(model.finalDirection()));
    if (beforeExit >= 0)
        ++turns[static_cast<std::size_t>(beforeExit)];
    auto& grid = (*json)["LevelGrid"];
    for (std::size_t p = 0; p < model.pieces().size(); ++p) {
        auto& angle = grid[static_cast<std::size_t>(model.pieces()[p].cell)]["Rotation"][1];
        angle = angle.get<float>() + 90.0f * static_cast<float>(turns[p] % 4);
    }
    return Unlimited(*json);
}

// The first piece the water runs through that the player may turn, in the level as it is
// written: the piece the source faces, or the next one along the water's way.
int FirstTurnableOnTheWay(const nlohmann::json& json) {
    std::string error;
    const auto asset = aqueduct::LevelAsset::FromJson(json, "bench", error);
    if (!asset)
        return -1;
    const auto model = aqueduct::LevelModel::Build(*asset);
    const auto flow = model.Run({});
    const int inner = aqueduct::PieceFrame::Opposite(model.starterDirection());
    for (int p = model.Facing(model.source(), inner), from = inner; p >= 0;) {
        const auto& piece = model.pieces()[static_cast<std::size_t>(p)];
        if (piece.turnable && flow.watered[static_cast<std::size_t>(p)])
            return piece.cell;
        const aqueduct::PieceFrame::Ends ends = piece.EndsAfter(0);
        int next = -1;
        for (int d = 0; d < 4 && next < 0; ++d)
            if (d != aqueduct::PieceFrame::Opposite(from) && aqueduct::PieceFrame::Has(ends, d)) {
                next = model.Facing(p, d);
                from = d;
            }
        p = next;
    }
    return -1;
}

aqueduct::Shape* PieceOf(int cell) {
    auto* board = aqueduct::BoardManager::Instance.get();
    if (!board || cell < 0 || static_cast<std::size_t>(cell) >= board->boardCellList.size() ||
        !board->boardCellList[static_cast<std::size_t>(cell)])
        return nullptr;
    return board->boardCellList[static_cast<std::size_t>(cell)]
        ->GetComponentInChildren<aqueduct::Shape>();
}

// Quarter turns that bring a piece back to where it lay.
int TurnsRound(const aqueduct::Shape& piece) {
    const auto type = piece.ShapeType;
    return type == aqueduct::ShapeTypeEnum::Straight ||
                   type == aqueduct::ShapeTypeEnum::Watermill ||
                   type == aqueduct::ShapeTypeEnum::Screw
               ? 2
               : 4;
}

// The level's frames in a game whose content and data folders are under `root`.
void PlayLevelFrames(benchmark::State& state, const std::filesystem::path& root, int cell) {
    engine::World world;
    world.app().persistentDataPath = root / "data";
    world.prefs().Open(root / "data");
    aqueduct::ContentRegistry::Register(world, root / "content");
    // Straight into the level, as `--level 0:1` starts it: a first launch opens the menu.
    world.app().launchOptions["level"] = "0:1";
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
            if (aqueduct::Shape* piece = PieceOf(cell))
                for (int turn = TurnsRound(*piece); turn > 0; --turn)
                    piece->OnClick();  // taps that come while it turns are kept
            quietFrames = 0;
            state.ResumeTiming();
        }
    }
    // The share of measured frames in which some piece was filling.
    state.counters["filling"] = fillingFrames / static_cast<double>(state.iterations());
}

void RunLevelFrames(benchmark::State& state, const nlohmann::json& level) {
    if (level.is_null()) {
        state.SkipWithError("no level to play");
        return;
    }
    const auto root =
        std::filesystem::temp_directory_path() / ("aq-level-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "content" / "Resources");
    std::filesystem::create_directories(root / "data");
    // In place of a level past the first lesson, which only the first level gives.
    std::ofstream(root / "content" / "Resources" / "Level_0_1.json") << level.dump();
    PlayLevelFrames(state, root, FirstTurnableOnTheWay(level));
    std::filesystem::remove_all(root);
}

const bool kRegistered = [] {
    const std::pair<const char*, std::function<nlohmann::json()>> boards[] = {
        {"BM_LevelFrame", [] { return SerpentineLevel(8, 6); }},
        {"BM_LevelFrame/Largest", [] { return AlmostSolved(LargestShippedLevel()); }},
        {"BM_LevelFrame/16x16", [] { return SerpentineLevel(16, 16); }},
    };
    for (const auto& [name, make] : boards)
        benchmark::RegisterBenchmark(
            name, [make = make](benchmark::State& state) { RunLevelFrames(state, make()); })
            ->Unit(benchmark::kMicrosecond)
            ->MinTime(2.0);
    return true;
}();

}  // namespace
