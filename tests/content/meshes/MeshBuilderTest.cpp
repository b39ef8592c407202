// Tests of MeshBuilder: the faces that other blocks cover are left out of the finished mesh.

#include <gtest/gtest.h>

#include "content/meshes/MeshBuilder.h"
#include "support/MeshChecks.h"

using namespace content::meshes;

namespace {

const engine::Color kStone{0.8f, 0.7f, 0.5f, 1.0f};

// Triangles of the mesh whose normal is `normal` and whose corners all lie on the plane
// through `point` with that normal.
int TrianglesOn(const engine::Mesh& mesh, glm::vec3 normal, glm::vec3 point) {
    int count = 0;
    for (std::size_t t = 0; t < mesh.triangles.size() / 3; ++t) {
        bool on = glm::dot(mesh.normals[mesh.triangles[t * 3]], normal) > 0.99f;
        for (int k = 0; k < 3; ++k)
            on = on && std::abs(glm::dot(meshes_test::Corner(mesh, t, k) - point, normal)) < 1e-5f;
        count += on;
    }
    return count;
}

struct HiddenFaceCase {
    const char* name;
    void (*build)(MeshBuilder&);
    int triangles;  // what the finished mesh keeps
};

const HiddenFaceCase kCases[] = {
    // Two boxes side by side: where they meet both faces go (5 faces each without bottoms).
    {"boxes side by side",
     [](MeshBuilder& b) {
         b.AddBox({0, 0, 0}, {1, 1, 1}, kStone);
         b.AddBox({1, 0, 0}, {2, 1, 1}, kStone);
     },
     (10 - 2) * 2},
    // A cap wider than the wall it sits on hides the wall's top; its own sides all show.
    {"cap on a wall",
     [](MeshBuilder& b) {
         b.AddBox({0, 0, 0}, {1, 1, 1}, kStone);
         b.AddBox({-0.1f, 1, -0.1f}, {1.1f, 1.2f, 1.1f}, kStone);
     },
     (10 - 1) * 2},
    // A smaller box on a larger one hides nothing of the larger one's top.
    {"small box on a large one",
     [](MeshBuilder& b) {
         b.AddBox({0, 0, 0}, {1, 1, 1}, kStone);
         b.AddBox({0.2f, 1, 0.2f}, {0.8f, 1.2f, 0.8f}, kStone);
     },
     10 * 2},
    // A thin sheet drawn from both sides is two lone quads, not a block: both stay.
    {"two-sided sheet",
     [](MeshBuilder& b) {
         b.AddQuad({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, kStone);
         b.AddQuad({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, -1}, kStone);
     },
     2 * 2},
};

TEST(MeshBuilderTest, FacesThatOtherBlocksCoverAreLeftOut) {
    for (const HiddenFaceCase& c : kCases) {
        SCOPED_TRACE(c.name);
        MeshBuilder builder("Test");
        c.build(builder);
        const auto mesh = builder.Finish();
        meshes_test::ExpectWellFormed(*mesh);
        EXPECT_EQ(mesh->triangles.size() / 3, static_cast<std::size_t>(c.triangles));
    }
}

TEST(MeshBuilderTest, WhatStaysOfTwoBoxesIsTheirOutsideWithLoneTrianglesKept) {
    MeshBuilder builder("Test");
    builder.AddBox({0, 0, 0}, {1, 1, 1}, kStone);
    builder.AddTriangle({0, 2, 0}, {1, 2, 0}, {0, 2, 1}, {0, 1, 0}, kStone);
    builder.AddBox({1, 0, 0}, {2, 1, 1}, kStone);
    const auto mesh = builder.Finish();
    meshes_test::ExpectWellFormed(*mesh);
    EXPECT_EQ(TrianglesOn(*mesh, {1, 0, 0}, {1, 0, 0}), 0) << "the face where they meet";
    EXPECT_EQ(TrianglesOn(*mesh, {-1, 0, 0}, {1, 0, 0}), 0) << "the face where they meet";
    EXPECT_EQ(TrianglesOn(*mesh, {1, 0, 0}, {2, 0, 0}), 2) << "the far end";
    EXPECT_EQ(TrianglesOn(*mesh, {-1, 0, 0}, {0, 0, 0}), 2) << "the near end";
    EXPECT_EQ(TrianglesOn(*mesh, {0, 1, 0}, {0, 1, 0}), 4) << "both tops";
    EXPECT_EQ(TrianglesOn(*mesh, {0, 1, 0}, {0, 2, 0}), 1) << "the lone triangle";
}

}  // namespace
