// MeshOptimizer: Merges, on its first frame.

#include "game/water/MeshOptimizer.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace aqueduct {

namespace {

// The mesh pointer does not own anything; CombineMesh holds the shared pointers in keepAlive until
// the entries have been used.
struct CombineEntry {
    const engine::Mesh* mesh;
    glm::mat4 matrix;
};

// Appends one mesh, moved by its matrix, to the combined mesh.
void AppendMesh(engine::Mesh& into, const CombineEntry& entry) {
    const engine::Mesh& from = *entry.mesh;
    // The vertex count before appending is the offset for the new indices: with 8 vertices already
    // present, index 2 of the added mesh becomes 10. It has to be read before the loop below grows
    // the list.
    const auto base = static_cast<std::uint32_t>(into.vertices.size());
    const std::size_t count = from.vertices.size();
    for (const glm::vec3& v : from.vertices)
        into.vertices.push_back(glm::vec3(entry.matrix * glm::vec4(v, 1.0f)));
    // Missing colours and uvs are padded with defaults, so both lists grow by exactly one entry
    // per vertex and stay aligned when a mesh with colours follows one without.
    for (std::size_t i = 0; i < count; ++i) {
        into.colors.push_back(i < from.colors.size() ? from.colors[i] : engine::Color(1.0f));
        into.uv.push_back(i < from.uv.size() ? from.uv[i] : glm::vec2(0.0f));
    }
    for (std::uint32_t index : from.triangles)
        if (index < count)
            into.triangles.push_back(base + index);
}

// A grid cell of the welding buckets.
struct Cell {
    std::int64_t x, y, z;
    bool operator==(const Cell&) const = default;
};
// Multiplying between the steps makes the order of x, y and z count. Different cells may still
// share a hash; the equality operator tells them apart.
struct CellHash {
    std::size_t operator()(const Cell& c) const {
        std::size_t h = std::hash<std::int64_t>()(c.x);
        h = h * 1000003u ^ std::hash<std::int64_t>()(c.y);
        return h * 1000003u ^ std::hash<std::int64_t>()(c.z);
    }
};

// Counts whole steps from the minimum: value 2.7 with min 1.0 and step 0.5 gives 3.4, so cell 3.
std::int64_t CellIndex(float value, float min, float step) {
    const double index = std::floor((static_cast<double>(value) - min) / step);
    // Keeps non-finite and far-out positions inside a representable cell.
    constexpr double kLimit = 1e15;
    // The negated test is also true for NaN, which therefore lands in the lowest cell. Converting
    // NaN or an out-of-range double to an integer would be undefined behaviour.
    if (!(index > -kLimit))
        return static_cast<std::int64_t>(-kLimit);
    return static_cast<std::int64_t>(index < kLimit ? index : kLimit);
}

}  // namespace

void MeshOptimizer::OnCreate() {
    meshFilter = GetComponent<engine::MeshFilter>();
    meshRenderer = GetComponent<engine::MeshRenderer>();
}

void MeshOptimizer::OnFirstFrame() {
    CombineMesh(0.0f);
}

// Gathers the matching meshes, joins their world-space vertices and puts the result on this
// object. The matrices must be read before the transform is reset further down, because that reset
// also moves the children.
void MeshOptimizer::CombineMesh(float /*delay*/) {
    engine::MeshFilter* own = meshFilter.get();
    engine::MeshRenderer* ownRenderer = meshRenderer.get();
    if (!own || !ownRenderer)
        return;
    const std::shared_ptr<engine::Material> material = ownRenderer->sharedMaterial;
    std::vector<CombineEntry> entries;
    std::vector<std::shared_ptr<engine::Mesh>> keepAlive;
    for (engine::MeshFilter* filter : gameObject().GetComponentsInChildren<engine::MeshFilter>()) {
        // Materials are compared by pointer, so two separate materials with equal settings do not
        // merge. Meshes skipped here keep their renderer as it is.
        auto* renderer = filter->gameObject().GetComponent<engine::MeshRenderer>();
        if (!renderer || renderer->sharedMaterial != material || !filter->mesh)
            continue;
        keepAlive.push_back(filter->mesh);
        entries.push_back({filter->mesh.get(), filter->transform().localToWorldMatrix()});
        renderer->SetEnabled(false);
    }
    auto combined = std::make_shared<engine::Mesh>();
    combined->name = gameObject().name + " combined";
    for (const CombineEntry& entry : entries)
        AppendMesh(*combined, entry);
    combined->RecalculateNormals();
    combined->MarkChanged();
    own->mesh = combined;
    // Switched on after the loop, which may have switched off this same renderer along with the
    // others.
    ownRenderer->SetEnabled(true);
    // The merged mesh is in world coordinates; the object shows it in place from the origin.
    transform().SetPosition(glm::vec3(0.0f));
    transform().SetEulerAngles(glm::vec3(0.0f));
    gameObject().isStatic = true;
}

