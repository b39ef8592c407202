// The connection graph on hand-built pieces: plain objects with connectors at chosen places.
#include <algorithm>
#include <cmath>
#include <map>
#include <random>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/BoardManager.h"
#include "game/board/BorderShape.h"
#include "game/water/ConnectionManager.h"
#include "game/water/ModuleConnector.h"

namespace aqueduct {
namespace {

// Pieces as plain objects: a cell, a piece below it and one object per connector.
class HandBuiltBoard {
  public:
    // Builds small boards from pieces with connectors at exact positions and checks how
    // ConnectionManager joins, groups and searches them. A test adds its pieces first, then calls
    // Collect, which creates the manager and runs one frame, and then asks for paths or queries
    // the manager directly. Connectors belong together when they are on one piece, and join across
    // pieces when they lie close enough on the floor. The world owns all the objects, so the
    // returned pointers are good only while the board lives.
    HandBuiltBoard() { board = &world.CreateObject("BoardManager").AddComponent<BoardManager>(); }

    // A piece at (x, z) with connectors at the given offsets (x, y, z) from it.
    std::vector<ModuleConnector*> AddPiece(glm::vec2 at, const std::vector<glm::vec3>& ends,
                                           ShapeTypeEnum kind = ShapeTypeEnum::Straight) {
        // The second coordinate of `at` becomes z, and y stays 0. A connector's place in the world
        // is the cell's position plus its own offset.
        auto& cell = world.CreateObject("Cell");
        cell.transform().localPosition = {at.x, 0.0f, at.y};
        auto& piece = world.CreateObject("Piece", &cell.transform());
        piece.AddComponent<BorderShape>().ShapeType = kind;
        std::vector<ModuleConnector*> connectors;
        for (const glm::vec3& end : ends) {
            auto& object = world.CreateObject("Connector", &piece.transform());
            object.transform().localPosition = end;
            connectors.push_back(&object.AddComponent<ModuleConnector>());
        }
        // Cells are listed in the order they are added, and the collection test expects its groups
        // in that order.
        board->boardCellList.emplace_back(&cell);
        return connectors;
    }

    // A straight along x: ends at x - 0.5 and x + 0.5, listed west first unless `eastFirst`.
    std::vector<ModuleConnector*> AddStraight(float x, bool eastFirst = false) {
        // Straights one unit apart meet exactly: the one at 0 ends at x = 0.5, where the one at 1
        // begins.
        std::vector<glm::vec3> ends{{-0.5f, 0, 0}, {0.5f, 0, 0}};
        if (eastFirst)
            std::swap(ends[0], ends[1]);
        return AddPiece({x, 0.0f}, ends);
    }

    // Call this after all pieces are added and before PathFrom, which uses `manager` without
    // checking it. The frame gives the new manager its chance to collect the connectors.
    ConnectionManager& Collect() {
        manager = &world.CreateObject("ConnectionManager").AddComponent<ConnectionManager>();
        world.Step(1.0f / 60.0f);
        return *manager;
    }

    // The path the search builds from `start`, with the grid and with the plain scans; both
    // must agree.
    std::vector<ModuleConnector*> PathFrom(ModuleConnector* start) {
        std::vector<ModuleConnector*> result[2];
        // Round 0 uses the grid and round 1 the plain scan. The path is a member that outlasts a
        // search, so it is emptied before each one.
        for (int scan = 0; scan < 2; ++scan) {
            manager->UseSpatialIndex(scan == 0);
            manager->path.clear();
            manager->FindPathFrom(start);
            for (const auto& c : manager->path)
                result[scan].push_back(c.get());
        }
        EXPECT_EQ(result[0], result[1]) << "the indexed search differs from the scan";
        return result[0];
    }

