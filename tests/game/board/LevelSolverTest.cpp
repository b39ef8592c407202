// Tests of LevelSolver: finds the fewest player turns that win a level.

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/ContentRegistry.h"
#include "content/templates/TemplateLibrary.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/board/AbstractShape.h"
#include "game/board/AssetReader.h"
#include "game/board/LevelModel.h"
#include "game/board/LevelSolver.h"
#include "game/board/PieceFrame.h"
#include "game/tutorial/HintFinder.h"
#include "game/water/ModuleConnector.h"
#include "support/ShippedLevels.h"

namespace aqueduct {
namespace {

// Checks the solver against several independent answers: counts worked out by hand, an exhaustive
// search, a simpler computation of its distances, and a recorded table of earlier searches. Entry
// makes the JSON of one cell, Level and Row turn such cells into a LevelAsset, LevelModel::Build
// makes the playable model from it, and LevelSolver searches that model. Where a solution is
// found, several tests play its turns back with model.Run, which tells whether the exit is reached
// and how many ends spill. Searches run in two forms, and the closed one also demands that no end
// spills.
nlohmann::json Entry(int x, int z, int angle, const std::string& shape,
                     const std::string& link = "Regular") {
    return {{"Position", {x, 0, z}},
            {"Rotation", {0, angle, 0}},
            {"ShapeType", shape},
            {"LinkType", link}};
}

LevelAsset Level(int cols, int rows, const std::vector<nlohmann::json>& grid,
                 const std::string& mode = "Simple") {
    // The board goes through the same reader as a level file, so it must satisfy its rules; the 20
    // steps give a LimitedSteps board an allowance above the required minimum of 1.
    nlohmann::json json = {{"Cols", cols},
                           {"Rows", rows},
                           {"LevelGrid", grid},
                           {"LevelFeatures", {{"GameMode", mode}, {"StepsNum", 20}}}};
    std::string error;
    auto asset = LevelAsset::FromJson(json, "test", error);
    EXPECT_TRUE(asset) << error;
    return *asset;
}

// A one-row board: source on the left, the given pieces, exit on the right.
LevelAsset Row(const std::vector<std::pair<std::string, int>>& pieces,
               const std::string& mode = "Simple") {
    // The source stands at x = -1 and the exit at x = n for n pieces, both turned by 90 degrees so
    // that they lie along the row. With three pieces the exit is at x = 3.
    std::vector<nlohmann::json> grid{Entry(-1, 0, 90, "Straight", "In")};
    for (std::size_t i = 0; i < pieces.size(); ++i)
        grid.push_back(Entry(static_cast<int>(i), 0, pieces[i].second, pieces[i].first));
    grid.push_back(Entry(static_cast<int>(pieces.size()), 0, 90, "Straight", "Out"));
    return Level(static_cast<int>(pieces.size()), 1, grid, mode);
}

// Gives no value when the solver finds no way, which is different from 0, the answer for a board
// that is already won.
std::optional<int> Fewest(const LevelAsset& level, bool closed) {
    const LevelModel model = LevelModel::Build(level);
    EXPECT_TRUE(model.ok()) << (model.ok() ? "" : model.problems().front());
    LevelSolver solver(model);
    const auto result = solver.Solve(closed);
    if (!result.solution)
        return std::nullopt;
    return result.solution->turns;
}

TEST(LevelSolver, FewestTurnsOfSmallBoards) {
    // The last two fields are the expected turns without and with the demand for a closed network;
    // an empty value means that the board cannot be won.
    struct Case {
        const char* name;
        LevelAsset level;
        std::optional<int> simple;
        std::optional<int> closed;
    };
    // A straight lies across the row at 0 and 180 degrees and along it at 90 and 270. In the first
    // case that makes 1 + 0 + 1 = 2 turns. The watermill at 0 needs one turn and the screw at 90
    // none, so together 1.
    const std::vector<Case> cases{
        {"straights across need one turn each",
         Row({{"Straight", 0}, {"Straight", 90}, {"Straight", 180}}), 2, 2},
        {"already laid out", Row({{"Straight", 90}, {"Straight", 270}}), 0, 0},
        {"a fixed straight across cannot be mended", Row({{"StraightFixed", 0}}), std::nullopt,
         std::nullopt},
        {"a corner cannot carry water straight on", Row({{"Corner", 0}}), std::nullopt,
         std::nullopt},
        // A tee carries the water straight on, but its stem pours: fine without limits only.
        {"a tee's stem pours", Row({{"Tee", 0}}), 1, std::nullopt},
        {"a cross always carries water and pours", Row({{"Geyser", 0}}), 0, std::nullopt},
        {"a watermill turns like a straight", Row({{"Watermill", 0}, {"Screw", 90}}), 1, 1},
        // Source at row 0, exit at row 1: the lower corner turns twice to open to -x and +z, the
        // upper one already opens to -z and +x.
        {"two corners",
         Level(1, 2,
               {Entry(-1, 0, 90, "Straight", "In"), Entry(0, 0, 0, "Corner"),
                Entry(0, 1, 0, "Corner"), Entry(1, 1, 90, "Straight", "Out")}),
         2, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Fewest(c.level, false), c.simple) << c.name;
        EXPECT_EQ(Fewest(c.level, true), c.closed) << c.name;
    }
}

TEST(LevelSolver, ModelRefusesLevelsTheGameCannotPlay) {
    struct Case {
        const char* name;
        LevelAsset level;
        const char* problem;
    };
    // The boards keep to what the level reader accepts, because Level sends them through it; it is
    // the model that has to refuse them.
    const std::vector<Case> cases{
        {"no exit", Level(1, 1, {Entry(-1, 0, 90, "Straight", "In"), Entry(0, 0, 0, "Straight")}),
         "exactly one exit"},
        {"two sources",
         Level(1, 1,
               {Entry(-1, 0, 90, "Straight", "In"), Entry(0, -1, 0, "Straight", "In"),
                Entry(0, 0, 0, "Tee"), Entry(1, 0, 90, "Straight", "Out")}),
         "exactly one source"},
        {"source along the ring",
         Level(1, 1,
               {Entry(-1, 0, 0, "Straight", "In"), Entry(0, 0, 90, "Straight"),
                Entry(1, 0, 90, "Straight", "Out")}),
         "across the ring"},
        {"a turn of 45 degrees",
         Level(1, 1,
               {Entry(-1, 0, 90, "Straight", "In"), Entry(0, 0, 45, "Straight"),
                Entry(1, 0, 90, "Straight", "Out")}),
         "quarter turns"},
        {"an exit that holds no piece",
         Level(1, 1,
               {Entry(-1, 0, 90, "Straight", "In"), Entry(0, 0, 90, "Straight"),
                Entry(1, 0, 90, "Corner", "Out")}),
         "without a piece"},
    };
    for (const auto& c : cases) {
        const LevelModel model = LevelModel::Build(c.level);
        // This has to stop the case when the model is fine, because the message below takes the
        // first problem and there would be none.
        ASSERT_FALSE(model.ok()) << c.name;
        bool named = false;
        // A board may have more than one problem, so the expected text may stand in any of them.
        for (const auto& p : model.problems())
            named = named || p.find(c.problem) != std::string::npos;
        EXPECT_TRUE(named) << c.name << ": " << model.problems().front();
    }
}

// Every orientation of every piece tried: the solver's count is the true minimum.
int BruteForce(const LevelModel& model, bool closed) {
    const auto& pieces = model.pieces();
    std::vector<int> turns(pieces.size(), 0);
    // -1 means that no winning layout has been found yet; the caller uses the same number for a
    // search without a solution.
    int best = -1;
    std::function<void(std::size_t, int)> visit = [&](std::size_t p, int cost) {
        // Costs only grow further down, so a branch that already costs as much as the best layout
        // cannot beat it.
        if (best >= 0 && cost >= best)
            return;
        if (p == pieces.size()) {
            const auto flow = model.Run(turns);
            // The open form accepts any layout that reaches the exit; the closed form also refuses
            // one that spills.
            if (flow.exitReached && (!closed || flow.spillingEnds == 0))
                best = cost;
            return;
        }
        // A piece turns one way only, a quarter at a time, so its orientation after t turns costs
        // t, and a quarter back costs 3. A fixed piece has only the way it lies.
        for (int t = 0; t < (pieces[p].turnable ? 4 : 1); ++t) {
            turns[p] = t;
            visit(p + 1, cost + t);
        }
        turns[p] = 0;
    };
    visit(0, 0);
    return best;
}

TEST(LevelSolver, MatchesAnExhaustiveSearchOnRandomBoards) {
    // The seed is fixed, so a board that fails comes up again in the next run.
    std::mt19937 random(2024);
    const std::vector<std::string> kinds{"Straight", "Corner",      "Tee",
                                         "Geyser",   "CornerFixed", "Watermill"};
    int solvable = 0;
    for (int board = 0; board < 150; ++board) {
        // The width alternates between 2 and 3, so there are at most six pieces inside and 4^6 =
        // 4096 layouts, few enough to try them all.
        const int cols = 2 + board % 2;
        const int rows = 2;
        std::vector<nlohmann::json> grid{
            Entry(-1, static_cast<int>(random() % rows), 90, "Straight", "In")};
        for (int z = 0; z < rows; ++z)
            for (int x = 0; x < cols; ++x)
                grid.push_back(Entry(x, z, 90 * static_cast<int>(random() % 4),
                                     kinds[random() % kinds.size()]));
        grid.push_back(Entry(cols, static_cast<int>(random() % rows), 90, "Straight", "Out"));
        const LevelAsset level = Level(cols, rows, grid);
        const LevelModel model = LevelModel::Build(level);
        ASSERT_TRUE(model.ok());
        for (bool closed : {false, true}) {
            LevelSolver solver(model);
            const auto result = solver.Solve(closed);
            const int expected = BruteForce(model, closed);
            // Both sides use -1 for no solution, so this also catches a solver that finds a way
            // where there is none, or misses one.
            ASSERT_EQ(result.solution ? result.solution->turns : -1, expected)
                << "board " << board << (closed ? " closed" : "");
            if (!result.solution)
                continue;
            ++solvable;
            // A correct count does not prove that the turns themselves are right, so they are
            // played back on the model.
            const auto flow = model.Run(result.solution->turnsByPiece);
            EXPECT_TRUE(flow.exitReached);
            if (closed) {
                EXPECT_EQ(flow.spillingEnds, 0);
            }
        }
    }
    // Without this the test could pass on boards that nearly all have no solution. The 150 boards
    // give 300 searches, of which more than 20 must succeed.
    EXPECT_GT(solvable, 20);
}

// The model's open ends are the templates' connectors.
TEST(LevelSolver, PieceFrameMatchesThePieceTemplates) {
    engine::World world;
    ContentRegistry::Register(world, std::nullopt);
    for (ShapeTypeEnum kind : TemplateLibrary::kInteriorKinds) {
        auto piece = world.resources().Load<engine::Template>(TemplateLibrary::PieceName(kind));
        ASSERT_TRUE(piece);
        // The open ends are a set of bits, one for each connector type: connectors of types 0 and
        // 2 give 1 | 4 = 5.
        PieceFrame::Ends ends = 0;
        for (const ModuleConnector* c : piece->Get<AbstractShape>()->GetExits())
            ends |= static_cast<PieceFrame::Ends>(1u << static_cast<int>(c->type));
        // The sets must be equal, so a connector too many in the template fails just as a missing
        // one does.
        EXPECT_EQ(ends, PieceFrame::OpenSlots(kind))
            << engine::EnumNames<ShapeTypeEnum>::Name(kind);
    }
    for (const char* border : {TemplateLibrary::kSourceName, TemplateLibrary::kExitName}) {
        auto piece = world.resources().Load<engine::Template>(border);
        ASSERT_TRUE(piece);
        PieceFrame::Ends ends = 0;
        for (const ModuleConnector* c : piece->Get<AbstractShape>()->GetExits())
            ends |= static_cast<PieceFrame::Ends>(1u << static_cast<int>(c->type));
        // The source and the exit are both held to the slots of a straight border piece, the shape
        // that the boards in these tests give them.
        EXPECT_EQ(ends, PieceFrame::BorderSlots(ShapeTypeEnum::Straight)) << border;
    }
}

// The solver's lower bound as it was first written: every state relaxed over and over until
// nothing improves. The bucket search must find the same cheapest ways.
std::vector<int> SweptDistances(const LevelModel& model) {
    const auto& pieces = model.pieces();
    // For each piece, its different sets of open ends with the fewest turns that reach them. Turns
    // are tried in rising order and a set already listed is skipped, so the cheapest stays: a
    // straight keeps 0 and 1, since two turns give the same ends again.
    std::vector<std::vector<std::pair<PieceFrame::Ends, int>>> options(pieces.size());
    for (std::size_t p = 0; p < pieces.size(); ++p)
        for (int turns = 0; turns < (pieces[p].turnable ? 4 : 1); ++turns) {
            const PieceFrame::Ends ends = pieces[p].EndsAfter(turns);
            if (std::none_of(options[p].begin(), options[p].end(),
                             [&](const auto& o) { return o.first == ends; }))
                options[p].emplace_back(ends, turns);
        }
    const int far = LevelSolver::kUnreachable;
    // There are four states for each piece, one for each side the water can enter by. State p * 4
    // + entry holds the fewest turns from there to the exit, and all start as unreachable.
    std::vector<int> distance(pieces.size() * 4, far);
    // Values only fall and cannot go below 0, so a pass without any change comes in the end. One
    // pass is not enough, because a piece may be handled before the neighbour it depends on has
    // its value.
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            // The source is never entered from another piece, so its states stay unreachable.
            if (static_cast<int>(p) == model.source())
                continue;
            for (int entry = 0; entry < 4; ++entry) {
                // A reference into the table, so a better value is already seen by the states
                // handled later in the same pass.
                int& best = distance[p * 4 + static_cast<std::size_t>(entry)];
                int next = best;
                for (const auto& [ends, turns] : options[p]) {
                    if (!PieceFrame::Has(ends, entry))
                        continue;
                    // At the exit the way ends once the piece is also open towards the final
                    // direction, so only its own turns count.
                    if (static_cast<int>(p) == model.exit() &&
                        PieceFrame::Has(ends, model.finalDirection()))
                        next = std::min(next, turns);
                    for (int out = 0; out < 4; ++out) {
                        // Water does not leave by the side it came in. A closed side and the entry
                        // side both give -1, which the test below treats like a side that faces no
                        // piece.
                        const int q = out == entry || !PieceFrame::Has(ends, out)
                                          ? -1
                                          : model.Facing(static_cast<int>(p), out);
                        // Water that leaves through one side enters the neighbour by the opposite
                        // one, so the cost is this piece's turns plus the neighbour's distance
                        // from that side.
                        if (q >= 0)
                            next = std::min(
                                next,
                                turns +
                                    distance[static_cast<std::size_t>(q) * 4 +
                                             static_cast<std::size_t>(PieceFrame::Opposite(out))]);
                    }
                }
                changed = changed || next < best;
                best = next;
            }
        }
    }
    return distance;
}

