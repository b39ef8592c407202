// Tests of BoardManager: turns a level data asset into the board.

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/log/Log.h"
#include "game/board/AbstractCell.h"
#include "game/board/BorderCell.h"
#include "game/board/BorderShape.h"
#include "game/board/Cell.h"
#include "game/water/ModuleConnector.h"
#include "support/BoardFixture.h"
#include "support/TempFolder.h"

namespace aqueduct::testing {
namespace {

using BoardManagerTest = BoardFixture;

// The values before any level is loaded; Build replaces them with the level's Cols and Rows.
TEST_F(BoardManagerTest, ColumnsAndRowsStartAtEightBySix) {
    EXPECT_EQ(board->columns, 8);
    EXPECT_EQ(board->rows, 6);
}

// One level entry in grid coordinates, whether it should become a border cell, and where it should
// stand relative to the holder.
struct PlacementCase {
    glm::vec3 entry;
    bool border;
    glm::vec3 local;
};

// The local position is the entry minus the alignment vector: on this 5 by 4 board (5, 0, 1) minus
// (1.75, 0, 1.25) gives (3.25, 0, -0.25). An entry is border when x is exactly -1 or 5, or z
// exactly -1 or 4, so 4.5 still makes an interior cell. All entries are Regular, which shows that
// the place decides and not the link type.
TEST_F(BoardManagerTest, PlacesEntriesByAlignmentAndRecognisesTheBorderExactly) {
    const std::vector<PlacementCase> cases{
        {{0, 0, 0}, false, {-1.75f, 0, -1.25f}},   {{4, 0, 3}, false, {2.25f, 0, 1.75f}},
        {{5, 0, 1}, true, {3.25f, 0, -0.25f}},     {{2, 0, -1}, true, {0.25f, 0, -2.25f}},
        {{4.5f, 0, 1}, false, {2.75f, 0, -0.25f}}, {{-1, 0, 4}, true, {-2.75f, 0, 2.75f}},
    };
    nlohmann::json grid = nlohmann::json::array();
    for (const auto& c : cases)
        grid.push_back({{"Position", {c.entry.x, c.entry.y, c.entry.z}},
                        {"ShapeType", "Empty"},
                        {"LinkType", "Regular"}});
    Build({{"Cols", 5}, {"Rows", 4}, {"LevelGrid", grid}});
    EXPECT_EQ(board->alignmentIncVector(), glm::vec3(1.75f, 0.0f, 1.25f));
    // Cells come in entry order, one for each entry, so the index i serves both lists below.
    ASSERT_EQ(board->boardCellList.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        engine::GameObject* cell = CellObject(i);
        SCOPED_TRACE("entry " + std::to_string(i));
        EXPECT_EQ(cell->GetComponent<BorderCell>() != nullptr, cases[i].border);
        EXPECT_EQ(cell->GetComponent<Cell>() != nullptr, !cases[i].border);
        EXPECT_EQ(cell->transform().localPosition, cases[i].local);
        EXPECT_EQ(cell->transform().parent(), board->boardHolder.get());
        // Interior cells carry their entry's index in their name; border cells keep theirs.
        EXPECT_EQ(cell->name, cases[i].border ? "BorderCell" : "Cell" + std::to_string(i));
    }
}

// Gives connector i of the cell's piece, whatever its role; the name does not mean the level's
// exit. The cell must hold a piece, and at() throws if it has too few connectors.
ModuleConnector* Exit(engine::GameObject* cell, std::size_t i) {
    return cell->GetComponentInChildren<AbstractShape>()->GetExits().at(i);
}

// A link type and an angle, with firstFlagged telling whether connector 0 should carry the mark.
// Connector 1 is expected to have the opposite.
struct MarkingCase {
    const char* link;
    float yAngle;
    bool firstFlagged;
};

// The end farther from the holder gets the mark. A source at 90 degrees has connector 0 pointing
// in to the board, so connector 1 becomes the starter; turned to 270 degrees the two trade roles.
// The exit stands on the other side, so its answers are reversed.
TEST_F(BoardManagerTest, MarksTheOuterEndOfSourceAndExitFromTheHolder) {
    // At 90 degrees the straight's R0 end points along +x: inwards on the left, out on the right.
    const std::vector<MarkingCase> cases{
        {"In", 90, false}, {"In", 270, true}, {"Out", 90, true}, {"Out", 270, false}};
    for (const auto& c : cases) {
        // The source goes to column -1 and the exit to column 2, just past the last of the two
        // columns.
        const bool left = std::string(c.link) == "In";
        nlohmann::json grid =
            nlohmann::json::array({Entry(left ? -1 : 2, 0, c.yAngle, "Straight", c.link),
                                   Entry(0, 0, 0, "Empty", "Regular")});
        Build({{"Cols", 2}, {"Rows", 1}, {"LevelGrid", grid}});
        ModuleConnector* first = Exit(CellObject(0), 0);
        ModuleConnector* second = Exit(CellObject(0), 1);
        SCOPED_TRACE(std::string(c.link) + " at " + std::to_string(c.yAngle));
        // A source is marked with IsStarter and an exit with IsFinal; the last check makes sure
        // that neither end carries the other role's flag.
        const bool firstFlag = left ? first->IsStarter : first->IsFinal;
        const bool secondFlag = left ? second->IsStarter : second->IsFinal;
        EXPECT_EQ(firstFlag, c.firstFlagged);
        EXPECT_EQ(secondFlag, !c.firstFlagged);
        EXPECT_FALSE(left ? first->IsFinal || second->IsFinal
                          : first->IsStarter || second->IsStarter);
    }
}

// SetType on a cell that is not on a board measures from the world origin, since there is no
// holder to measure from. Equal distances go to connector 1.
TEST_F(BoardManagerTest, CellStageMeasuresFromTheOriginAndGivesATieToConnectorOne) {
    // A border cell at the origin holding a straight source: both ends lie half a unit away.
    engine::GameObject& border = Template("Cells/BorderCell")->Instantiate();
    border.GetComponent<BorderCell>()->SetType(ShapeTypeEnum::Straight, LinkTypeEnum::In);
    EXPECT_FALSE(Exit(&border, 0)->IsStarter);
    EXPECT_TRUE(Exit(&border, 1)->IsStarter);

    // An interior exit cell south of the origin: its R180 end (connector 1) lies farther out.
    engine::GameObject& interior = Template("Cells/Cell")->Instantiate();
    // The place must be set before SetType, which compares distances at that moment. With the cell
    // at z -3 the ends lie at -2.5 and -3.5, so connector 1 is the outer one.
    interior.transform().localPosition = {0.0f, 0.0f, -3.0f};
    auto* cell = interior.GetComponent<Cell>();
    cell->SetType(ShapeTypeEnum::Straight, LinkTypeEnum::Out);
    EXPECT_FALSE(Exit(&interior, 0)->IsFinal);
    EXPECT_TRUE(Exit(&interior, 1)->IsFinal);

    // Setting a type again replaces the piece; Empty leaves the cell with no children.
    cell->SetType(ShapeTypeEnum::Corner, LinkTypeEnum::Regular);
    // Counted without a Step in between: the old piece must have left the cell by the time SetType
    // returns.
    ASSERT_EQ(interior.transform().childCount(), 1u);
    EXPECT_EQ(interior.GetComponentInChildren<Shape>()->ShapeType, ShapeTypeEnum::Corner);
    cell->SetType(ShapeTypeEnum::Empty, LinkTypeEnum::Regular);
    EXPECT_EQ(interior.transform().childCount(), 0u);
}

// Covers the tie when the board itself marks the ends, as opposed to the cell stage above, where
// the distance is taken from the origin.
TEST_F(BoardManagerTest, BoardStageTieGoesToConnectorOne) {
    // A source piece whose two connectors coincide, so they are equally far from the holder.
    auto twin = std::make_shared<engine::Template>("Twin", [](engine::GameObject& root) {
        // A and B are both left at the piece's own position, which makes their distances equal
        // wherever the cell stands.
        root.AddComponent<BorderShape>().ShapeType = ShapeTypeEnum::Straight;
        for (const char* name : {"A", "B"})
            engine::World::Current()
                .CreateObject(name, &root.transform())
                .AddComponent<ModuleConnector>();
    });
    // Must be replaced before Build, which makes the border cells from this template. The twin
    // declares the Straight shape that the entry asks for.
    board->borderCellTemplate =
        std::make_shared<engine::Template>("Border", [twin](engine::GameObject& root) {
            root.AddComponent<BorderCell>().CellTemplates = {twin};
        });
    Build({{"Cols", 1}, {"Rows", 1}, {"LevelGrid", {Entry(-1, 0, 0, "Straight", "In")}}});
    EXPECT_FALSE(Exit(CellObject(0), 0)->IsStarter);
    EXPECT_TRUE(Exit(CellObject(0), 1)->IsStarter);
}

// The holder stays the same object over a rebuild, while its cells are replaced. The new list is
// there as soon as Build returns, but the old cells are only checked after a Step, once their
// destruction has gone through.
TEST_F(BoardManagerTest, RebuildingIntoTheHolderLeavesOnlyTheNewCells) {
    Build(Row({"Straight", "Corner", "Tee"}));
    Step();
    engine::Transform* holder = board->boardHolder.get();
    // A copy of the references, because the board's own list is refilled by the next Build. A
    // reference turns false when its object is destroyed.
    std::vector<engine::Ref<engine::GameObject>> first = board->boardCellList;
    Build(Row({"Geyser"}));
    EXPECT_EQ(board->boardHolder.get(), holder);
    // One Geyser plus the source and the exit that Row adds.
    ASSERT_EQ(board->boardCellList.size(), 3u);
    Step();
    for (const auto& old : first)
        EXPECT_FALSE(old);
    ASSERT_EQ(holder->childCount(), 3u);
    // The holder's children must stand in the same order as the cell list.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(holder->GetChild(i), &CellObject(i)->transform());
    EXPECT_EQ(ShapeAt(1)->ShapeType, ShapeTypeEnum::Geyser);
    ExpectBatchMatchesPieces();
}

// Indices 1 to 3 are the interior cells, as 0 is the source. A click turns a piece by 90 degrees
// within its cell, and Restart must take that back without touching the cell's own angle.
TEST_F(BoardManagerTest, RestartResetsTurnsLeavesEmptyCellsAndFiresOnce) {
    Build(Row({"Straight", "Empty", "Corner"}, {90, 0, 180}));
    game->gameRunning = true;
    Step();
    ShapeAt(1)->OnClick();
    ShapeAt(3)->OnClick();
    // Long enough for both turns to finish before they are measured.
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(YAngle(ShapeAt(1)->transform()), 90.0f);
    int restarts = 0;
    board->RestartEvent.Add(this, [&] { ++restarts; });
    // Restart has to work while the game is not running. The angles are read right after it with
    // no Step, so the reset must be immediate and not an animated turn back.
    game->gameRunning = false;
    board->Restart();
    EXPECT_EQ(restarts, 1);
    EXPECT_NEAR(YAngle(ShapeAt(1)->transform()), 0.0f, 1e-4f);
    EXPECT_NEAR(YAngle(ShapeAt(3)->transform()), 0.0f, 1e-4f);
    EXPECT_EQ(CellObject(2)->transform().childCount(), 0u);
    // The cells keep their entry's rotation; only the pieces' own turns are undone.
    EXPECT_NEAR(YAngle(CellObject(1)->transform()), 90.0f, 1e-4f);
}

// The index counts all cells of the board, with the source at 0. An empty cell, a negative index
// and one past the end all give null, so a caller can pass any number but must check the result.
TEST_F(BoardManagerTest, ColliderObjectOfACellIsThePiecesCollider) {
    Build(Row({"Straight", "Empty"}));
    EXPECT_EQ(BoardManager::CellColliderObject(1), &ShapeAt(1)->gameObject());
    EXPECT_EQ(BoardManager::CellColliderObject(2), nullptr);
    EXPECT_EQ(BoardManager::CellColliderObject(-1), nullptr);
    EXPECT_EQ(BoardManager::CellColliderObject(99), nullptr);
}

// Saving must undo the alignment shift, so that the stored positions are grid coordinates again;
// they are compared exactly, while the angles get a small tolerance.
TEST_F(BoardManagerTest, SavedAssetReproducesTheBoard) {
    const nlohmann::json source = Row({"Straight", "TeeFixed", "Corner"}, {90, 180, 270});
    Build(source);
    // Set after Build so that loading the level cannot replace it; the saved asset must carry this
    // id.
    board->levelId = {2, 10};
    const auto saved = board->SaveToLevelAsset();
    const auto original = Level(source);
    EXPECT_EQ(saved->Cols, 3);
    EXPECT_EQ(saved->Rows, 1);
    EXPECT_EQ(saved->id.ChapterNum, 2);
    EXPECT_EQ(saved->id.LevelNum, 10);
    ASSERT_EQ(saved->LevelGrid.size(), original->LevelGrid.size());
    for (std::size_t i = 0; i < saved->LevelGrid.size(); ++i) {
        EXPECT_EQ(saved->LevelGrid[i].Position, original->LevelGrid[i].Position);
        EXPECT_NEAR(saved->LevelGrid[i].Rotation.y, original->LevelGrid[i].Rotation.y, 1e-3f);
        EXPECT_EQ(saved->LevelGrid[i].ShapeType, original->LevelGrid[i].ShapeType);
        EXPECT_EQ(saved->LevelGrid[i].LinkType, original->LevelGrid[i].LinkType);
    }
    // The written file must be accepted by the same reader that loads levels. Here only the number
    // of entries is compared, since the fields were checked on the asset above.
    const auto file = testing_support::TempFolder("board") / "saved_level.json";
    std::string error;
    ASSERT_TRUE(board->SaveToLevelFile(file, error)) << error;
    std::ifstream in(file);
    const auto reread = LevelAsset::FromJson(nlohmann::json::parse(in), "saved", error);
    ASSERT_TRUE(reread) << error;
    EXPECT_EQ(reread->LevelGrid.size(), saved->LevelGrid.size());
}

// What the authoring pair makes of a board, a cleared one with its source and exit cells empty,
// builds again whole; so do interior cells marked as a source or an exit.
TEST_F(BoardManagerTest, ClearedAndInteriorSourceOrExitCellsAreBuilt) {
    // Clearing removes the pieces but keeps each cell and its link type, so the saved asset has an
    // In entry whose shape is Empty. Loading that must not be taken for a broken source.
    board->authoring = true;
    Build(Row({"Straight", "Corner", "Tee"}));
    board->ClearAllCells();
    const auto cleared = board->SaveToLevelAsset();
    ASSERT_EQ(cleared->LevelGrid.size(), 5u);
    EXPECT_EQ(cleared->LevelGrid.front().LinkType, LinkTypeEnum::In);
    EXPECT_EQ(cleared->LevelGrid.front().ShapeType, ShapeTypeEnum::Empty);

    // Entry 1 is a Straight marked as an exit and entry 2 an Empty marked as a source, so both a
    // filled and an empty interior cell with a role are tried.
    nlohmann::json interior = Row({"Straight", "Empty", "Straight"});
    interior["LevelGrid"][1]["LinkType"] = "Out";
    interior["LevelGrid"][2]["LinkType"] = "In";
    for (const auto& level : {cleared, Level(interior)}) {
        engine::LogCapture log;
        board->LoadFromLevelAsset(level);
        Step();
        EXPECT_FALSE(log.Contains("stays empty", true));
        EXPECT_EQ(board->boardCellList.size(), 5u);
        EXPECT_EQ(board->boardHolder->childCount(), 5u);
    }
    // Looks at the interior level, the last one loaded by the loop.
    EXPECT_EQ(CellObject(1)->GetComponent<AbstractCell>()->LinkType, LinkTypeEnum::Out);
}

// Runs the authoring calls in sequence on one generated board, each step using the cells left by
// the one before.
TEST_F(BoardManagerTest, AuthoringGeneratesShufflesNormalizesAndClears) {
    board->authoring = true;
    Build(Row({"Straight"}));
    // GenerateBoard takes its size from these fields, not from the level built above, and its
    // cells replace that level's.
    board->columns = 2;
    board->rows = 1;
    board->GenerateBoard();
    ASSERT_EQ(board->boardHolder->childCount(), 12u);  // (2 + 2) x (1 + 2)
    EXPECT_EQ(board->gridPosition.size(), 12u);
    // Column-major from column -1: the first three are the left border column.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(board->boardHolder->GetChild(i)->gameObject().GetComponent<BorderCell>());
    // A column holds three cells, rows -1 to 1, so the index is (column + 1) * 3 + (row + 1).
    // Child 4 is column 0, row 0 and child 7 is column 1, row 0, the only two interior cells of
    // this board.
    EXPECT_TRUE(board->boardHolder->GetChild(4)->gameObject().GetComponent<Cell>());

    auto* interior = board->boardHolder->GetChild(4)->gameObject().GetComponent<Cell>();
    interior->SetType(ShapeTypeEnum::CornerFixed, LinkTypeEnum::Regular);
    auto* turnable = board->boardHolder->GetChild(7)->gameObject().GetComponent<Cell>();
    turnable->SetType(ShapeTypeEnum::Tee, LinkTypeEnum::Regular);
    // A fixed seed makes the shuffles repeatable. One round may leave the Tee at angle 0, so it
    // only has to be turned after some round, while the fixed corner must stay at 0 after every
    // one.
    board->SeedRandom(7);
    bool turned = false;
    for (int round = 0; round < 8; ++round) {
        board->RandomizeCells();
        turned = turned || std::abs(YAngle(turnable->transform())) > 1.0f;
        EXPECT_NEAR(YAngle(interior->transform()), 0.0f, 1e-4f);
    }
    EXPECT_TRUE(turned);

    // 100 degrees lies between quarter turns and has to go to the nearest one, 90.
    turnable->transform().SetLocalEulerAngles({0.0f, 100.0f, 0.0f});
    engine::LogCapture log;
    board->NormalizeCellsRotation();
    EXPECT_NEAR(YAngle(turnable->transform()), 90.0f, 1e-3f);
    EXPECT_TRUE(log.Contains("normalized: 10"));

    // Updating a cell must not leave an additional one in the holder.
    board->UpdateCell(*turnable);
    EXPECT_EQ(board->boardHolder->childCount(), 12u);
    board->ClearAllCells();
    // The cells themselves stay; only their pieces are gone.
    for (engine::Transform* child : board->boardHolder->children())
        EXPECT_EQ(child->childCount(), 0u);
}

// Uses a content folder of its own, so that level files which cannot be read are found by the
// normal resource loading.
class MalformedLevelTest : public BoardFixture {
  protected:
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("aq_board_levels_" + std::to_string(::getpid()));

