// Tests of the vertex group tables against the piece meshes.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/meshes/WaterSurfaceMeshes.h"
#include "game/water/CornerWaterMeshAnim.h"
#include "game/water/CrossWaterMeshAnim.h"
#include "game/water/StraightLongWaterMeshAnim.h"
#include "game/water/StraightWaterMeshAnim.h"
#include "game/water/TeeWaterMeshAnim.h"
#include "support/WaterFixture.h"

namespace {

using aqueduct::ModuleConnectorType;
using aqueduct::SlotVertices;
using aqueduct::VertexGroups;
using content::meshes::WaterSurfaceKind;
using R = ModuleConnectorType;

// Checks the vertex tables of five water surfaces against the meshes they index. Cases describes
// each surface and carries a make function; a test calls it with its own WaterWorld and gets back
// the component, its fill tables and its drain table. The tables stay inside the component, so the
// pointers in NamedTable are good only while that world lives. The parameterised tests check that
// no vertex is missing or repeated, that slot vertices lie on the cell edge, and that a fill
// starts at its entry. A last test pins down some bands of the long straight.
struct NamedTable {
    std::string name;
    const VertexGroups* table;
    int entrySlot;  // the slot a single-entry table fills from, or -1
};

// One test parameter. It holds no component, only what is needed to build one, because the cases
// are created when the tests are registered, before a test has a world.
struct SurfaceCase {
    std::string name;
    WaterSurfaceKind kind;
    std::size_t vertexCount;
    // Slots that have a connector. make builds its piece from the same list, and a slot left out
    // must be marked unused in vertexPerConnector.
    std::vector<R> slots;
    // Builds the component in a world and lists its tables.
    std::function<aqueduct::WaterMeshAnim*(water_test::WaterWorld&, std::vector<NamedTable>&,
                                           const VertexGroups*&)>
        make;
};

// The cast is unchecked; it holds because MakePiece<Anim> has just made the surface as an Anim.
template <class Anim>
Anim* Build(water_test::WaterWorld& w, WaterSurfaceKind kind, const std::vector<R>& slots) {
    return static_cast<Anim*>(w.MakePiece<Anim>(kind, slots).surface);
}

std::vector<SurfaceCase> Cases() {
    return {
        {"Straight",
         WaterSurfaceKind::Straight,
         10,
         {R::R0, R::R180},
         [](auto& w, auto& tables, auto& flat) -> aqueduct::WaterMeshAnim* {
             auto* a = Build<aqueduct::StraightWaterMeshAnim>(w, WaterSurfaceKind::Straight,
                                                              {R::R0, R::R180});
             // Entry slots are the numeric values of the slot type: 0 is R0 and 2 is R180. The
             // table with two entries gets -1, which leaves it out of the test of entry bands.
             tables = {{"From0", &a->vertexGroupsFrom0, 0},
                       {"From180", &a->vertexGroupsFrom180, 2},
                       {"From0and180", &a->vertexGroupsFrom0and180, -1}};
             flat = &a->vertexGroupsFlat;
             return a;
         }},
        {"StraightLong",
         WaterSurfaceKind::LongStraight,
         60,
         {R::R0, R::R180},
         [](auto& w, auto& tables, auto& flat) -> aqueduct::WaterMeshAnim* {
             auto* a = Build<aqueduct::StraightLongWaterMeshAnim>(w, WaterSurfaceKind::LongStraight,
                                                                  {R::R0, R::R180});
             tables = {{"From0", &a->vertexGroupsFrom0, 0},
                       {"From180", &a->vertexGroupsFrom180, 2},
                       {"From0and180", &a->vertexGroupsFrom0and180, -1}};
             flat = &a->vertexGroupsFlat;
             return a;
         }},
        {"Corner",
         WaterSurfaceKind::Corner,
         10,
         {R::R90, R::R180},
         [](auto& w, auto& tables, auto& flat) -> aqueduct::WaterMeshAnim* {
             auto* a = Build<aqueduct::CornerWaterMeshAnim>(w, WaterSurfaceKind::Corner,
                                                            {R::R90, R::R180});
             tables = {{"From90", &a->vertexGroupsFrom90, 1},
                       {"From180", &a->vertexGroupsFrom180, 2},
                       {"From90and180", &a->vertexGroupsFrom90and180, -1}};
             flat = &a->vertexGroupsFlat;
             return a;
         }},
        {"Tee",
         WaterSurfaceKind::Tee,
         16,
         {R::R0, R::R90, R::R180},
         [](auto& w, auto& tables, auto& flat) -> aqueduct::WaterMeshAnim* {
             auto* a = Build<aqueduct::TeeWaterMeshAnim>(w, WaterSurfaceKind::Tee,
                                                         {R::R0, R::R90, R::R180});
             tables = {{"From0", &a->vertexGroupsFrom0, 0},
                       {"From90", &a->vertexGroupsFrom90, 1},
                       {"From180", &a->vertexGroupsFrom180, 2},
                       {"From0and180", &a->vertexGroupsFrom0and180, -1},
                       {"From0and90", &a->vertexGroupsFrom0and90, -1},
                       {"From90and180", &a->vertexGroupsFrom90and180, -1},
                       {"From0and90and180", &a->vertexGroupsFrom0and90and180, -1}};
             flat = &a->vertexGroupsFlat;
             return a;
         }},
        {"Cross",
         WaterSurfaceKind::Cross,
         18,
         {R::R0, R::R90, R::R180, R::R270},
         [](auto& w, auto& tables, auto& flat) -> aqueduct::WaterMeshAnim* {
             auto* a = Build<aqueduct::CrossWaterMeshAnim>(w, WaterSurfaceKind::Cross,
                                                           {R::R0, R::R90, R::R180, R::R270});
             // Fifteen tables cover every non-empty set of the four slots: four single ends, six
             // pairs, four triples and the full set.
             tables = {{"From0", &a->vertexGroupsFrom0, 0},
                       {"From90", &a->vertexGroupsFrom90, 1},
                       {"From180", &a->vertexGroupsFrom180, 2},
                       {"From270", &a->vertexGroupsFrom270, 3},
                       {"From0and90", &a->vertexGroupsFrom0and90, -1},
                       {"From90and180", &a->vertexGroupsFrom90and180, -1},
                       {"From180and270", &a->vertexGroupsFrom180and270, -1},
                       {"From270and0", &a->vertexGroupsFrom270and0, -1},
                       {"From0and180", &a->vertexGroupsFrom0and180, -1},
                       {"From90and270", &a->vertexGroupsFrom90and270, -1},
                       {"From0and90and180", &a->vertexGroupsFrom0and90and180, -1},
                       {"From90and180and270", &a->vertexGroupsFrom90and180and270, -1},
                       {"From180and270and0", &a->vertexGroupsFrom180and270and0, -1},
                       {"From270and0and90", &a->vertexGroupsFrom270and0and90, -1},
                       {"FillFromAll", &a->vertexGroupsFillFromAll, -1}};
             flat = &a->vertexGroupsFlat;
             return a;
         }},
    };
}

// Counts how often each vertex appears in the table's bands. For three vertices and the bands {0,
// 1} and {1}, seen ends as 1, 2, 0, so vertex 1 fails as repeated and vertex 2 as missing. A fatal
// check leaves this function but not the calling test, which goes on to its next table.
void ExpectEachVertexOnce(const VertexGroups& table, std::size_t vertexCount,
                          const std::string& what) {
    std::vector<int> seen(vertexCount, 0);
    for (const auto& band : table)
        for (int v : band) {
            ASSERT_GE(v, 0) << what;
            ASSERT_LT(static_cast<std::size_t>(v), vertexCount) << what;
            ++seen[v];
        }
    for (std::size_t v = 0; v < vertexCount; ++v)
        EXPECT_EQ(seen[v], 1) << what << ": vertex " << v;
}

// Distance of a mesh vertex from the cell edge of a slot (the edge lies at 0.5 along the slot's
// direction).
float DistanceFromEdge(const glm::vec3& p, int slot) {
    // The slot offset has length 0.5, so doubling it gives a unit direction, and height is dropped
    // before the projection. A vertex on the slot's edge gives 0, one at the centre 0.5 and one on
    // the opposite edge 1.
    const glm::vec3 out = water_test::SlotOffset(static_cast<R>(slot)) * 2.0f;
    return 0.5f - glm::dot(glm::vec3(p.x, 0.0f, p.z), out);
}

// Has no state of its own: each test takes its surface from GetParam() and builds a new world, so
// nothing passes from one test to the next.
class VertexTables : public ::testing::TestWithParam<SurfaceCase> {};

TEST_P(VertexTables, EveryTableListsEachVertexOfItsMeshOnce) {
    water_test::WaterWorld w;
    std::vector<NamedTable> tables;
    const VertexGroups* flat = nullptr;
    aqueduct::WaterMeshAnim* surface = GetParam().make(w, tables, flat);
    // The test stops here if the mesh has another size, since the tables would then be checked
    // against the wrong range.
    ASSERT_EQ(surface->mesh->VertexCount(), GetParam().vertexCount);
    for (const auto& t : tables)
        ExpectEachVertexOnce(*t.table, GetParam().vertexCount, GetParam().name + " " + t.name);
    ASSERT_EQ(flat->size(), 1u) << "a drain table is one band";
    ExpectEachVertexOnce(*flat, GetParam().vertexCount, GetParam().name + " Flat");
}

TEST_P(VertexTables, SlotVerticesLieOnTheirConnectorsEdge) {
    water_test::WaterWorld w;
    std::vector<NamedTable> tables;
    const VertexGroups* flat = nullptr;
    aqueduct::WaterMeshAnim* surface = GetParam().make(w, tables, flat);
    const auto& mesh = *surface->mesh;
    for (int k = 0; k < 4; ++k) {
        const SlotVertices& listed = surface->vertexPerConnector[k];
        const bool used =
            std::count(GetParam().slots.begin(), GetParam().slots.end(), static_cast<R>(k)) > 0;
        if (!used) {
            // An unused slot holds the single entry -1, not an empty list.
            EXPECT_EQ(listed, SlotVertices{-1}) << GetParam().name << " slot " << k;
            continue;
        }
        ASSERT_EQ(listed.size(), 2u) << GetParam().name << " slot " << k;
        for (int v : listed)
            EXPECT_NEAR(DistanceFromEdge(mesh.vertices[v], k), 0.0f, 1e-4f)
                << GetParam().name << " slot " << k << " vertex " << v;
    }
}

TEST_P(VertexTables, SingleEntryBandsStartAtTheEntry) {
    water_test::WaterWorld w;
    std::vector<NamedTable> tables;
    const VertexGroups* flat = nullptr;
    aqueduct::WaterMeshAnim* surface = GetParam().make(w, tables, flat);
    const auto& mesh = *surface->mesh;
    for (const auto& t : tables) {
        if (t.entrySlot < 0)
            continue;
        // Copies are sorted, because the first band and the slot's list must hold the same
        // vertices but not in the same order.
        std::vector<int> entry = (*t.table)[0];
        std::vector<int> slot = surface->vertexPerConnector[t.entrySlot];
        std::sort(entry.begin(), entry.end());
        std::sort(slot.begin(), slot.end());
        EXPECT_EQ(entry, slot) << GetParam().name << " " << t.name;
        // Along a channel with two ends the bands move steadily away from the entry; in a
        // junction the far arm ends come last although they are not the farthest in a line.
        if (GetParam().slots.size() != 2)
            continue;
        float previous = -1.0f;
        for (const auto& band : *t.table) {
            float sum = 0.0f;
            for (int v : band)
                sum += DistanceFromEdge(mesh.vertices[v], t.entrySlot);
            const float mean = sum / static_cast<float>(band.size());
            // Only the mean of a band has to advance, so single vertices may lie ahead or behind.
            // The small tolerance lets neighbouring bands be equally far away.
            EXPECT_GE(mean, previous - 1e-4f) << GetParam().name << " " << t.name;
            previous = mean;
        }
    }
}

// Each case's name becomes the last part of its test names, as in
// AllSurfaces/VertexTables.SingleEntryBandsStartAtTheEntry/Tee, so case names must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(AllSurfaces, VertexTables, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

TEST(VertexTables, LongStraightCarriesTheCrossRowsInTheirBands) {
    water_test::WaterWorld w;
    auto* a = Build<aqueduct::StraightLongWaterMeshAnim>(w, WaterSurfaceKind::LongStraight,
                                                         {R::R0, R::R180});
    // Twenty-five bands of two would hold only 50 of the mesh's 60 vertices, so some bands must
    // carry more. Band 8 is one of them: after the pair 16 and 17 come 53 and 52.
    ASSERT_EQ(a->vertexGroupsFrom0.size(), 25u);
    EXPECT_EQ(a->vertexGroupsFrom0[8], (std::vector<int>{16, 17, 53, 52}));
    EXPECT_EQ(a->vertexGroupsFrom180.front(), (std::vector<int>{48, 49}));
    EXPECT_EQ(a->vertexGroupsFrom180.back(), (std::vector<int>{0, 1}));
    // With water from both ends, the long straight uses the same bands as a fill from R0 and
    // doesn't close in from two sides.
    EXPECT_EQ(a->vertexGroupsFrom0and180, a->vertexGroupsFrom0);
}

}  // namespace