void ExpectSweptDistances(const LevelModel& model, const std::string& name) {
    // The distances can be read as soon as the solver is constructed; no search has to be started
    // first.
    const LevelSolver solver(model);
    const std::vector<int> swept = SweptDistances(model);
    // The state number holds both parts: state 13 is piece 13 / 4 = 3 with entry 13 % 4 = 1.
    for (std::size_t state = 0; state < swept.size(); ++state)
        ASSERT_EQ(solver.Distance(static_cast<int>(state / 4), static_cast<int>(state % 4)),
                  std::min(swept[state], LevelSolver::kUnreachable))
            << name << ": piece " << state / 4 << ", entry " << state % 4;
}

using testing_support::ShippedLevels;

TEST(LevelSolver, BucketSearchFindsTheSweptDistancesOnShippedAndRandomBoards) {
    for (const auto& [name, level] : ShippedLevels())
        ExpectSweptDistances(LevelModel::Build(*level), name);
    std::mt19937 random(77);
    // Unlike the exhaustive test, this one includes empty cells and more fixed kinds, which cut
    // ways off and so put unreachable states into the comparison.
    const std::vector<std::string> kinds{"Straight", "Corner",        "Tee",   "Geyser",
                                         "TeeFixed", "StraightFixed", "Screw", "Empty"};
    for (int board = 0; board < 60; ++board) {
        // Widths run from 2 to 12 and heights from 1 to 7. As 11 and 7 share no factor, the 60
        // boards all have different sizes, from 2 x 1 for the first.
        const int cols = 2 + board % 11, rows = 1 + board % 7;
        auto ring = [&](int side) {
            return static_cast<int>(random() % static_cast<unsigned>(side));
        };
        std::vector<nlohmann::json> grid{Entry(-1, ring(rows), 90, "Straight", "In")};
        for (int z = 0; z < rows; ++z)
            for (int x = 0; x < cols; ++x)
                grid.push_back(Entry(x, z, 90 * static_cast<int>(random() % 4),
                                     kinds[random() % kinds.size()]));
        grid.push_back(Entry(cols, ring(rows), 90, "Straight", "Out"));
        const LevelModel model = LevelModel::Build(Level(cols, rows, grid));
        ASSERT_TRUE(model.ok()) << "board " << board;
        ExpectSweptDistances(model, "board " + std::to_string(board));
    }
}