    std::optional<std::filesystem::path> ContentFolder() const override { return folder; }
    // In the first file entry 0 is valid and entry 1 names an unknown shape; the second file has
    // no LevelGrid at all. The Resources folder has to exist before Write, because an ofstream
    // does not create folders.
    void SetUp() override {
        std::filesystem::create_directories(folder / "Resources");
        Write("Level_9_0", R"({"Cols": 1, "Rows": 1, "LevelGrid": [
            {"Position": [0, 0, 0], "ShapeType": "Straight"},
            {"Position": [1, 0, 0], "ShapeType": "Bend"}]})");
        Write("Level_9_1", R"({"Cols": 1, "Rows": 1})");
        BoardFixture::SetUp();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // The temporary stream is closed at the end of the statement, so the file is complete when
    // Write returns.
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder / "Resources" / (name + ".json")) << text;
    }
};

// One bad entry rejects the whole asset, valid entries included. The log must name both the file
// and the field at fault, and loading the null result must still finish with an empty board.
TEST_F(MalformedLevelTest, UnreadableAssetsAreReportedAndYieldAnEmptyBoard) {
    struct Case {
        const char* name;
        const char* where;
    };
    for (const Case c :
         {Case{"Level_9_0", "LevelGrid[1].ShapeType"}, Case{"Level_9_1", "LevelGrid"}}) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        auto level = world.resources().Load<LevelAsset>(c.name);
        EXPECT_FALSE(level);
        EXPECT_TRUE(log.Contains(std::string(c.name) + ".json", true));
        EXPECT_TRUE(log.Contains(c.where, true));
        // Starts at -1 to tell an event that never came from one raised with no cells, which gives
        // 0.
        int built = -1;
        board->BoardLoadingFinishedEvent.Add(
            this, [&] { built = static_cast<int>(board->boardCellList.size()); });
        board->LoadFromLevelAsset(level);
        // The handler refers to variables of this loop pass, so it must be removed before they go
        // out of scope.
        board->BoardLoadingFinishedEvent.Remove(this);
        EXPECT_EQ(built, 0);
        Step();
        EXPECT_EQ(board->boardHolder->childCount(), 0u);
    }
}