void MeshOptimizer::ShowMeshes() {
    SwitchStaticMeshes(true);
}

void MeshOptimizer::HideMeshes() {
    SwitchStaticMeshes(false);
}

// The separate meshes and the combined one are shown in turn, never both by this call. Objects
// that are not static or use another material keep their current state. The own renderer is set
// last, so its state holds even if the loop reached it too.
void MeshOptimizer::SwitchStaticMeshes(bool childrenOn) {
    engine::MeshRenderer* ownRenderer = meshRenderer.get();
    if (!ownRenderer)
        return;
    for (engine::MeshFilter* filter : gameObject().GetComponentsInChildren<engine::MeshFilter>()) {
        auto* renderer = filter->gameObject().GetComponent<engine::MeshRenderer>();
        if (filter->gameObject().isStatic && renderer &&
            renderer->sharedMaterial == ownRenderer->sharedMaterial && filter->mesh)
            renderer->SetEnabled(childrenOn);
    }
    ownRenderer->SetEnabled(!childrenOn);
}

// Works in three steps: find a kept vertex for every old one, rewrite the triangles through
// newIndex, then replace the mesh contents.
engine::Mesh& MeshOptimizer::AutoWeld(engine::Mesh& mesh, float threshold, float bucketStep) {
    if (!(bucketStep > 0.0f) || !std::isfinite(bucketStep)) {
        engine::Log::Error("AutoWeld: bucketStep must be a positive number");
        return mesh;
    }
    const std::vector<glm::vec3> positions = mesh.vertices;
    const std::size_t n = positions.size();
    glm::vec3 min(std::numeric_limits<float>::max());
    for (const glm::vec3& v : positions)
        min = glm::min(min, v);

    std::vector<glm::vec3> welded;
    welded.reserve(n);
    std::vector<std::uint32_t> newIndex(n, 0);
    std::unordered_map<Cell, std::vector<std::uint32_t>, CellHash> buckets;
    // The first vertex of a cluster is kept unmoved and later ones are compared only with kept
    // vertices. With threshold 0.01 and one shared cell, x = 0, 0.08 and 0.16 leave two vertices:
    // the second joins the first, but the third is 0.16 away from it and is kept.
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec3& v = positions[i];
        const Cell cell{CellIndex(v.x, min.x, bucketStep), CellIndex(v.y, min.y, bucketStep),
                        CellIndex(v.z, min.z, bucketStep)};
        std::vector<std::uint32_t>& bucket = buckets[cell];
        bool merged = false;
        for (std::uint32_t j : bucket) {
            const glm::vec3 d = welded[j] - v;
            // The distance is squared, so threshold 0.01 means closer than 0.1. The comparison is
            // strict: with threshold 0 even identical vertices stay separate.
            if (glm::dot(d, d) < threshold) {
                newIndex[i] = j;
                merged = true;
                break;
            }
        }
        if (merged)
            continue;
        const auto index = static_cast<std::uint32_t>(welded.size());
        welded.push_back(v);
        bucket.push_back(index);
        newIndex[i] = index;
    }

    std::vector<std::uint32_t> triangles;
    triangles.reserve(mesh.triangles.size());
    std::size_t dropped = 0;
    // An incomplete triple at the end is ignored, so 7 indices give two triangles. Writing t + 2
    // on the left avoids unsigned wraparound on an empty list.
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const std::uint32_t a = mesh.triangles[t], b = mesh.triangles[t + 1],
                            c = mesh.triangles[t + 2];
        // newIndex has n entries, so the range must be checked before it is indexed.
        if (a >= n || b >= n || c >= n) {
            ++dropped;
            continue;
        }
        triangles.insert(triangles.end(), {newIndex[a], newIndex[b], newIndex[c]});
    }
    if (dropped > 0)
        engine::Log::Error("AutoWeld: dropped " + std::to_string(dropped) +
                           " triangles with vertex indices out of range");
    // Clearing has to wait until the loop above has read the old triangles.
    mesh.Clear();
    mesh.vertices = std::move(welded);
    mesh.triangles = std::move(triangles);
    mesh.RecalculateNormals();
    mesh.MarkChanged();
    return mesh;
}

}  // namespace aqueduct
