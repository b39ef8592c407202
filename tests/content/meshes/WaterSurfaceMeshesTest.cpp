// Tests of the water surface meshes against the fill animation's vertex tables.

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/meshes/ConnectorSlots.h"
#include "content/meshes/PieceDimensions.h"
#include "content/meshes/WaterSurfaceMeshes.h"
#include "support/MeshChecks.h"

using namespace content::meshes;

namespace {

using Table = std::vector<std::vector<int>>;

// The water animation's tables, as the animation code will hold them.
struct SurfaceTables {
    WaterSurfaceKind kind;
    // Vertex indices in all the tables below run from 0 to one less than this.
    std::size_t vertexCount;
    std::array<std::vector<int>, 4> perSlot;  // empty where the piece has no connector
    std::map<int, Table> singleEntry;         // entry slot -> fill table
    // Each table is a list of bands in filling order, and each band lists the vertices that belong
    // to the same step.
    std::vector<Table> otherFills;            // multi-entry fill tables
};

// GoogleTest calls this to name the parameter in its messages; otherwise it would print the
// struct's raw bytes.
void PrintTo(const SurfaceTables& tables, std::ostream* os) {
    *os << WaterSurfaceKindName(tables.kind);
}

Table LongFrom0() {
    Table bands;
    // Band i holds the pair 2i and 2i + 1, which gives vertices 0 to 49 from one end to the other.
    for (int i = 0; i < 25; ++i)
        bands.push_back({2 * i, 2 * i + 1});
    // Every fourth band from 4 to 20 gets two of the remaining vertices 50 to 59. The assignment
    // replaces the whole band, so its own pair has to be repeated: 8 and 9 for band 4.
    bands[4] = {8, 9, 50, 51};
    bands[8] = {16, 17, 53, 52};
    bands[12] = {24, 25, 54, 55};
    bands[16] = {32, 33, 56, 57};
    bands[20] = {40, 41, 58, 59};
    return bands;
}

// Works on its own copy and turns round only the order of the bands, not the order inside them.
// The long run then starts with {48, 49}, the pair at slot 2.
Table Reversed(Table bands) {
    std::reverse(bands.begin(), bands.end());
    return bands;
}

// Taking Straight as the example: 10 vertices, with pairs at slots 0 and 2. Entry from slot 0
// fills pair by pair up to {8, 9}, and entry from slot 2 does the same backwards. In the other
// fills, water from both ends meets at {4, 5}, or all vertices rise in a single band. The tests
// don't depend on the order inside a band.
std::vector<SurfaceTables> AllTables() {
    return {
        {WaterSurfaceKind::Straight,
         10,
         {{{0, 1}, {}, {9, 8}, {}}},
         {{0, {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}}},
          {2, {{9, 8}, {7, 6}, {5, 4}, {3, 2}, {1, 0}}}},
         {{{0, 1, 8, 9}, {2, 3, 6, 7}, {4, 5}}, {{0, 1, 8, 9, 2, 3, 6, 7, 4, 5}}}},
        {WaterSurfaceKind::LongStraight,
         60,
         {{{0, 1}, {}, {48, 49}, {}}},
         {{0, LongFrom0()}, {2, Reversed(LongFrom0())}},
         {LongFrom0()}},
        {WaterSurfaceKind::Corner,
         10,
         {{{}, {8, 9}, {0, 1}, {}}},
         {{1, {{9, 8}, {7, 6}, {5, 4}, {3, 2}, {1, 0}}},
          {2, {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {8, 9}}}},
         {{{0, 1, 8, 9}, {2, 3, 6, 7}, {4, 5}}, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}}},
        {WaterSurfaceKind::Tee,
         16,
         {{{0, 1}, {2, 5}, {8, 9}, {}}},
         {{0, {{1, 0}, {4, 10, 3, 14}, {7, 15, 6, 11, 12, 13}, {2, 5, 8, 9}}},
          {1, {{2, 5}, {3, 14, 6, 11, 12, 13}, {4, 10, 7, 15}, {8, 9, 1, 0}}},
          {2, {{8, 9}, {7, 15, 6, 11, 12, 13}, {4, 10, 3, 14}, {0, 1, 2, 5}}}},
         {{{1, 0, 9, 8}, {4, 10, 3, 14, 7, 15, 6, 11, 12, 13}, {5, 2}},
          {{1, 0, 2, 5}, {4, 10, 3, 14, 6, 11, 12, 13}, {7, 15}, {9, 8}},
          {{2, 5, 9, 8}, {7, 15, 6, 11, 12, 13, 3, 14}, {4, 10}, {1, 0}},
          {{1, 0, 2, 5, 8, 9}, {3, 14, 6, 11, 12, 13, 7, 15, 4, 10}},
          {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}}}},
        {WaterSurfaceKind::Cross,
         18,
         {{{0, 1}, {2, 6}, {10, 11}, {5, 9}}},
         {{0, {{0, 1}, {4, 12, 3, 16}, {8, 17, 7, 13, 14, 15}, {2, 6, 10, 11, 9, 5}}},
          {1, {{2, 6}, {3, 16, 7, 13, 14, 15}, {4, 12, 8, 17}, {1, 0, 10, 11, 9, 5}}},
          {2, {{11, 10}, {8, 17, 7, 13, 14, 15}, {4, 12, 3, 16}, {0, 1, 2, 6, 5, 9}}},
          {3, {{9, 5}, {4, 12, 8, 17}, {3, 16, 7, 13, 14, 15}, {1, 0, 2, 6, 10, 11}}}},
         {{{0, 1, 2, 6}, {4, 12, 3, 16, 7, 13, 14, 15}, {8, 17}, {5, 9, 10, 11}},
          {{2, 6, 10, 11}, {3, 16, 7, 13, 14, 15, 8, 17}, {4, 12}, {0, 1, 5, 9}},
          {{10, 11, 5, 9}, {7, 13, 14, 15, 8, 17, 4, 12}, {3, 16}, {1, 0, 2, 6}},
          {{1, 0, 5, 9}, {4, 12, 8, 17, 3, 16}, {7, 13, 14, 15}, {10, 11, 2, 6}},
          {{1, 0, 10, 11}, {4, 12, 3, 16, 8, 17, 7, 13, 14, 15}, {2, 6, 5, 9}},
          {{2, 6, 5, 9}, {4, 12, 3, 16, 8, 17, 7, 13, 14, 15}, {1, 0, 10, 11}},
          {{0, 1, 2, 6, 11, 10}, {4, 12, 3, 16, 7, 13, 14, 15, 8, 17}, {5, 9}},
          {{2, 6, 10, 11, 5, 9}, {4, 12, 3, 16, 7, 13, 14, 15, 8, 17}, {0, 1}},
          {{10, 11, 5, 9, 1, 0}, {4, 12, 3, 16, 7, 13, 14, 15, 8, 17}, {2, 6}},
          {{5, 9, 1, 0, 2, 6}, {4, 12, 3, 16, 7, 13, 14, 15, 8, 17}, {10, 11}},
          {{0, 1, 2, 6, 10, 11, 5, 9}, {4, 12, 3, 16, 7, 13, 14, 15, 8, 17}},
          {{1, 4, 16, 17, 10, 12, 8, 9, 2, 0, 5, 15, 3, 6, 11, 13, 7, 14}}}},
    };
}