TEST(LevelSolver, EveryShippedLevelsSolutionWinsOnTheModel) {
    int levels = 0;
    for (const auto& [name, level] : ShippedLevels()) {
        const LevelModel model = LevelModel::Build(*level);
        ASSERT_TRUE(model.ok()) << name << ": " << model.problems().front();
        // The level's game mode decides which form of the search counts, so each level is solved
        // under the rule it is played by.
        const bool closed = LevelSolver::NeedsClosedNetwork(level->Features.GameMode);
        LevelSolver solver(model);
        const auto result = solver.Solve(closed);
        ASSERT_TRUE(result.solution) << name;
        const auto flow = model.Run(result.solution->turnsByPiece);
        EXPECT_TRUE(flow.exitReached) << name;
        if (closed) {
            EXPECT_EQ(flow.spillingEnds, 0) << name;
        }
        // An empty list of turns leaves the pieces as they are laid out. A shipped level must not
        // be won in that state, by the same rule as its solution.
        EXPECT_FALSE(model.Run({}).exitReached && (!closed || model.Run({}).spillingEnds == 0))
            << name << " is won before any turn";
        ++levels;
    }
    // Guards against a list of levels that comes back empty or cut short, for which the loop would
    // prove little.
    EXPECT_GE(levels, 60);
}

