// Tests of BoardBatching: draws the whole board as one mesh.

#include "game/board/Cell.h"
#include "game/tutorial/ShapeTutorialAnimator.h"
#include "support/BoardFixture.h"

namespace aqueduct::testing {
namespace {

// Checks that the merged board mesh agrees with the pieces it is made from, first with hand-made
// meshes and then with rows of playable pieces. The hand-made cases go through BatchPieces, which
// calls InitialBatchBoard itself; the others call Build, set gameRunning and step a frame before
// they look at the batch. Clicks, undo, restarts and glows then change single pieces, and
// ExpectBatchMatchesPieces compares the batch with them afterwards. World, board, game and
// batching come from the fixture, and the last test puts a switched-off batching in place before
// it builds.
std::shared_ptr<engine::Mesh> MeshOf(int vertexCount) {
    auto mesh = std::make_shared<engine::Mesh>();
    // The vertices differ only in x, 0.01 apart, and the mesh gets neither triangles nor texture
    // coordinates, so a test that needs those must add them.
    for (int i = 0; i < vertexCount; ++i)
        mesh->vertices.push_back({0.01f * static_cast<float>(i), 0.0f, 0.0f});
    return mesh;
}

// Adds hand-made pieces to the board fixture, so that a test can choose the vertex count and
// texture coordinates of each piece exactly.
class BoardBatchingTest : public BoardFixture {
  protected:
    // A board holder with one piece a mesh, batched.
    engine::GameObject& BatchPieces(const std::vector<std::shared_ptr<engine::Mesh>>& meshes) {
        // The holder's renderer starts switched off, so finding it on afterwards shows that the
        // batching itself turned it on.
        engine::GameObject& holder = world.CreateObject("Holder");
        holder.AddComponent<engine::MeshFilter>();
        holder.AddComponent<engine::MeshRenderer>().SetEnabled(false);
        for (const auto& mesh : meshes) {
            // The scope lasts for one pass of the loop, so it closes only when the piece has its
            // mesh, renderer and ShapeMesh.
            engine::ConstructionScope construction;
            engine::GameObject& piece = world.CreateObject("Piece", &holder.transform());
            piece.AddComponent<engine::MeshFilter>().mesh = mesh;
            piece.AddComponent<engine::MeshRenderer>();
            piece.AddComponent<ShapeMesh>();
        }
        // InitialBatchBoard is given no pieces as arguments, so the board must already point to
        // the holder, with all its children in place, when it is called.
        board->boardHolder = &holder.transform();
        batching->InitialBatchBoard();
        return holder;
    }
};

TEST_F(BoardBatchingTest, IndicesGroupsFollowTheVertexCountsOfThePieces) {
    engine::GameObject& holder = BatchPieces({MeshOf(24), MeshOf(36)});
    // The groups are running vertex starts with the total at the end: 0, then 0 + 24 = 24, then 24
    // + 36 = 60. Piece k owns the vertices from groups[k] up to, but not including, groups[k + 1],
    // so two pieces give three entries.
    EXPECT_EQ(batching->indicesGroups, (std::vector<std::int32_t>{0, 24, 60}));
    EXPECT_EQ(holder.GetComponent<engine::MeshFilter>()->mesh->vertices.size(), 60u);
    EXPECT_TRUE(holder.GetComponent<engine::MeshRenderer>()->enabled());
    // The pieces' own renderers must go off when the holder's goes on, or each piece would be
    // drawn twice.
    for (const auto& piece : batching->shapeMeshes)
        EXPECT_FALSE(piece->meshRenderer->enabled());
}

// Whether the second piece has texture coordinates; the first never has.
class BoardBatchingUvTest : public BoardBatchingTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BoardBatchingUvTest, TextureCoordinatesAreMergedOnlyWhenAPieceHasThem) {
    auto second = MeshOf(3);
    // One coordinate for each of the three vertices, none of them zero, so they can be told from
    // the filling of the first piece.
    if (GetParam())
        second->uv = {{0.25f, 0.5f}, {0.5f, 0.5f}, {0.75f, 0.5f}};
    engine::GameObject& holder = BatchPieces({MeshOf(2), second});
    const auto& merged = holder.GetComponent<engine::MeshFilter>()->mesh;
    ASSERT_TRUE(merged);
    EXPECT_EQ(merged->vertices.size(), 5u);
    // When one piece has coordinates, the other is filled up with zeros: two for the first piece
    // and three real ones make five, so a coordinate keeps the same index as its vertex. When no
    // piece has any, the list stays empty and is not filled with five zeros.
    const std::vector<glm::vec2> expected = GetParam() ? std::vector<glm::vec2>{{0.0f, 0.0f},
                                                                                {0.0f, 0.0f},
                                                                                {0.25f, 0.5f},
                                                                                {0.5f, 0.5f},
                                                                                {0.75f, 0.5f}}
                                                       : std::vector<glm::vec2>{};
    EXPECT_EQ(merged->uv, expected);
}

INSTANTIATE_TEST_SUITE_P(SecondPieceMapped, BoardBatchingUvTest, ::testing::Bool());

TEST_F(BoardBatchingTest, MergedMeshFollowsThePiecesThroughTurnsUndoAndRestarts) {
    // The row mixes turnable kinds with a fixed one and starts at different angles, so a merge
    // that ignored a piece's starting rotation would show in the first comparison.
    Build(Row({"Straight", "Corner", "Tee", "StraightFixed", "Watermill", "Screw", "Geyser"},
              {0, 90, 180, 270, 90, 0, 180}));
    game->gameRunning = true;
    Step();
    ExpectBatchMatchesPieces();
    EXPECT_EQ(batching->shapeMeshes.size(), 9u);  // the seven pieces and the source and exit

    // The rounds repeat on the same board without building it again, so anything a restart leaves
    // behind in the batch shows in the next round.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Index 1 is the first piece given to Row. Two pieces start on the same frame here, so the
        // batch has to follow more than one turn at a time.
        ShapeAt(1)->OnClick();
        ShapeAt(3)->OnClick();
        Step(3);
        ShapeAt(7)->OnClick();  // a turn that starts while others run
        for (int frame = 0; frame < 20; ++frame) {
            Step();
            ExpectBatchMatchesPieces();  // in step on every frame, lift included
        }
        // No click in this test has turned piece 2, yet Undo must return true; the time after it
        // lets the turn that it starts run to its end.
        ASSERT_TRUE(ShapeAt(2)->Undo());
        RunSeconds(0.3f);
        ExpectBatchMatchesPieces();
        game->gameRunning = false;
        // The comparison follows without a Step, so Restart has to bring the merged mesh up to
        // date itself and cannot leave that to the next frame.
        board->Restart();
        ExpectBatchMatchesPieces();
        game->gameRunning = true;
        ShapeAt(5)->OnClick();
        RunSeconds(0.3f);
        ExpectBatchMatchesPieces();
    }
}

