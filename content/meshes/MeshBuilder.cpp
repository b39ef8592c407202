// MeshBuilder: collects faceted geometry with per-vertex colours.

#include "content/meshes/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "content/meshes/HiddenFaces.h"

namespace content::meshes {

namespace {

// Builds a coloured mesh by appending positions, normals and colours in step and indexing them as
// triangles. Tiers, boxes and arc blocks all go through AddBlock, which makes its faces with
// AddQuad; cylinders write their smooth sides directly and use AddTriangle for the caps. While
// AddBlock runs, block_ tags its quads, so that Finish can drop the faces that other blocks cover
// before it hands the mesh over. Finish then leaves a new empty mesh of the same name in the
// builder.
glm::vec3 FaceNormal(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c) {
    const glm::vec3 n = glm::cross(b - a, c - a);
    const float length = glm::length(n);
    // Corners in a line span no area and have no direction; dividing by zero would put NaN in the
    // normal, so straight up is used.
    return length > 0.0f ? n / length : glm::vec3(0.0f, 1.0f, 0.0f);
}

// Two unit vectors perpendicular to `axis` and to each other.
std::pair<glm::vec3, glm::vec3> Perpendiculars(const glm::vec3& axis) {
    // The helper must not be near parallel to the axis, or the cross product shrinks towards zero
    // and cannot be normalised. For the axis (0, 1, 0) the x axis is taken, giving u = (0, 0, -1)
    // and v = (-1, 0, 0).
    const glm::vec3 helper =
        std::abs(axis.y) < 0.9f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
    const glm::vec3 u = glm::normalize(glm::cross(axis, helper));
    // Unit length only because `axis` is a unit vector at right angles to u.
    return {u, glm::cross(axis, u)};
}

}  // namespace

MeshBuilder::MeshBuilder(std::string meshName) : mesh_(std::make_shared<engine::Mesh>()) {
    mesh_->name = std::move(meshName);
}

// The three arrays grow together, so one index addresses position, normal and colour alike; the
// index returned is what the triangle list stores.
std::uint32_t MeshBuilder::AddVertex(const glm::vec3& position, const glm::vec3& normal,
                                     const engine::Color& color) {
    mesh_->vertices.push_back(position);
    mesh_->normals.push_back(normal);
    mesh_->colors.push_back(color);
    return static_cast<std::uint32_t>(mesh_->vertices.size() - 1);
}

void MeshBuilder::AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                              const glm::vec3& outward, const engine::Color& color) {
    glm::vec3 normal = FaceNormal(a, b, c);
    const bool flip = glm::dot(normal, outward) < 0.0f;
    // Negating the normal alone would leave the winding facing the other way, so b and c change
    // places below as well.
    if (flip)
        normal = -normal;
    const auto ia = AddVertex(a, normal, color);
    const auto ib = AddVertex(flip ? c : b, normal, color);
    const auto ic = AddVertex(flip ? b : c, normal, color);
    mesh_->triangles.insert(mesh_->triangles.end(), {ia, ib, ic});
}

void MeshBuilder::AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                          const glm::vec3& d, const glm::vec3& outward,
                          const engine::Color& color) {
    // The cross product of the diagonals weighs all four corners, so a slightly twisted quad gets
    // one average normal. For a unit square its length is 2, twice the area.
    glm::vec3 normal = glm::cross(c - a, d - b);
    const float length = glm::length(normal);
    normal = length > 0.0f ? normal / length : glm::vec3(0.0f, 1.0f, 0.0f);
    const bool flip = glm::dot(normal, outward) < 0.0f;
    if (flip)
        normal = -normal;
    // Only a block's faces close a solid; a lone quad may be one side of a thin sheet.
    if (block_ >= 0)
        quads_.push_back(
            {static_cast<std::uint32_t>(mesh_->vertices.size()), mesh_->triangles.size(), block_});
    // Swapping b and d reverses the order around the quad but keeps the a-c diagonal, along which
    // both triangles are split.
    const auto ia = AddVertex(a, normal, color);
    const auto ib = AddVertex(flip ? d : b, normal, color);
    const auto ic = AddVertex(c, normal, color);
    const auto id = AddVertex(flip ? b : d, normal, color);
    mesh_->triangles.insert(mesh_->triangles.end(), {ia, ib, ic, ia, ic, id});
}

void MeshBuilder::AddTier(float y0, float y1, float r0, float r1, const engine::Color& color) {
    const std::array<glm::vec3, 4> bottom{glm::vec3(-r0, y0, -r0), glm::vec3(r0, y0, -r0),
                                          glm::vec3(r0, y0, r0), glm::vec3(-r0, y0, r0)};
    const std::array<glm::vec3, 4> top{glm::vec3(-r1, y1, -r1), glm::vec3(r1, y1, -r1),
                                       glm::vec3(r1, y1, r1), glm::vec3(-r1, y1, r1)};
    AddBlock(bottom, top, color, true);
}

