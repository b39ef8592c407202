#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "content/meshes/HiddenFaces.h"

#include "engine/render/Mesh.h"

namespace content::meshes {

// Collects faceted geometry with per-vertex colours. Every face gets its own vertices and a
// flat normal, and its winding is chosen from an outward hint, so callers only say where a face
// is and which side is its outside. The meshes are coloured, never textured, so they carry no
// texture coordinates.
class MeshBuilder {
  public:
    explicit MeshBuilder(std::string meshName);

    // A flat polygon (3 or 4 corners, in either order around it) facing `outward`.
    void AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c,
                     const glm::vec3& outward, const engine::Color& color);
    void AddQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                 const glm::vec3& outward, const engine::Color& color);

    // A six-sided block given its bottom corners and top corners, each four in order around
    // the block (the i-th top corner above the i-th bottom corner). With `withBottom` false the
    // face resting on the ground is left out.
    void AddBlock(const std::array<glm::vec3, 4>& bottom, const std::array<glm::vec3, 4>& top,
                  const engine::Color& color, bool withBottom = false);
    // A square block about the y axis narrowing from half width r0 at y0 to r1 at y1: the tiers
    // of crowns, firs and towers.
    void AddTier(float y0, float y1, float r0, float r1, const engine::Color& color);
    // An axis-aligned box from `lo` to `hi`.
    void AddBox(const glm::vec3& lo, const glm::vec3& hi, const engine::Color& color,
                bool withBottom = false);
    // A block between radii r0 < r1 and angles a0 < a1 about `pivot` (y up), heights y0..y1;
    // angle a points along (-cos a, 0, sin a).
    void AddArcBlock(const glm::vec3& pivot, float r0, float r1, float a0, float a1, float y0,
                     float y1, const engine::Color& color);
    // A cylinder from `base` along `axis` (its length is the cylinder's), smooth sides, flat caps.
    void AddCylinder(const glm::vec3& base, const glm::vec3& axis, float radius, int segments,
                     const engine::Color& color, bool withCaps = true);

    std::size_t TriangleCount() const { return mesh_->triangles.size() / 3; }
    // Hands out the finished mesh, without the faces between blocks; the builder is empty
    // afterwards.
    std::shared_ptr<engine::Mesh> Finish();

  private:
    // Where a quad's four vertices and six indices begin.
    struct Quad {
        std::uint32_t firstVertex;
        std::size_t firstIndex;
        int block;
    };

    std::uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal,
                            const engine::Color& color);
    // Faces that other blocks cover are never seen (where two blocks meet, under a cap):
    // without them a board has far fewer triangles to draw.
    void RemoveFacesBetweenBlocks();

    std::shared_ptr<engine::Mesh> mesh_;
    std::vector<Quad> quads_;  // the faces of blocks
    int block_ = -1;           // the block being added, -1 outside one
    int blocks_ = 0;
    std::vector<BlockFace> leftOutBottoms_;  // they close their blocks all the same
};

// A colour made lighter (factor > 1) or darker (factor < 1), alpha kept.
engine::Color Shade(const engine::Color& color, float factor);
// A small deterministic tone variation in 0.9 .. 1.1 for block number `index` of a piece.
float StoneTone(int index);

}  // namespace content::meshes
