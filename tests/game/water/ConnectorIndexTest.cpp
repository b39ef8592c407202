// The grid-backed neighbour lookup and path search against the plain list scans, on random
// boards: same neighbour, same path, same order.
#include <random>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/board/BoardManager.h"
#include "game/board/BorderShape.h"
#include "game/water/ConnectionManager.h"
#include "game/water/ConnectorGrid.h"
#include "game/water/ModuleConnector.h"

namespace aqueduct {
namespace {

// Checks on random data that looking connectors up by grid cell gives exactly the answers of a
// plain scan. The first test works out each expected index with its own loop and compares it with
// ConnectorGrid::FindFirst. The second builds one RandomBoard per seed and asks the same
// ConnectionManager for each path twice, with its spatial index off and on. The generators have
// fixed seeds, so with the same standard library a failing round or board comes back on the next
// run.
TEST(ConnectorGrid, FindsTheLowestCoincidingIndexLikeAScan) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-3.0f, 3.0f);
    std::uniform_real_distribution<float> jitter(-0.4f, 0.4f);
    for (int round = 0; round < 50; ++round) {
        std::vector<glm::vec3> points;
        std::vector<char> present;
        for (int i = 0; i < 200; ++i) {
            // Points often sit near an earlier one, close to the joining distance.
            glm::vec3 p{coordinate(random), coordinate(random), coordinate(random)};
            // Each odd-numbered point copies an earlier one, shifted by at most 0.4 in x and z and
            // raised by 1, so the pair differs in height as well.
            if (!points.empty() && i % 2)
                p = points[random() % points.size()] + glm::vec3(jitter(random), 1, jitter(random));
            points.push_back(p);
            present.push_back(random() % 10 != 0);
        }
        // Two extremes join the set: a coordinate far beyond the range of a 32-bit integer, and a
        // NaN, for which every ordered comparison is false. Both are marked present and both are
        // also used as queries.
        points.push_back({1e12f, 0, 1e12f});
        present.push_back(1);
        points.push_back({NAN, 0, 0});
        present.push_back(1);
        ConnectorGrid grid;
        grid.Build(points, present);
        for (std::size_t q = 0; q < points.size(); ++q) {
            std::size_t expected = ConnectorGrid::npos;
            // The scan stops at its first hit, which makes the expected answer the lowest index;
            // npos stays when nothing coincides.
            for (std::size_t i = 0; i < points.size() && expected == ConnectorGrid::npos; ++i)
                if (i != q && present[i] && ConnectorGrid::Coincide(points[q], points[i]))
                    expected = i;
            EXPECT_EQ(grid.FindFirst(points[q], [q](std::size_t i) { return i != q; }), expected);
        }
    }
}

// A random board of pieces with two to four ends on a grid, turned at random, some moved
// slightly off their cell, some lying on the same spot, some turning.
struct RandomBoard {
    explicit RandomBoard(unsigned seed) {
        std::mt19937 random(seed);
        board = &world.CreateObject("BoardManager").AddComponent<BoardManager>();
        auto& holder = world.CreateObject("Board");
        holder.transform().localPosition = {0.3f, 0, -1.7f};
        holder.transform().SetLocalEulerAngles({0, 90, 0});
        std::uniform_real_distribution<float> offset(-0.2f, 0.2f);
        const int size = 8;
        for (int x = 0; x < size; ++x) {
            for (int z = 0; z < size; ++z) {
                auto& cell = world.CreateObject("Cell", &holder.transform());
                cell.transform().localPosition = {x, 0, z};
                if (random() % 6 == 0)
                    cell.transform().localPosition += glm::vec3(offset(random), 0, offset(random));
                auto& piece = world.CreateObject("Piece", &cell.transform());
                piece.AddComponent<BorderShape>();
                piece.transform().SetLocalEulerAngles({0, 90.0f * (random() % 4), 0});
                const bool turning = random() % 8 == 0;
                for (int slot = 0; slot < 4; ++slot) {
                    if (random() % 3 == 0)
                        continue;
                    auto& end = world.CreateObject("Connector", &piece.transform());
                    const float a = glm::radians(90.0f * slot);
                    // Half a unit from the centre puts an end on the edge shared by two cells:
                    // slot 1 of cell (0, 0) and slot 3 of cell (1, 0) both land at x = 0.5 when
                    // neither piece is turned or moved.
                    end.transform().localPosition = {0.5f * std::sin(a), 0, 0.5f * std::cos(a)};
                    end.AddComponent<ModuleConnector>().InRotating = turning;
                }
                board->boardCellList.emplace_back(&cell);
            }
        }
        manager = &world.CreateObject("ConnectionManager").AddComponent<ConnectionManager>();
        // One frame runs before a test reads manager->modules, which this constructor doesn't fill
        // itself.
        world.Step(1.0f / 60.0f);
    }

    // The result keeps the order of the path, so comparing two results compares order as well as
    // membership. path is emptied first so that it holds this search alone, and the chosen mode
    // stays set afterwards.
    std::vector<ModuleConnector*> PathFrom(ModuleConnector* start, bool indexed) {
        manager->UseSpatialIndex(indexed);
        manager->path.clear();
        manager->FindPathFrom(start);
        std::vector<ModuleConnector*> result;
        for (const auto& c : manager->path)
            result.push_back(c.get());
        return result;
    }

    engine::World world;
    BoardManager* board = nullptr;
    ConnectionManager* manager = nullptr;
};

TEST(ConnectorIndex, IndexedPathEqualsTheScannedPathOnRandomBoards) {
    std::size_t longest = 0;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        RandomBoard b(seed);
        ASSERT_FALSE(b.manager->modules.empty());
        for (std::size_t i = 0; i < b.manager->modules.size(); i += 7) {
            ModuleConnector* start = b.manager->modules[i].get();
            const auto scanned = b.PathFrom(start, false);
            EXPECT_EQ(b.PathFrom(start, true), scanned) << "seed " << seed << " start " << i;
            longest = std::max(longest, scanned.size());
        }
        // A piece turned since the collection is seen where it now stands.
        b.board->boardCellList[3]->transform().GetChild(0)->SetLocalEulerAngles({0, 45, 0});
        // The angle was set, not added: an end in slot 0 now stands at about (0.35, 0.35) from the
        // piece's centre instead of (0, 0.5). No frame runs in between, so both searches have to
        // work from the current transforms.
        ModuleConnector* start = b.manager->modules[0].get();
        EXPECT_EQ(b.PathFrom(start, true), b.PathFrom(start, false)) << "seed " << seed;
    }
    EXPECT_GT(longest, 20u);  // the boards do make long paths
}

}  // namespace
}  // namespace aqueduct