void MeshBuilder::AddBlock(const std::array<glm::vec3, 4>& bottom,
                           const std::array<glm::vec3, 4>& top, const engine::Color& color,
                           bool withBottom) {
    // The mean of the eight corners lies inside a convex block, so the direction from it to a
    // face's centre is a usable outward hint whichever way round the corners were given.
    glm::vec3 centre(0.0f);
    for (int i = 0; i < 4; ++i)
        centre += bottom[i] + top[i];
    centre /= 8.0f;
    const glm::vec3 topCentre = (top[0] + top[1] + top[2] + top[3]) * 0.25f;
    const glm::vec3 bottomCentre = (bottom[0] + bottom[1] + bottom[2] + bottom[3]) * 0.25f;
    // Set before the first AddQuad so that all faces of this block carry the same number; a block
    // never hides its own faces.
    block_ = blocks_++;
    AddQuad(top[0], top[1], top[2], top[3], topCentre - centre, Shade(color, 1.06f));
    if (withBottom) {
        AddQuad(bottom[0], bottom[1], bottom[2], bottom[3], bottomCentre - centre,
                Shade(color, 0.8f));
    } else {
        // The undrawn bottom is still remembered, because it can cover the top of a block beneath
        // it.
        leftOutBottoms_.push_back({bottom, glm::normalize(bottomCentre - centre), block_});
    }
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        const glm::vec3 faceCentre = (bottom[i] + bottom[j] + top[i] + top[j]) * 0.25f;
        AddQuad(bottom[i], bottom[j], top[j], top[i], faceCentre - centre, Shade(color, 0.9f));
    }
    // Back to -1, so that quads added on their own later are not taken for faces of a solid.
    block_ = -1;
}

void MeshBuilder::AddBox(const glm::vec3& lo, const glm::vec3& hi, const engine::Color& color,
                         bool withBottom) {
    const std::array<glm::vec3, 4> bottom{glm::vec3(lo.x, lo.y, lo.z), glm::vec3(hi.x, lo.y, lo.z),
                                          glm::vec3(hi.x, lo.y, hi.z), glm::vec3(lo.x, lo.y, hi.z)};
    std::array<glm::vec3, 4> top = bottom;
    for (auto& corner : top)
        corner.y = hi.y;
    AddBlock(bottom, top, color, withBottom);
}

void MeshBuilder::AddArcBlock(const glm::vec3& pivot, float r0, float r1, float a0, float a1,
                              float y0, float y1, const engine::Color& color) {
    // Angle 0 points along -x and a quarter turn along +z: with r = 1 about the origin, (-1, y, 0)
    // and (0, y, 1).
    const auto at = [&](float r, float angle, float y) {
        return glm::vec3(pivot.x - r * std::cos(angle), y, pivot.z + r * std::sin(angle));
    };
    // Only the end angles are sampled, so the curved sides become straight chords; a rounder ring
    // needs more and narrower blocks.
    const std::array<glm::vec3, 4> bottom{at(r0, a0, y0), at(r1, a0, y0), at(r1, a1, y0),
                                          at(r0, a1, y0)};
    const std::array<glm::vec3, 4> top{at(r0, a0, y1), at(r1, a0, y1), at(r1, a1, y1),
                                       at(r0, a1, y1)};
    AddBlock(bottom, top, color);
}

void MeshBuilder::AddCylinder(const glm::vec3& base, const glm::vec3& axis, float radius,
                              int segments, const engine::Color& color, bool withCaps) {
    // An axis without length has no direction and fewer than three segments enclose nothing, so
    // such a call adds no geometry.
    const float length = glm::length(axis);
    if (length <= 0.0f || segments < 3)
        return;
    const glm::vec3 along = axis / length;
    // Plain locals, not a structured binding: clang 14 cannot capture those in a lambda.
    const auto perpendiculars = Perpendiculars(along);
    const glm::vec3 u = perpendiculars.first, v = perpendiculars.second;
    const float step = 6.28318530718f / static_cast<float>(segments);
    const auto radial = [&](int i) {
        const float angle = step * static_cast<float>(i);
        return u * std::cos(angle) + v * std::sin(angle);
    };
    for (int i = 0; i < segments; ++i) {
        // The last step reaches a full turn and so closes the side onto the first segment, within
        // rounding.
        const glm::vec3 n0 = radial(i), n1 = radial(i + 1);
        const glm::vec3 p0 = base + n0 * radius, p1 = base + n1 * radius;
        const glm::vec3 q0 = p0 + axis, q1 = p1 + axis;
        // Smooth side: each corner keeps its own radial normal.
        const auto a = AddVertex(p0, n0, color), b = AddVertex(p1, n1, color);
        const auto c = AddVertex(q1, n1, color), d = AddVertex(q0, n0, color);
        // The sum of the two corner normals points out through the middle of the segment and
        // serves as the outward hint.
        const bool flip = glm::dot(glm::cross(p1 - p0, q1 - p0), n0 + n1) < 0.0f;
        if (flip) {
            mesh_->triangles.insert(mesh_->triangles.end(), {a, c, b, a, d, c});
        } else {
            mesh_->triangles.insert(mesh_->triangles.end(), {a, b, c, a, c, d});
        }
        // Caps have vertices of their own with a flat normal, which keeps the rim a sharp edge.
        // They double the triangles: 10 segments give 20 for the side and 20 for the caps.
        if (withCaps) {
            AddTriangle(base, p1, p0, -along, Shade(color, 0.85f));
            AddTriangle(base + axis, q0, q1, along, Shade(color, 1.05f));
        }
    }
}

