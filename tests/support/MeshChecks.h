/*
 * Checks the structure of a triangle mesh and finds where a segment meets its surface. Corner and
 * FaceCross turn a triangle number into positions and a facing direction, on which
 * ExpectWellFormed bases its winding test. FirstHit does not validate indices, so a mesh of
 * doubtful origin should pass ExpectWellFormed first.
 */
#pragma once

#include <cmath>
#include <optional>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace meshes_test {

// Three consecutive indices form a triangle, so corner 1 of triangle 2 is read from index 7.
// Neither the triangle nor k is checked.
inline glm::vec3 Corner(const engine::Mesh& mesh, std::size_t triangle, int k) {
    return mesh.vertices[mesh.triangles[triangle * 3 + k]];
}

// The direction follows the winding order and the length is twice the triangle's area, hence near
// zero for a collapsed triangle.
inline glm::vec3 FaceCross(const engine::Mesh& mesh, std::size_t triangle) {
    const glm::vec3 a = Corner(mesh, triangle, 0);
    return glm::cross(Corner(mesh, triangle, 1) - a, Corner(mesh, triangle, 2) - a);
}

// Parallel arrays (texture coordinates may be left out), indices in range, unit normals, and every
// triangle wound so that its face agrees with the normals stored at its corners.
inline void ExpectWellFormed(const engine::Mesh& mesh) {
    const std::size_t n = mesh.vertices.size();
    ASSERT_GT(n, 0u) << mesh.name;
    ASSERT_EQ(mesh.normals.size(), n) << mesh.name;
    ASSERT_EQ(mesh.colors.size(), n) << mesh.name;
    if (!mesh.uv.empty()) {
        ASSERT_EQ(mesh.uv.size(), n) << mesh.name;
    }
    ASSERT_EQ(mesh.triangles.size() % 3, 0u) << mesh.name;
    ASSERT_GT(mesh.triangles.size(), 0u) << mesh.name;
    // Must come before the winding test, which uses these indices to read vertices and normals
    // unchecked.
    for (const auto index : mesh.triangles)
        ASSERT_LT(index, n) << mesh.name;
    for (std::size_t i = 0; i < n; ++i) {
        ASSERT_NEAR(glm::length(mesh.normals[i]), 1.0f, 1e-4f) << mesh.name << " vertex " << i;
    }
    int disagreeing = 0;
    for (std::size_t t = 0; t < mesh.triangles.size() / 3; ++t) {
        const glm::vec3 face = FaceCross(mesh, t);
        // A triangle with almost no area has no dependable direction, so it is left out of the
        // count.
        if (glm::length(face) < 1e-9f)
            continue;
        glm::vec3 stored(0.0f);
        for (int k = 0; k < 3; ++k)
            stored += mesh.normals[mesh.triangles[t * 3 + k]];
        // The sum of the corner normals stands for their average, since only the sign matters; a
        // face at right angles to it also counts as disagreeing.
        if (glm::dot(face, stored) <= 0.0f)
            ++disagreeing;
    }
    EXPECT_EQ(disagreeing, 0) << mesh.name << ": triangles wound against their normals";
}

// Distance along the segment from `from` to `to` (0..1) at which it first crosses a triangle.
inline std::optional<float> FirstHit(const engine::Mesh& mesh, const glm::vec3& from,
                                     const glm::vec3& to) {
    // Left unnormalised so that results are fractions of the segment: a surface 1 unit along a
    // segment of length 4 gives 0.25.
    const glm::vec3 dir = to - from;
    std::optional<float> nearest;
    for (std::size_t t = 0; t < mesh.triangles.size() / 3; ++t) {
        const glm::vec3 a = Corner(mesh, t, 0), b = Corner(mesh, t, 1), c = Corner(mesh, t, 2);
        const glm::vec3 e1 = b - a, e2 = c - a, p = glm::cross(dir, e2);
        const float det = glm::dot(e1, p);
        // A determinant near zero means that the segment runs parallel to the triangle or the
        // triangle is collapsed. Its sign is not tested, so hits from either side count.
        if (std::abs(det) < 1e-12f)
            continue;
        const glm::vec3 s = from - a;
        // u and v are barycentric coordinates; the point is inside when neither is negative and
        // their sum is at most 1.
        const float u = glm::dot(s, p) / det;
        if (u < 0.0f || u > 1.0f)
            continue;
        const glm::vec3 q = glm::cross(s, e1);
        const float v = glm::dot(dir, q) / det;
        if (v < 0.0f || u + v > 1.0f)
            continue;
        const float hit = glm::dot(e2, q) / det;
        // The triangles come in no particular order, so each is tried and the smallest fraction
        // kept.
        if (hit >= 0.0f && hit <= 1.0f && (!nearest || hit < *nearest))
            nearest = hit;
    }
    return nearest;
}

}  // namespace meshes_test