// One search as the recorded table writes it: the fewest turns (or none), the nodes, the taps.
std::string SearchLine(const LevelModel& model, bool closed) {
    LevelSolver solver(model);
    const auto result = solver.Solve(closed);
    std::ostringstream line;
    if (!result.solution) {
        // Giving up and finding that there is no way are recorded as different results, because
        // only the second is a proof.
        line << (result.gaveUp ? "gave-up" : "none") << ' ' << result.nodes;
        return line.str();
    }
    line << result.solution->turns << ' ' << result.nodes << ' ';
    // Taps are written as cell, x and turns, with commas between them: 3 turns found in 42 nodes,
    // one on cell 2 and two on cell 5, read "3 42 2x1,5x2".
    for (std::size_t i = 0; i < result.solution->taps.size(); ++i)
        line << (i ? "," : "") << result.solution->taps[i].cell << 'x'
             << result.solution->taps[i].turns;
    // A board already won has no taps, and the dash keeps the third field from being empty.
    if (result.solution->taps.empty())
        line << '-';
    return line.str();
}

// The board as shipped, or with every third turnable piece turned a quarter (a player midway).
LevelModel BoardOf(const LevelAsset& level, bool midway) {
    // The turns are counted by grid entry, not by model piece, which is the form in which
    // AsItStands is given them.
    std::vector<int> turns(level.LevelGrid.size(), 0);
    int turnable = 0;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        const LevelGridEntry& entry = level.LevelGrid[i];
        // The order of the conditions matters: the counter goes up only when all those before it
        // hold, so it counts turnable pieces inside the board and picks the third, sixth, ninth
        // and so on.
        if (midway && entry.LinkType == LinkTypeEnum::Regular &&
            PieceFrame::Turnable(entry.ShapeType) && ++turnable % 3 == 0)
            turns[i] = 1;
    }
    return LevelModel::Build(HintFinder::AsItStands(level, turns));
}