// Works in three steps: mark the covered quads, close the gaps in the vertex arrays, then renumber
// the remaining indices. Triangles and cylinder sides are not in quads_, so they neither hide
// anything nor get removed.
void MeshBuilder::RemoveFacesBetweenBlocks() {
    engine::Mesh& mesh = *mesh_;
    std::vector<BlockFace> faces;
    for (const Quad& quad : quads_) {
        BlockFace face{{}, mesh.normals[quad.firstVertex], quad.block};
        for (std::size_t k = 0; k < 4; ++k)
            face.corners[k] = mesh.vertices[quad.firstVertex + k];
        faces.push_back(face);
    }
    // All faces are judged before any is removed, so two touching faces that cover each other both
    // go.
    const std::vector<bool> hidden = HiddenFaces::Find(faces, leftOutBottoms_);
    std::vector<bool> dropVertex(mesh.vertices.size(), false), dropIndex(mesh.triangles.size());
    for (std::size_t q = 0; q < quads_.size(); ++q)
        if (hidden[q]) {
            // Dropping all four vertices is possible because no other face shares them.
            std::fill_n(dropVertex.begin() + quads_[q].firstVertex, 4, true);
            std::fill_n(dropIndex.begin() + static_cast<std::ptrdiff_t>(quads_[q].firstIndex), 6,
                        true);
        }
    std::vector<std::uint32_t> newIndex(mesh.vertices.size());
    std::size_t kept = 0;
    for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
        // Each vertex moves down by the number dropped before it: if vertices 4 to 7 go, vertex 8
        // becomes 4. Dropped vertices get a number too, but no remaining index refers to them.
        newIndex[v] = static_cast<std::uint32_t>(kept);
        if (dropVertex[v])
            continue;
        // Copying in place works because `kept` never runs ahead of `v`.
        mesh.vertices[kept] = mesh.vertices[v];
        mesh.normals[kept] = mesh.normals[v];
        mesh.colors[kept] = mesh.colors[v];
        ++kept;
    }
    mesh.vertices.resize(kept);
    mesh.normals.resize(kept);
    mesh.colors.resize(kept);
    std::size_t keptIndices = 0;
    for (std::size_t i = 0; i < mesh.triangles.size(); ++i)
        if (!dropIndex[i])
            mesh.triangles[keptIndices++] = newIndex[mesh.triangles[i]];
    mesh.triangles.resize(keptIndices);
    // The recorded offsets no longer match the compacted arrays, so they must not outlive this
    // call.
    quads_.clear();
    leftOutBottoms_.clear();
    blocks_ = 0;
}

std::shared_ptr<engine::Mesh> MeshBuilder::Finish() {
    RemoveFacesBetweenBlocks();
    auto finished = std::move(mesh_);
    // The move left mesh_ null, while AddVertex and TriangleCount dereference it.
    mesh_ = std::make_shared<engine::Mesh>();
    mesh_->name = finished->name;
    finished->MarkChanged();
    return finished;
}

// Channels are clamped one by one, so a bright colour can shift in hue once a channel reaches 1.
engine::Color Shade(const engine::Color& color, float factor) {
    return {glm::clamp(color.r * factor, 0.0f, 1.0f), glm::clamp(color.g * factor, 0.0f, 1.0f),
            glm::clamp(color.b * factor, 0.0f, 1.0f), color.a};
}

float StoneTone(int index) {
    // A small integer hash keeps neighbouring blocks apart without any random state.
    unsigned h = static_cast<unsigned>(index) * 2654435761u;
    h ^= h >> 13;
    // The remainder 0 to 999 is spread over 0.9 to 1.1. Index 0 hashes to 0 and gives 0.9; index 1
    // leaves 290 and gives about 0.958.
    return 0.9f + 0.2f * static_cast<float>(h % 1000u) / 999.0f;
}

}  // namespace content::meshes