// The area the surface should cover, seen from above.
double ExpectedArea(WaterSurfaceKind kind) {
    // `arm` is the length of a side branch, from the edge of the main run to the edge of the cell.
    const double w = kWaterHalfWidth, arm = 0.5 - w;
    switch (kind) {
        case WaterSurfaceKind::Corner: {
            // Four chord segments of the band between the inner and outer radius.
            const double ri = kCornerRadius - w, ro = kCornerRadius + w;
            // Each segment spans 22.5 degrees, and a triangle with two sides r at that angle has
            // the area 0.5 * r * r * sin(pi / 8). Outer minus inner gives one segment. The four
            // together make 0.765 * (ro² - ri²), slightly less than the 0.785 of a true quarter
            // ring, so the curved formula would not match the mesh.
            return 4.0 * 0.5 * std::sin(M_PI / 8.0) * (ro * ro - ri * ri);
        }
        case WaterSurfaceKind::Tee:
            // One full run plus one branch, without counting the crossing twice. With w = 0.2 that
            // is 0.4 + 0.3 * 0.4 = 0.52; the cross below adds a second branch and gives 0.64.
            return 2.0 * w + arm * 2.0 * w;
        case WaterSurfaceKind::Cross:
            return 2.0 * w + 2.0 * arm * 2.0 * w;
        default:
            // Both straight kinds are a band one cell long and 2w wide, however many vertices
            // divide it.
            return 2.0 * w;
    }
}