// The level data itself is valid here; the fault lies in the template, whose piece has one
// connector where a source needs two. The whole board is dropped, not just that cell.
TEST_F(MalformedLevelTest, SourcePieceWithoutTwoConnectorsEmptiesTheBoard) {
    auto single = std::make_shared<engine::Template>("Single", [](engine::GameObject& root) {
        root.AddComponent<BorderShape>().ShapeType = ShapeTypeEnum::Straight;
        engine::World::Current()
            .CreateObject("A", &root.transform())
            .AddComponent<ModuleConnector>();
    });
    board->borderCellTemplate =
        std::make_shared<engine::Template>("Border", [single](engine::GameObject& root) {
            root.AddComponent<BorderCell>().CellTemplates = {single};
        });
    std::string error;
    // The name given here is the one that the log must repeat, along with index 0, the source
    // entry that Row puts first.
    auto level = LevelAsset::FromJson(Row({"Straight", "Corner"}), "Level_9_2.json", error);
    ASSERT_TRUE(level) << error;
    engine::LogCapture log;
    board->LoadFromLevelAsset(level);
    EXPECT_TRUE(log.Contains("Level_9_2.json: LevelGrid[0]", true));
    EXPECT_TRUE(log.Contains("two connectors", true));
    // The list is empty as soon as loading returns, while the holder's children are checked after
    // a Step, when destroyed objects are gone.
    EXPECT_TRUE(board->boardCellList.empty());
    Step();
    EXPECT_EQ(board->boardHolder->childCount(), 0u);
}

}  // namespace
}  // namespace aqueduct::testing