// The table was recorded from the solver before its search was rewritten: the same search must
// visit the same nodes and find the same taps.
TEST(LevelSolver, SearchesEveryShippedLevelAsTheRecordedSolverDid) {
    std::ifstream table(std::filesystem::path(AQ_SOURCE_DIR) /
                        "tests/game/board/shipped-solutions.txt");
    ASSERT_TRUE(table);
    std::map<std::string, std::shared_ptr<LevelAsset>> levels;
    // The table names levels without the ending, so its five characters are cut off to make the
    // keys match.
    for (auto& [name, level] : ShippedLevels())
        levels[name.substr(0, name.size() - 5)] = level;  // without ".json"
    std::size_t searches = 0;
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        std::string name, board, search, expected;
        // The first three words choose the search, and the rest of the line is the expected
        // result. The space before it is skipped, because the comparison is exact.
        fields >> name >> board >> search;
        std::getline(fields >> std::ws, expected);
        ASSERT_TRUE(levels.count(name)) << line;
        const LevelModel model = BoardOf(*levels[name], board == "midway");
        // The node count is part of the text, so a change in the order or pruning of the search
        // fails here even when the number of turns stays the same.
        EXPECT_EQ(SearchLine(model, search == "closed"), expected)
            << name << ' ' << board << ' ' << search;
        ++searches;
    }
    // Each level has four searches, as shipped and midway, each open and closed. The count shows
    // when a level has been added without its lines in the table.
    EXPECT_EQ(searches, levels.size() * 4);
}