TEST_F(BoardBatchingTest, ABatchedTurnEndsWhereThePieceEnds) {
    Build(Row({"Corner"}));
    game->gameRunning = true;
    Step();
    Shape* corner = ShapeAt(1);
    corner->OnClick();
    RunSeconds(0.3f);
    ExpectBatchMatchesPieces(1e-5f);
    // Under a different frame length the sum of the steps is still one quarter turn.
    corner->OnClick();
    // The four frames come to 0.28 s, and the turn must be over by then although it was cut into
    // other steps than the first one.
    Step(1, 0.07f);
    Step(1, 0.07f);
    Step(2, 0.07f);
    EXPECT_FALSE(corner->rotating);
    // The first click leads from 0 to 90 degrees and the second to 180, so an overshoot or
    // shortfall in either turn would add up here.
    EXPECT_NEAR(YAngle(corner->transform()), 180.0f, 1e-3f);
    ExpectBatchMatchesPieces(1e-5f);
}

// Each piece is a part of the merged mesh, so the renderer can keep the rest of the board in its
// cache while one piece turns: the parts hold the pieces' vertices and only the triangles between
// them, and a turn changes its own part alone.
TEST_F(BoardBatchingTest, EachPieceIsAPartOfTheMergedMeshAndATurnChangesOnlyItsPart) {
    Build(Row({"Straight", "Corner", "Tee"}, {0, 90, 180}));
    game->gameRunning = true;
    Step();
    // Both are references, so the checks after the turn read the current state. This relies on the
    // batching changing its mesh in place while a piece turns.
    const engine::Mesh& merged = *batching->meshFilter->mesh;
    const auto& groups = batching->indicesGroups;
    // The groups hold one entry more than there are pieces, so size - 1 is the number of pieces.
    // More parts may follow those of the pieces, and they are held only to the index checks below.
    ASSERT_GE(merged.parts.size(), groups.size() - 1);
    std::size_t indices = 0;
    for (std::size_t k = 0; k < merged.parts.size(); ++k) {
        const engine::MeshPart& part = merged.parts[k];
        if (k + 1 < groups.size()) {
            EXPECT_EQ(part.firstVertex, static_cast<std::size_t>(groups[k]));
            EXPECT_EQ(part.vertexCount, static_cast<std::size_t>(groups[k + 1] - groups[k]));
        }
        // The index ranges must follow one another without gap or overlap: each part starts at the
        // sum of the counts before it.
        EXPECT_EQ(part.firstIndex, indices) << "part " << k;
        for (std::size_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i) {
            // Triangles hold indices into the whole merged mesh, not into the part. With groups 0,
            // 24, 60 the second part may use only 24 to 59.
            ASSERT_GE(merged.triangles[i], part.firstVertex) << "part " << k;
            ASSERT_LT(merged.triangles[i], part.firstVertex + part.vertexCount) << "part " << k;
        }
        indices += part.indexCount;
    }
    EXPECT_EQ(indices, merged.triangles.size()) << "every triangle belongs to a part";

    Shape* corner = ShapeAt(2);
    const engine::GameObject& cornerMesh = corner->meshFilter->gameObject();
    // Parts stand in the order of shapeMeshes, so the corner's place in that list is also its part
    // number. The list's size stands for not found, which the assertion after the loop catches.
    std::size_t turned = batching->shapeMeshes.size();
    for (std::size_t k = 0; k < batching->shapeMeshes.size(); ++k)
        if (&batching->shapeMeshes[k]->gameObject() == &cornerMesh)
            turned = k;
    ASSERT_LT(turned, batching->shapeMeshes.size());
    // The versions are copied because merged is a reference and its parts change during the turn.
    std::vector<std::uint64_t> before;
    for (const engine::MeshPart& part : merged.parts)
        before.push_back(part.version);
    corner->OnClick();
    RunSeconds(0.3f);
    for (std::size_t k = 0; k < merged.parts.size(); ++k) {
        // A turn may raise the version on several frames, so the check asks for a higher number
        // and not for exactly one more.
        if (k == turned)
            EXPECT_GT(merged.parts[k].version, before[k]);
        else
            EXPECT_EQ(merged.parts[k].version, before[k]) << "part " << k << " did not turn";
    }
    ExpectBatchMatchesPieces();
}

