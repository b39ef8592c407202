// Headless runs of the board: which taps turn a piece and which print nothing.

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "frontends/headless/HeadlessRunner.h"
#include "frontends/headless/Script.h"
#include "game/board/AbstractShape.h"
#include "support/BoardFixture.h"

namespace aqueduct::testing {
namespace {

// Stands in for the level start and for the water network: on its first frame it builds the
// level and lets the game run, and it listens to every piece's turns (the turn events are raised
// only when someone listens).
class LevelStart : public engine::Component {
  public:
    // Set by Run after AddComponent returns, so it can only be read from the first frame on, not
    // while the component is being added.
    std::string levelName;

    // Loading waits for the first frame because Run creates this object before it starts the
    // runner. The board is thus built inside the run, and its BoardLoadingFinishedEvent lands in
    // the printed output.
    void OnFirstFrame() override {
        BoardManager* board = BoardManager::Instance.get();
        board->LoadFromLevelAsset(engine::World::Current().resources().Load<LevelAsset>(levelName));
        // Cells without a piece, such as Empty ones, have no AbstractShape and are passed over.
        for (const auto& cell : board->boardCellList)
            if (auto* piece = cell ? cell->GetComponentInChildren<AbstractShape>() : nullptr) {
                piece->RotateStartEvent.Add(this, &LevelStart::Heard);
                piece->RotateFinishEvent.Add(this, &LevelStart::HeardFinish);
            }
        GameManager::Instance->gameRunning = true;
    }
    void Heard(Shape*) {}
    void HeardFinish(Shape*, RotationType) {}
};

class BoardHeadlessTest : public BoardFixture {
  protected:
    // The process id keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("aq_board_headless_" + std::to_string(::getpid()));

    std::optional<std::filesystem::path> ContentFolder() const override { return folder; }
    // The level file is written before the base fixture sets up, so the content folder is complete
    // before anything can load from it. Row puts a source in front, which makes CornerFixed cell 1
    // and Straight cell 2.
    void SetUp() override {
        std::filesystem::create_directories(folder / "Resources");
        nlohmann::json fixed = Row({"CornerFixed", "Straight"});
        std::ofstream(folder / "Resources" / "Level_8_0.json") << fixed.dump();
        BoardFixture::SetUp();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Plays the steps against the named level and returns the printed lines as JSON, in order.
    // Each output line must parse by itself; stray text throws and fails the test. The checks are
    // EXPECT because ASSERT cannot be used in a function that returns a value.
    std::vector<nlohmann::json> Run(const std::string& level, const nlohmann::json& steps) {
        world.CreateObject("LevelStart").AddComponent<LevelStart>().levelName = level;
        std::string error;
        HeadlessOptions options;
        options.printEvents = true;
        options.script = Script::Parse(steps, error);
        EXPECT_TRUE(options.script) << error;
        // Turns the cell number of a tap step into the object to tap.
        options.cells = BoardManager::CellColliderObject;
        std::ostringstream out, err;
        EXPECT_EQ(HeadlessRunner::Run(world, options, out, err), 0) << err.str();
        std::vector<nlohmann::json> lines;
        std::istringstream text(out.str());
        for (std::string line; std::getline(text, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    // Keeps the printed order. Lines without an "event" key read as an empty name and are left
    // out.
    static std::vector<nlohmann::json> Named(const std::vector<nlohmann::json>& lines,
                                             const std::string& event) {
        std::vector<nlohmann::json> found;
        for (const auto& line : lines)
            if (line.value("event", "") == event)
                found.push_back(line);
        return found;
    }
};

// Cell 0 is the source, cell 4 the exit. The first wait lets the board be built before the tap,
// and each 0.5 s wait outlasts a turn, so a wrongly started one would show up as a second start
// and finish.
TEST_F(BoardHeadlessTest, TapOnATurnableCellTurnsItAndSourceAndExitIgnoreTaps) {
    const auto lines = Run("Level_0_0", nlohmann::json::parse(R"([
        {"wait": 0.1}, {"tap": {"cell": 2}}, {"wait": 0.5},
        {"tap": {"cell": 0}}, {"wait": 0.5}, {"tap": {"cell": 4}}, {"wait": 0.5}])"));
    const auto loaded = Named(lines, "BoardLoadingFinishedEvent");
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]["cells"], 5);
    // The first lesson's fingerprint, the same on every machine.
    EXPECT_EQ(loaded[0]["layout"], "dcee9071");
    const auto starts = Named(lines, "RotateStartEvent");
    const auto finishes = Named(lines, "RotateFinishEvent");
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(starts[0]["cell"], 2);
    EXPECT_EQ(finishes[0]["cell"], 2);
    EXPECT_EQ(finishes[0]["type"], "Normal");
    // With the slack below, the accepted range is about 0.132 to 0.151 seconds.
    const double turn = finishes[0]["t"].get<double>() - starts[0]["t"].get<double>();
    // The turn's first step already counts the frame of the tap.
    EXPECT_GE(turn, 0.15 - 1.0 / 60.0 - 1e-3);
    EXPECT_LE(turn, 0.15 + 1e-3);
}

TEST_F(BoardHeadlessTest, TapOnAFixedPiecePrintsNoTurn) {
    const auto lines = Run("Level_8_0", nlohmann::json::parse(R"([
        {"wait": 0.1}, {"tap": {"cell": 1}}, {"wait": 0.5}])"));
    // Shows that the level was really built; without it the two empty lists below would also pass
    // on a board that never loaded.
    ASSERT_EQ(Named(lines, "BoardLoadingFinishedEvent").size(), 1u);
    EXPECT_TRUE(Named(lines, "RotateStartEvent").empty());
    EXPECT_TRUE(Named(lines, "RotateFinishEvent").empty());
}

}  // namespace
}  // namespace aqueduct::testing