    // `board` and `manager` point to components inside this world and are not owned here.
    engine::World world;
    BoardManager* board = nullptr;
    ConnectionManager* manager = nullptr;
};

// The limit is 0.1 on the squared distance: 0.3 gives 0.09 and joins, 0.32 gives 0.1024 and
// doesn't, and the square root of 0.1 lies on the limit and doesn't either. Height is left out, so
// a gap of 7 in y still joins. The second check moves the same offset from x to z.
TEST(ConnectionGraph, JoiningDistanceIsStrictOnTheSquaredFloorDistance) {
    struct Case {
        float dx;
        float dy;
        bool joined;
    };
    const Case cases[] = {{0.3f, 0.0f, true}, {0.32f, 0.0f, false}, {std::sqrt(0.1f), 0.0f, false},
                          {0.3f, 7.0f, true}, {0.0f, -3.0f, true},  {0.0f, 0.0f, true}};
    for (const Case& k : cases) {
        HandBuiltBoard b;
        auto a = b.AddPiece({0, 0}, {{0, 0, 0}});
        auto c = b.AddPiece({0, 0}, {{k.dx, k.dy, 0}});
        EXPECT_EQ(ConnectionManager::CompareTwoConnectors(a[0], c[0]), k.joined) << k.dx;
        // Along z the same.
        c[0]->transform().localPosition = {0, k.dy, k.dx};
        EXPECT_EQ(ConnectionManager::CompareTwoConnectors(a[0], c[0]), k.joined) << k.dx;
    }
}

// A connector is at distance 0 from itself, so distance alone would join it; identity has to be
// ruled out separately. In the list it comes first, so the search must pass over it to find the
// other one.
TEST(ConnectionGraph, AConnectorNeverMatchesItself) {
    HandBuiltBoard b;
    auto a = b.AddPiece({0, 0}, {{0, 0, 0}});
    auto c = b.AddPiece({0, 0}, {{0.1f, 0, 0}});
    EXPECT_FALSE(ConnectionManager::CompareTwoConnectors(a[0], a[0]));
    ConnectionManager::ConnectorList list{a[0], c[0]};
    EXPECT_EQ(ConnectionManager::FindTheSameConnector(a[0], list), c[0]);
    EXPECT_EQ(ConnectionManager::FindTheSameConnector(a[0], {a[0]}), nullptr);
}

// The pieces have 2, 1 and 2 ends, which makes five modules but only two groups. The single end
// stays among the modules without a group, and the last straight takes index 1, with no gap left
// for it.
TEST(ConnectionGraph, CollectionGroupsTheEndsOfEachPieceAndDropsSingleEnds) {
    HandBuiltBoard b;
    auto s = b.AddStraight(0);
    auto lone = b.AddPiece({1, 0}, {{-0.5f, 0, 0}});
    auto t = b.AddStraight(2);
    ConnectionManager& m = b.Collect();
    ASSERT_EQ(m.modules.size(), 5u);
    ASSERT_EQ(m.groupsList.size(), 2u);
    EXPECT_EQ(m.groupsList[0][0].get(), s[0]);
    EXPECT_EQ(m.groupsList[1][1].get(), t[1]);
    EXPECT_EQ(m.FindGroupWith(lone[0]), nullptr);
    EXPECT_EQ(m.FindGroupWith(t[0]), &m.groupsList[1]);
}

// The search takes a piece's ends in their listed order and follows each one's neighbour to the
// end before it takes the next. With the middle piece listed east first, it enters at a1, runs on
// through b0 and b1, and only then comes back for a0. Listed west first, a0 leads back to s1,
// which is already on the path, so a1 and the b piece follow.
TEST(ConnectionGraph, PathFollowsTheDepthFirstOrder) {
    struct Case {
        bool aEastFirst;
        std::vector<std::string> order;
    };
    const Case cases[] = {{false, {"s0", "s1", "a0", "a1", "b0", "b1"}},
                          {true, {"s0", "s1", "a1", "b0", "b1", "a0"}}};
    for (const Case& k : cases) {
        HandBuiltBoard b;
        auto s = b.AddStraight(0);
        auto a = b.AddStraight(1, k.aEastFirst);
        auto bb = b.AddStraight(2);
        std::map<ModuleConnector*, std::string> names{
            {s[0], "s0"}, {s[1], "s1"}, {bb[0], "b0"}, {bb[1], "b1"}};
        // Names go by place and not by list index: a0 is the west end and a1 the east end in both
        // cases, so the swap shows up only in the order.
        names[k.aEastFirst ? a[1] : a[0]] = "a0";
        names[k.aEastFirst ? a[0] : a[1]] = "a1";
        b.Collect();
        std::vector<std::string> order;
        for (ModuleConnector* c : b.PathFrom(s[0]))
            order.push_back(names[c]);
        EXPECT_EQ(order, k.order);
    }
}

// Four pieces with two ends each make 8 connectors. Going round the ring leads back to the
// starting piece, and the count of 1 for each connector shows that it isn't entered again.
TEST(ConnectionGraph, ALoopIsSearchedOnce) {
    HandBuiltBoard b;
    // Four corners in a ring, each joined to the next.
    b.AddPiece({0, 0}, {{0.5f, 0, 0}, {0, 0, 0.5f}});
    b.AddPiece({1, 0}, {{-0.5f, 0, 0}, {0, 0, 0.5f}});
    b.AddPiece({1, 1}, {{0, 0, -0.5f}, {-0.5f, 0, 0}});
    auto last = b.AddPiece({0, 1}, {{0.5f, 0, 0}, {0, 0, -0.5f}});
    ConnectionManager& m = b.Collect();
    const auto path = b.PathFrom(last[0]);
    EXPECT_EQ(path.size(), 8u);
    for (const auto& c : m.modules)
        EXPECT_EQ(std::count(path.begin(), path.end(), c.get()), 1);
}

// The flag is set on both ends after collecting, so the search has to read it when it runs. The
// turning piece still touches s[1], yet the path stops there.
TEST(ConnectionGraph, ATurningNeighbourIsNotEntered) {
    HandBuiltBoard b;
    auto s = b.AddStraight(0);
    auto a = b.AddStraight(1);
    auto c = b.AddStraight(2);
    b.Collect();
    for (ModuleConnector* end : a)
        end->InRotating = true;
    EXPECT_EQ(b.PathFrom(s[0]), (std::vector<ModuleConnector*>{s[0], s[1]}));
    // A search starting on the turning piece enters it.
    EXPECT_EQ(b.PathFrom(a[0]), (std::vector<ModuleConnector*>{a[0], a[1], c[0], c[1]}));
}

// A single end belongs to no group, so the search can't enter its piece from a neighbour, and
// starting on it gives an empty path, as starting from null does.
TEST(ConnectionGraph, APieceWithASingleConnectorEndsTheSearch) {
    HandBuiltBoard b;
    auto s = b.AddStraight(0);
    auto lone = b.AddPiece({1, 0}, {{-0.5f, 0, 0}});
    b.Collect();
    EXPECT_EQ(b.PathFrom(s[0]), (std::vector<ModuleConnector*>{s[0], s[1]}));
    EXPECT_TRUE(b.PathFrom(lone[0]).empty());
    EXPECT_TRUE(b.PathFrom(nullptr).empty());
}

// All three cases have the same three ends and differ only in kind, so the flag can't come from
// the number of connectors.
TEST(ConnectionGraph, TeeFlagComesFromTurnableTeesOnly) {
    const std::pair<ShapeTypeEnum, bool> cases[] = {{ShapeTypeEnum::TeeFixed, false},
                                                    {ShapeTypeEnum::Corner, false},
                                                    {ShapeTypeEnum::Tee, true}};
    for (auto [kind, flag] : cases) {
        HandBuiltBoard b;
        b.AddStraight(0);
        b.AddPiece({1, 0}, {{-0.5f, 0, 0}, {0, 0, 0.5f}, {0.5f, 0, 0}}, kind);
        EXPECT_EQ(b.Collect().HasTeeSluvet(), flag);
    }
}

TEST(ConnectionGraph, QueriesOnThePath) {
    HandBuiltBoard b;
    auto s = b.AddStraight(0);
    auto a = b.AddStraight(1);
    auto e = b.AddStraight(2);
    e[1]->IsFinal = true;
    ConnectionManager& m = b.Collect();
    // -1 means that no connector on the path meets this one, which keeps it apart from a real
    // level of 0.
    EXPECT_EQ(m.GetYAtSameConnector(a[0]), -1.0f);  // nothing on the path yet
    m.path = {s[0], s[1]};
    EXPECT_EQ(m.GetYAtSameConnector(a[0]), 0.0f);  // on the path, no surface: level 0
    EXPECT_FALSE(m.FindFinalModule());
    // The exit is added without the piece between, since this query only looks for a final
    // connector on the path and not for an unbroken route.
    m.path.push_back(e[1]);
    EXPECT_TRUE(m.FindFinalModule());
    EXPECT_FALSE(m.CheckForWaterInConnectedSluvet(a[1]));
    // The water is on the other end of the same piece, and asking about a[1] must still find it.
    a[0]->WaterState = WaterStateEnum::WaterTurnOn;
    EXPECT_TRUE(m.CheckForWaterInConnectedSluvet(a[1]));
    EXPECT_FALSE(m.CheckForWaterInConnectedSluvet(nullptr));
}

// Without the exit the search must come to an end in the ring and report false. With it, the extra
// piece meets the ring's third end at x = -0.5, and its far end is the final one, so the search
// has to leave the ring and cross that piece to find it.
TEST(ConnectionGraph, FinalModuleSearchEndsInALoop) {
    for (bool withExit : {false, true}) {
        HandBuiltBoard b;
        auto first = b.AddPiece({0, 0}, {{0.5f, 0, 0}, {0, 0, 0.5f}});
        b.AddPiece({1, 0}, {{-0.5f, 0, 0}, {0, 0, 0.5f}});
        b.AddPiece({1, 1}, {{0, 0, -0.5f}, {-0.5f, 0, 0}});
        // The last piece of the ring has a third end towards the west.
        b.AddPiece({0, 1}, {{0.5f, 0, 0}, {0, 0, -0.5f}, {-0.5f, 0, 0}});
        if (withExit)
            b.AddPiece({-1, 1}, {{0.5f, 0, 0}, {-0.5f, 0, 0}})[1]->IsFinal = true;
        ConnectionManager& m = b.Collect();
        m.FindFinalModuleFrom(first[0]);
        EXPECT_EQ(m.IsFinalModuleBeforeLoseFound, withExit);
    }
}

}  // namespace
}  // namespace aqueduct