// A glowing piece is drawn apart: the merged mesh changes when the glow starts and when it ends,
// never on the frames between (the renderer draws a still board from its cache); the piece turns
// inside the merged mesh again, and glowing on after its turn it is drawn apart where it now
// stands.
TEST_F(BoardBatchingTest, AGlowingPieceIsDrawnApartAndPutBackWhenItEndsOrTurns) {
    Build(Row({"Straight", "Corner", "Tee"}, {0, 90, 180}));
    game->gameRunning = true;
    Step();
    Shape* corner = ShapeAt(2);
    auto* glow = corner->meshFilter->gameObject().GetComponent<ShapeTutorialAnimator>();
    ASSERT_NE(glow, nullptr);
    const engine::Mesh& merged = *batching->meshFilter->mesh;
    glow->StartPulseAnimation();
    Step(2);
    // The pointer is kept to the end of the test: between glows the same object is switched off
    // and on again.
    engine::GameObject* apart = world.Find("GlowingPiece");
    ASSERT_NE(apart, nullptr);
    ASSERT_TRUE(apart->activeInHierarchy());
    const engine::Mesh& lifted = *apart->GetComponent<engine::MeshFilter>()->mesh;
    EXPECT_EQ(lifted.VertexCount(), corner->meshFilter->mesh->VertexCount());
    EXPECT_EQ(lifted.triangles.size(), corner->meshFilter->mesh->triangles.size());
    // These are copies taken before the ten frames, since merged and lifted themselves refer to
    // the live meshes.
    const std::uint64_t mergedVersion = merged.version, liftedVersion = lifted.version;
    Step(10);
    EXPECT_EQ(merged.version, mergedVersion) << "the board stays still while the piece pulses";
    EXPECT_GT(lifted.version, liftedVersion);

    glow->StopImmediatelyPulseAnimation();
    // No frame is stepped after the stop, so the piece must be back in the merged mesh as soon as
    // the call returns.
    EXPECT_FALSE(apart->activeInHierarchy());
    ExpectBatchMatchesPieces();

    glow->StartPulseAnimation();
    Step(2);
    ASSERT_TRUE(apart->activeInHierarchy());
    corner->OnClick();
    Step();
    // The cap of 20 frames keeps a turn that never ends from hanging the test; the assertion after
    // the loop then fails instead.
    for (int frame = 0; frame < 20 && corner->rotating; ++frame) {
        ExpectBatchMatchesPieces();
        Step();
    }
    ASSERT_FALSE(corner->rotating);
    // The glow was not stopped by the click, so within two frames of the turn's end the piece must
    // be lifted out again.
    Step(2);
    ASSERT_TRUE(apart->activeInHierarchy());
    const engine::Mesh& relifted = *apart->GetComponent<engine::MeshFilter>()->mesh;
    // The lifted vertices are compared with the piece's own vertices taken through its world
    // matrix, so the separate mesh must already hold placed positions, with the new rotation in
    // them.
    const glm::mat4 placement = corner->meshFilter->transform().localToWorldMatrix();
    const std::vector<glm::vec3>& own = corner->meshFilter->mesh->vertices;
    ASSERT_EQ(relifted.vertices.size(), own.size());
    for (std::size_t v = 0; v < own.size(); ++v)
        ASSERT_NEAR(
            glm::distance(relifted.vertices[v], glm::vec3(placement * glm::vec4(own[v], 1))), 0.0f,
            1e-4f)
            << "vertex " << v << " of the glowing piece, turned";
    glow->StopImmediatelyPulseAnimation();
    ExpectBatchMatchesPieces();
}

TEST_F(BoardBatchingTest, WithBatchingOffPiecesKeepTheirOwnRenderers) {
    // The old component is gone after this call, so the fixture's pointer and the board's are both
    // set to the new one before Build uses them.
    world.DestroyImmediate(batching);
    engine::GameObject& manager = board->gameObject();
    {
        engine::ConstructionScope construction;
        auto& off = manager.AddComponent<BoardBatching>();
        // The switch is set while the construction scope is still open, before the new component
        // is put to use.
        off.boardBatching = false;
        batching = &off;
    }
    board->boardBatching = batching;
    Build(Row({"Straight"}));
    game->gameRunning = true;
    Step();
    ShapeAt(1)->OnClick();
    RunSeconds(0.3f);
    EXPECT_TRUE(batching->indicesGroups.empty());
    EXPECT_TRUE(ShapeAt(1)->meshFilter->GetComponent<engine::MeshRenderer>()->enabled());
    // The holder's renderer has to stay off here, since the pieces draw themselves.
    EXPECT_FALSE(board->boardHolder->gameObject().GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_NEAR(YAngle(ShapeAt(1)->transform()), 90.0f, 1e-3f);
}

}  // namespace
}  // namespace aqueduct::testing
