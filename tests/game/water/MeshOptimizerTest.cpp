// Tests of MeshOptimizer: Merges, on its first frame.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "game/water/MeshOptimizer.h"

namespace {

using aqueduct::MeshOptimizer;

// Exercises mesh welding and merging on tiny meshes whose results can be worked out by hand.
// AutoWeld changes the mesh it is given, so its tests call it directly and inspect the same object
// afterwards. The merge of child meshes isn't called directly: the last test assembles a root with
// children and runs one frame. Triangle supplies a mesh of one triangle, moved along x by its
// offset, without normals or colours.
std::shared_ptr<engine::Mesh> Triangle(float offset) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->vertices = {{offset, 0, 0}, {offset + 1, 0, 0}, {offset, 0, 1}};
    mesh->triangles = {0, 2, 1};
    return mesh;
}

TEST(AutoWeld, ThresholdZeroKeepsEveryVertexInOrder) {
    engine::Mesh mesh;
    // Vertices 0 and 1 are equal, yet both must survive a threshold of zero. The mesh starts
    // without normals and ends with one per vertex.
    mesh.vertices = {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0.5f, 0.5f, 0}};
    mesh.triangles = {0, 1, 2, 1, 2, 3};
    const auto before = mesh.vertices;
    engine::Mesh& out = MeshOptimizer::AutoWeld(mesh, 0.0f, 1.0f);
    EXPECT_EQ(&out, &mesh);
    EXPECT_EQ(mesh.vertices, before);
    EXPECT_EQ(mesh.triangles, (std::vector<std::uint32_t>{0, 1, 2, 1, 2, 3}));
    EXPECT_EQ(mesh.normals.size(), before.size());
}

TEST(AutoWeld, DuplicatesInOneCellMergeIntoTheFirst) {
    engine::Mesh mesh;
    // All but the last vertex share one cell of size 1. Vertex 3 is 0.001 from vertex 0, more than
    // 1e-4, but the squared distance of 1e-6 is less, and it merges. Vertex 4 moves down to index
    // 2, and the second triangle is kept as 0, 0, 2 although it no longer has an area.
    mesh.vertices = {{0.1f, 0, 0}, {0.9f, 0, 0}, {0.1f, 0, 0}, {0.1f, 0.001f, 0}, {0.9f, 1, 0}};
    mesh.triangles = {0, 1, 4, 2, 3, 4};
    mesh.colors.assign(5, engine::Color(1.0f));
    MeshOptimizer::AutoWeld(mesh, 1e-4f, 1.0f);
    EXPECT_EQ(mesh.vertices, (std::vector<glm::vec3>{{0.1f, 0, 0}, {0.9f, 0, 0}, {0.9f, 1, 0}}));
    EXPECT_EQ(mesh.triangles, (std::vector<std::uint32_t>{0, 1, 2, 0, 0, 2}));
    EXPECT_TRUE(mesh.colors.empty()) << "other attributes are dropped";
}

TEST(AutoWeld, CloseVerticesInNeighbouringCellsStayApart) {
    engine::Mesh mesh;
    // min.x is 0, so 0.99 and 1.01 fall into cells 0 and 1.
    mesh.vertices = {{0, 0, 0}, {0.99f, 0, 0}, {1.01f, 0, 0}};
    mesh.triangles = {0, 1, 2};
    // The squared distance of the close pair is 0.0004, below the threshold of 0.01, so it is the
    // cell border that keeps them apart.
    MeshOptimizer::AutoWeld(mesh, 0.01f, 1.0f);
    EXPECT_EQ(mesh.vertices.size(), 3u);
}

TEST(AutoWeld, BadInputLeavesTheMeshAndSaysWhy) {
    engine::LogCapture log;
    engine::Mesh mesh = *Triangle(0);
    MeshOptimizer::AutoWeld(mesh, 1.0f, 0.0f);
    EXPECT_EQ(mesh.vertices.size(), 3u);
    EXPECT_TRUE(log.Contains("bucketStep", true));

    mesh.triangles = {0, 1, 7};  // an index past the vertices
    MeshOptimizer::AutoWeld(mesh, 0.0f, 1.0f);
    EXPECT_TRUE(mesh.triangles.empty());
    EXPECT_TRUE(log.Contains("out of range", true));
}

TEST(CombineMesh, MergesSameMaterialChildrenInWorldSpaceAtTheOrigin) {
    engine::World world;
    engine::Scene& scene = world.AddScene("Test", 0);
    auto shared = std::make_shared<engine::Material>("Scenery", "lit");
    auto other = std::make_shared<engine::Material>("Other", "lit");
    engine::GameObject* root = nullptr;
    engine::MeshRenderer *sameRenderer = nullptr, *otherRenderer = nullptr;
    {
        engine::ConstructionScope construction;
        root = &world.CreateObjectIn("Scenery", scene);
        root->transform().SetPosition({5, 0, 0});
        root->transform().SetEulerAngles({0, 90, 0});
        root->AddComponent<engine::MeshFilter>();
        root->AddComponent<engine::MeshRenderer>().sharedMaterial = shared;
        // No child exists yet at this point, so the merge can pick up the children only later, on
        // the first frame.
        root->AddComponent<MeshOptimizer>();

        auto& same = world.CreateObject("Same", &root->transform());
        same.transform().localPosition = {0, 0, 2};
        same.AddComponent<engine::MeshFilter>().mesh = Triangle(0);
        sameRenderer = &same.AddComponent<engine::MeshRenderer>();
        sameRenderer->sharedMaterial = shared;

        auto& different = world.CreateObject("Different", &root->transform());
        different.AddComponent<engine::MeshFilter>().mesh = Triangle(0);
        otherRenderer = &different.AddComponent<engine::MeshRenderer>();
        otherRenderer->sharedMaterial = other;

        // A filter without a mesh must add nothing to the merge, even when its material matches.
        auto& empty = world.CreateObject("Empty", &root->transform());
        empty.AddComponent<engine::MeshFilter>();
        empty.AddComponent<engine::MeshRenderer>().sharedMaterial = shared;
    }
    // Taken before the step, because the merge moves the root to the origin and the children move
    // with it.
    const glm::mat4 sameToWorld = sameRenderer->transform().localToWorldMatrix();
    world.Step(1.0f / 60.0f);

    const auto& combined = *root->GetComponent<engine::MeshFilter>()->mesh;
    ASSERT_EQ(combined.vertices.size(), 3u) << "only the child with the shared material";
    // The root at x = 5, turned by 90 degrees, puts the child at (7, 0, 0) and the child's vertex
    // (1, 0, 0) at about (7, 0, -1).
    const glm::vec3 expected = glm::vec3(sameToWorld * glm::vec4(1, 0, 0, 1));
    EXPECT_NEAR(combined.vertices[1].x, expected.x, 1e-5f);
    EXPECT_NEAR(combined.vertices[1].z, expected.z, 1e-5f);
    // The merged child has to stop drawing, or its triangle would show twice.
    EXPECT_FALSE(sameRenderer->enabled());
    EXPECT_TRUE(otherRenderer->enabled()) << "another material is left alone";
    EXPECT_TRUE(root->GetComponent<engine::MeshRenderer>()->enabled());
    EXPECT_EQ(root->transform().position(), glm::vec3(0.0f));
    EXPECT_NEAR(glm::length(root->transform().eulerAngles()), 0.0f, 1e-4f);
    // Because the object now stands at the origin, the world-space mesh shows in place.
    EXPECT_NEAR(root->transform().TransformPoint(combined.vertices[1]).x, expected.x, 1e-5f);
}

}  // namespace