// Whether a point (x, z) lies in the water channel of a junction with the given open slots.
bool InJunction(const OpenSlots& open, glm::vec2 p) {
    // The slack lets points exactly on a wall count as inside. Paths that turn at a wall corner
    // need this, since they touch the wall there.
    const float c = kChannelHalfWidth + 1e-4f;
    // The y of the flat vector holds the cell's z, here and in the functions below.
    if (std::abs(p.x) <= c && std::abs(p.y) <= c)
        return true;
    for (int slot = 0; slot < 4; ++slot) {
        if (!open[static_cast<std::size_t>(slot)])
            continue;
        const glm::vec3 along = SlotDirection(slot), across = SlotDirection(slot + 1);
        // The point in the slot's own axes: `a` runs outwards from the centre, `b` across the arm.
        const float a = p.x * along.x + p.y * along.z, b = p.x * across.x + p.y * across.z;
        if (a >= -c && a <= 0.5f + 1e-4f && std::abs(b) <= c)
            return true;
    }
    return false;
}

bool SegmentInJunction(const OpenSlots& open, glm::vec2 from, glm::vec2 to) {
    // Tests 201 evenly spaced points, both ends included, instead of computing intersections. On a
    // segment of length 1 they are 0.005 apart.
    for (int i = 0; i <= 200; ++i) {
        if (!InJunction(open, from + (to - from) * (static_cast<float>(i) / 200.0f)))
            return false;
    }
    return true;
}

// How far the water has to run inside the channel from the edge point of `slot` to `p`:
// along the run for straights, along the bend for corners, and the shortest path around the
// wall corners for junctions.
float ChannelDistance(WaterSurfaceKind kind, int slot, glm::vec2 p) {
    const glm::vec3 edge3 = SlotEdgePoint(slot);
    const glm::vec2 edge(edge3.x, edge3.z);
    switch (kind) {
        case WaterSurfaceKind::Straight:
        case WaterSurfaceKind::LongStraight:
            // Straights run along z. The sideways offset is left out, so both vertices of a pair
            // are equally far from the entry.
            return std::abs(edge.y - p.y);
        case WaterSurfaceKind::Corner: {
            // The angle around the bend's pivot is 0 at slot 2 and a quarter turn at slot 1.
            const float angle = std::atan2(p.y - kCornerPivot.z, kCornerPivot.x - p.x);
            // Measured along the middle radius whatever the vertex's own, so inner and outer
            // vertices of a pair come out equal. At a quarter of the bend (pi / 8) the distance is
            // kCornerRadius * pi / 8 from slot 2 and three times that from slot 1.
            return kCornerRadius * (slot == 2 ? angle : 0.5f * static_cast<float>(M_PI) - angle);
        }
        default: {
            const OpenSlots open = kind == WaterSurfaceKind::Tee
                                       ? OpenSlots{true, true, true, false}
                                       : OpenSlots{true, true, true, true};
            // With a clear line from the entry, the straight distance is the shortest path.
            if (SegmentInJunction(open, edge, p))
                return glm::distance(edge, p);
            // Stays this large if no path is found, which then breaks the limit of 2 on the band's
            // mean in SingleEntryBandsRunAwayFromTheirEntry.
            float best = 1e9f;
            const float c = kChannelHalfWidth;
            for (const glm::vec2 corner :
                 {glm::vec2(c, c), glm::vec2(-c, c), glm::vec2(-c, -c), glm::vec2(c, -c)}) {
                // Paths with one turn at a single wall corner are considered; both legs have to
                // stay inside the channel.
                if (SegmentInJunction(open, edge, corner) && SegmentInJunction(open, corner, p)) {
                    best = std::min(best, glm::distance(edge, corner) + glm::distance(corner, p));
                }
            }
            return best;
        }
    }
}

class WaterSurfaceTest : public testing::TestWithParam<SurfaceTables> {
  protected:
    const engine::Mesh& mesh() const { return *WaterSurfaceMeshes::Build(GetParam().kind); }
    glm::vec2 Flat(int vertex) const {
        // at() throws for a table index that the mesh does not have, where [] would read out of
        // bounds.
        const glm::vec3 p = mesh().vertices.at(static_cast<std::size_t>(vertex));
        return {p.x, p.z};
    }
    float DistanceFromSlot(int vertex, int slot) const {
        return ChannelDistance(GetParam().kind, slot, Flat(vertex));
    }
};

