// Tests of BoardBounds: the room a level's board takes up, from its data alone.

#include "game/board/BoardBounds.h"

#include <string>

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "game/board/ChaptersAsset.h"
#include "game/water/Watermill.h"
#include "support/BoardFixture.h"

namespace aqueduct::testing {
namespace {

using BoardBoundsTest = BoardFixture;

bool Inside(const glm::vec3& p, const BoardBounds::Box& box) {
    constexpr float kSlack = 1e-4f;
    return glm::all(glm::greaterThanEqual(p, box.min - kSlack)) &&
           glm::all(glm::lessThanEqual(p, box.max + kSlack));
}

// Every vertex of an object's mesh where the object stands.
void ExpectMeshInside(const engine::MeshFilter& filter, const BoardBounds::Box& box,
                      const std::string& what) {
    const glm::mat4 placement = filter.transform().localToWorldMatrix();
    for (const glm::vec3& v : filter.mesh->vertices) {
        const glm::vec3 p = glm::vec3(placement * glm::vec4(v, 1.0f));
        ASSERT_TRUE(Inside(p, box)) << what << " at " << p.x << " " << p.y << " " << p.z;
    }
}

TEST_F(BoardBoundsTest, CellsStandWhereTheBoardManagerPutsThem) {
    nlohmann::json grid = nlohmann::json::array();
    grid.push_back(Entry(-1, 1, 90, "Straight", "In"));
    grid.push_back(Entry(0, 0, 0, "Corner", "Regular"));
    grid.push_back(Entry(4, 3, 0, "Tee", "Regular"));
    grid.push_back(Entry(2, -1, 0, "Straight", "Out"));
    const auto level = Level({{"Cols", 5}, {"Rows", 4}, {"LevelGrid", grid}});
    EXPECT_EQ(BoardBounds::CellCentre(level->LevelGrid[1], *level), glm::vec3(-1.75f, 0, -1.25f));
    EXPECT_EQ(BoardBounds::CellCentre(level->LevelGrid[2], *level), glm::vec3(2.25f, 0, 1.75f));
    const BoardBounds::Box interior = BoardBounds::Interior(*level);
    EXPECT_EQ(interior.min, glm::vec3(-2.25f, -BoardBounds::kGroundDepth, -1.75f));
    EXPECT_EQ(interior.max, glm::vec3(2.75f, BoardBounds::kPieceTop, 2.25f));
    const auto ring = BoardBounds::RingPieces(*level);
    ASSERT_EQ(ring.size(), 2u);
    EXPECT_EQ(ring[0].min.x, -3.25f);  // the source, left of column 0
    EXPECT_EQ(ring[1].min.z, -2.75f);  // the exit, in front of row 0
    const BoardBounds::Box whole = BoardBounds::Whole(*level);
    EXPECT_EQ(whole.min, glm::vec3(-3.25f, -BoardBounds::kGroundDepth, -2.75f));
    EXPECT_EQ(whole.max, interior.max);

    board->LoadFromLevelAsset(level);
    Step();
    for (std::size_t i = 0; i < level->LevelGrid.size(); ++i)
        EXPECT_EQ(CellObject(i)->transform().position(),
                  BoardBounds::CellCentre(level->LevelGrid[i], *level));
}

// Every shipped level built for real: the merged board mesh (pieces and ground tiles) stays in
// the board's bounds, each ring piece in its own box and every watermill's wheel over the
// interior, so a view that frames the bounds frames the board.
TEST_F(BoardBoundsTest, HoldsEveryShippedBoardAsBuilt) {
    const auto chapters = world.resources().Load<ChaptersAsset>("Chapters");
    ASSERT_TRUE(chapters);
    for (std::size_t c = 0; c < chapters->Chapters.size(); ++c)
        for (int l = 0; l < chapters->Chapters[c].levelsCount; ++l) {
            const std::string name = LevelAsset::ResourceName(static_cast<int>(c), l);
            SCOPED_TRACE(name);
            const auto level = world.resources().Load<LevelAsset>(name);
            ASSERT_TRUE(level);
            board->LoadFromLevelAsset(level);
            Step();
            ASSERT_TRUE(batching->meshFilter);
            // One draw for the board: the holder's merged mesh, with the tiles in it; every
            // piece's own channel renderer is off.
            EXPECT_TRUE(
                board->boardHolder->gameObject().GetComponent<engine::MeshRenderer>()->enabled());
            for (const auto& piece : batching->shapeMeshes)
                ASSERT_FALSE(piece->meshRenderer->enabled());
            const BoardBounds::Box whole = BoardBounds::Whole(*level);
            for (const glm::vec3& v : batching->meshFilter->mesh->vertices)
                ASSERT_TRUE(Inside(v, whole)) << v.x << " " << v.y << " " << v.z;
            std::size_t ring = 0;
            const auto ringBoxes = BoardBounds::RingPieces(*level);
            for (std::size_t i = 0; i < level->LevelGrid.size(); ++i) {
                const engine::GameObject* cell = CellObject(i);
                if (level->LevelGrid[i].LinkType != LinkTypeEnum::Regular) {
                    ExpectMeshInside(*cell->GetComponentInChildren<ShapeMesh>()->meshFilter,
                                     ringBoxes.at(ring++), "ring piece");
                }
                if (const auto* wheel = cell->GetComponentInChildren<Watermill>())
                    ExpectMeshInside(*wheel->GetComponent<engine::MeshFilter>(),
                                     BoardBounds::Interior(*level), "wheel");
            }
        }
}

}  // namespace
}  // namespace aqueduct::testing