// The search stopped after any number of nodes and taken up again finds what one whole search
// finds, never searching more nodes in a slice than it was given; a turn limit below the fewest
// turns proves there is no way within it.
TEST(LevelSolver, SlicedSearchFindsWhatOneSearchFinds) {
    int levels = 0;
    for (const auto& [name, level] : ShippedLevels()) {
        if (++levels % 5 != 0)
            continue;  // a fifth of them: the slices of one node make this slow
        const LevelModel model = BoardOf(*level, true);
        for (bool closed : {false, true}) {
            // The result is kept as a copy, because this solver is a temporary that is gone after
            // the statement.
            const auto whole = LevelSolver(model).Solve(closed);
            // A slice of 1 stops the search at every node it has, 7 stops it at uneven places, and
            // 1000 lets a small search finish in one go.
            for (std::uint64_t slice : {1ull, 7ull, 1000ull}) {
                LevelSolver solver(model);
                solver.Start(closed);
                // The solver's node count runs on through all slices, so the nodes of one slice
                // are the difference from the count before it.
                std::uint64_t before = 0;
                int slices = 0;
                for (bool done = false; !done; ++slices) {
                    done = solver.Continue(slice);
                    // A slice that stops short of the end has searched exactly its nodes.
                    if (done) {
                        ASSERT_LE(solver.nodes() - before, slice) << name;
                    } else {
                        ASSERT_EQ(solver.nodes() - before, slice) << name;
                    }
                    before = solver.nodes();
                }
                const auto& sliced = solver.result();
                EXPECT_EQ(sliced.nodes, whole.nodes) << name << " slice " << slice;
                ASSERT_EQ(sliced.solution.has_value(), whole.solution.has_value()) << name;
                if (whole.solution) {
                    EXPECT_EQ(sliced.solution->turnsByPiece, whole.solution->turnsByPiece) << name;
                }
                // The division rounds down: 20 nodes in slices of 7 must take at least 2 calls,
                // and really take 3. This shows that the search was indeed interrupted.
                EXPECT_GE(slices, static_cast<int>(whole.nodes / slice)) << name;
            }
            // A board that is won at once has no smaller limit to try, since one less than 0 turns
            // makes no sense.
            if (!whole.solution || whole.solution->turns == 0)
                continue;
            LevelSolver limited(model);
            limited.Start(closed, whole.solution->turns - 1);
            // The limit can only cut branches off, so the limited search must be done within the
            // nodes of the whole one; the extra node leaves room for it to notice the end.
            ASSERT_TRUE(limited.Continue(whole.nodes + 1)) << name;
            EXPECT_FALSE(limited.result().solution) << name;
            // Having no solution counts as a proof only if the search was not given up.
            EXPECT_FALSE(limited.result().gaveUp) << name;
            LevelSolver enough(model);
            // The limit itself is allowed: with a best way of 5 turns, a limit of 5 must find it
            // and 4 must not.
            enough.Start(closed, whole.solution->turns);
            enough.Continue(whole.nodes + 1);
            ASSERT_TRUE(enough.result().solution) << name;
            EXPECT_EQ(enough.result().solution->turns, whole.solution->turns) << name;
        }
    }
}

}  // namespace
}  // namespace aqueduct