TEST_P(WaterSurfaceTest, HasTheTableVertexCountLyingFlatAndInvisible) {
    // The tables address vertices by index, so with another count the checks below would mean
    // nothing; hence the assertion that stops the test.
    ASSERT_EQ(mesh().VertexCount(), GetParam().vertexCount);
    meshes_test::ExpectWellFormed(mesh());
    for (std::size_t i = 0; i < mesh().VertexCount(); ++i) {
        EXPECT_EQ(mesh().vertices[i].y, 0.0f) << i;
        EXPECT_EQ(mesh().colors[i].a, 0.0f) << i;
        EXPECT_GT(mesh().colors[i].b, mesh().colors[i].r) << "water blue at " << i;
    }
}

TEST_P(WaterSurfaceTest, SlotVerticesLieAcrossTheChannelOnTheirEdge) {
    for (int slot = 0; slot < 4; ++slot) {
        const auto& listed = GetParam().perSlot[static_cast<std::size_t>(slot)];
        if (listed.empty())
            continue;
        // The loop below reads exactly two entries.
        ASSERT_EQ(listed.size(), 2u);
        const glm::vec3 along = SlotDirection(slot), across = SlotDirection(slot + 1);
        float sides[2];
        for (int k = 0; k < 2; ++k) {
            const glm::vec3 p = mesh().vertices.at(static_cast<std::size_t>(listed[k]));
            EXPECT_NEAR(glm::dot(p, along), 0.5f, 1e-5f)
                << "slot " << slot << " vertex " << listed[k];
            sides[k] = glm::dot(p, across);
            EXPECT_LE(std::abs(sides[k]), kChannelHalfWidth) << "inside the walls";
            EXPECT_GT(std::abs(sides[k]), 0.5f * kWaterHalfWidth) << "at the channel's side";
        }
        // The product is negative only if the two vertices lie on opposite sides of the centre
        // line, as with 0.2 and -0.2.
        EXPECT_LT(sides[0] * sides[1], 0.0f) << "slot " << slot << ": the pair spans the channel";
    }
}

TEST_P(WaterSurfaceTest, OnlySlotVerticesLieOnTheCellEdge) {
    std::vector<int> onEdge;
    for (const auto& listed : GetParam().perSlot)
        onEdge.insert(onEdge.end(), listed.begin(), listed.end());
    for (std::size_t i = 0; i < mesh().VertexCount(); ++i) {
        const glm::vec3 p = mesh().vertices[i];
        // Reaching 0.5 in either direction puts a vertex on the cell's border.
        const bool edge = std::max(std::abs(p.x), std::abs(p.z)) > 0.5f - 1e-5f;
        const bool listed = std::count(onEdge.begin(), onEdge.end(), static_cast<int>(i)) > 0;
        // Works both ways: a listed vertex away from the border fails, and so does an unlisted one
        // on it.
        EXPECT_EQ(edge, listed) << "vertex " << i;
    }
}

TEST_P(WaterSurfaceTest, EveryFillTableListsEachVertexOnce) {
    std::vector<Table> tables = GetParam().otherFills;
    for (const auto& [slot, table] : GetParam().singleEntry)
        tables.push_back(table);
    for (const Table& table : tables) {
        std::vector<int> all;
        for (const auto& band : table)
            all.insert(all.end(), band.begin(), band.end());
        std::sort(all.begin(), all.end());
        // A table passes only if its bands together give 0, 1, 2 and so on without gaps. A
        // missing, doubled or out-of-range index all show up as a difference from this list.
        std::vector<int> expected(GetParam().vertexCount);
        std::iota(expected.begin(), expected.end(), 0);
        EXPECT_EQ(all, expected);
    }
}

TEST_P(WaterSurfaceTest, SingleEntryBandsRunAwayFromTheirEntry) {
    for (const auto& [slot, table] : GetParam().singleEntry) {
        // Below any real distance, so the first band passes even with a mean of 0 at the entry
        // itself.
        float previous = -1.0f;
        for (std::size_t band = 0; band < table.size(); ++band) {
            float sum = 0.0f;
            for (const int v : table[band])
                sum += DistanceFromSlot(v, slot);
            // Bands are compared by their mean because one band can hold vertices at different
            // distances, such as both remaining ends of a tee.
            const float mean = sum / static_cast<float>(table[band].size());
            EXPECT_LT(mean, 2.0f) << "every vertex is reachable inside the channel";
            EXPECT_GT(mean, previous + 0.01f) << "entry slot " << slot << ", band " << band;
            previous = mean;
        }
    }
}

TEST_P(WaterSurfaceTest, TrianglesFaceUpAndCoverTheChannelOnce) {
    double area = 0.0;
    std::vector<int> used(mesh().VertexCount(), 0);
    for (std::size_t t = 0; t < mesh().triangles.size() / 3; ++t) {
        // For a flat triangle the cross product points along y, and its length is twice the area.
        // A positive y therefore means it faces up, and half of it is the area.
        const glm::vec3 cross = meshes_test::FaceCross(mesh(), t);
        EXPECT_GT(cross.y, 1e-6f) << "triangle " << t << " faces up";
        area += 0.5 * cross.y;
        for (int k = 0; k < 3; ++k)
            ++used[mesh().triangles[t * 3 + k]];
    }
    // All faces point up, so overlaps or gaps would change the summed area.
    EXPECT_NEAR(area, ExpectedArea(GetParam().kind), 1e-4);
    // A vertex without a triangle would leave the area unchanged, so it has to be looked for
    // separately.
    for (std::size_t i = 0; i < used.size(); ++i)
        EXPECT_GT(used[i], 0) << "vertex " << i;
}

TEST_P(WaterSurfaceTest, FullWaterStandsJustBelowTheRim) {
    EXPECT_NEAR(kWaterLocalPosition.y, kWaterBaseY, 1e-6f);
    EXPECT_GT(kWaterBaseY, kFloorY);
    // The mesh's local height is scaled first and then moved up by its position, which gives the
    // surface's height in the cell when full. It has to end less than 0.03 below the rim.
    const float full = kWaterLocalPosition.y + kWaterFullHeight * kWaterLocalScale.y;
    EXPECT_LT(full, kRimY);
    EXPECT_GT(full, kRimY - 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Kinds, WaterSurfaceTest, testing::ValuesIn(AllTables()),
                         [](const auto& info) {
                             return std::string(WaterSurfaceKindName(info.param.kind));
                         });

TEST(WaterSurfaceFor, EachLookCarriesTheSurfaceOfItsShape) {
    EXPECT_EQ(WaterSurfaceFor(PieceLook::Straight), WaterSurfaceKind::Straight);
    EXPECT_EQ(WaterSurfaceFor(PieceLook::Source), WaterSurfaceKind::Straight);
    EXPECT_EQ(WaterSurfaceFor(PieceLook::Screw), WaterSurfaceKind::LongStraight);
    EXPECT_EQ(WaterSurfaceFor(PieceLook::CornerFixed), WaterSurfaceKind::Corner);
    EXPECT_EQ(WaterSurfaceFor(PieceLook::TeeFixed), WaterSurfaceKind::Tee);
    EXPECT_EQ(WaterSurfaceFor(PieceLook::Geyser), WaterSurfaceKind::Cross);
    // Every open end of a look has a slot on its water surface.
    for (const PieceLook look : kAllPieceLooks) {
        const OpenSlots open = OpenSlotsOf(look);
        const auto& mesh = *WaterSurfaceMeshes::Build(WaterSurfaceFor(look));
        for (int slot = 0; slot < 4; ++slot) {
            const glm::vec3 edge = SlotEdgePoint(slot);
            // A vertex reaches a slot when its distance along the slot's direction is that of the
            // cell's edge, give or take rounding.
            const bool reaches =
                std::any_of(mesh.vertices.begin(), mesh.vertices.end(), [&](const glm::vec3& p) {
                    return glm::dot(p, SlotDirection(slot)) > 0.5f - 1e-5f;
                });
            // Equality catches both cases: an open end without water, and water that runs up to a
            // closed side.
            EXPECT_EQ(reaches, open[static_cast<std::size_t>(slot)])
                << PieceLookName(look) << " slot " << slot << " at " << edge.x << "," << edge.z;
        }
    }
}

TEST(WaterSurfaceMeshes, BuildsOnceAndSharesTheMesh) {
    EXPECT_EQ(WaterSurfaceMeshes::Build(WaterSurfaceKind::Tee),
              WaterSurfaceMeshes::Build(WaterSurfaceKind::Tee));
    // BuildFresh must return a separate object even when the shared mesh for this kind exists.
    EXPECT_NE(WaterSurfaceMeshes::BuildFresh(WaterSurfaceKind::Tee),
              WaterSurfaceMeshes::Build(WaterSurfaceKind::Tee));
}

}  // namespace
