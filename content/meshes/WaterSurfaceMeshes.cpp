// WaterSurfaceMeshes: the flat water surfaces the water animation raises band by band.

#include "content/meshes/WaterSurfaceMeshes.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "content/meshes/PieceDimensions.h"

namespace content::meshes {

namespace {

constexpr float kW = kWaterHalfWidth;
constexpr float kPi = 3.14159265359f;
// A light, sky-lit blue: far lighter than a dry channel's floor.
constexpr engine::Color kWaterBlue{0.42f, 0.74f, 0.92f, 0.0f};

// Positions (x, z) of the surface's vertices and its triangles, always wound to face up.
class Surface {
  public:
    explicit Surface(std::size_t vertexCount) : points_(vertexCount) {}

    void Place(std::uint32_t index, float x, float z) { points_.at(index) = {x, z}; }

    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const glm::vec2 ab = points_.at(b) - points_.at(a), ac = points_.at(c) - points_.at(a);
        // Seen from above, with y up and z towards the viewer, a face points up when the
        // y component of (b - a) x (c - a) is positive.
        const float up = ab.y * ac.x - ab.x * ac.y;
        if (up >= 0.0f) {
            triangles_.insert(triangles_.end(), {a, b, c});
        } else {
            triangles_.insert(triangles_.end(), {a, c, b});
        }
    }

    // A quad given by its corners in order around it.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    // Triangulates the strip between two rows of vertices, each listed from one side of the
    // channel to the other, by always advancing along the row whose next vertex is nearer.
    void Stitch(const std::vector<std::uint32_t>& rowA, const std::vector<std::uint32_t>& rowB) {
        std::size_t i = 0, j = 0;
        while (i + 1 < rowA.size() || j + 1 < rowB.size()) {
            const bool advanceA =
                j + 1 >= rowB.size() ||
                (i + 1 < rowA.size() && glm::distance(points_[rowA[i + 1]], points_[rowB[j]]) <
                                            glm::distance(points_[rowA[i]], points_[rowB[j + 1]]));
            if (advanceA) {
                Triangle(rowA[i], rowA[i + 1], rowB[j]);
                ++i;
            } else {
                Triangle(rowA[i], rowB[j + 1], rowB[j]);
                ++j;
            }
        }
    }

    std::shared_ptr<engine::Mesh> ToMesh(const std::string& name) const {
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->name = name;
        for (const glm::vec2& p : points_) {
            mesh->vertices.emplace_back(p.x, 0.0f, p.y);
            mesh->normals.emplace_back(0.0f, 1.0f, 0.0f);
            mesh->colors.push_back(kWaterBlue);
            mesh->uv.emplace_back(p.x + 0.5f, p.y + 0.5f);
        }
        mesh->triangles = triangles_;
        mesh->MarkChanged();
        return mesh;
    }

  private:
    std::vector<glm::vec2> points_;
    std::vector<std::uint32_t> triangles_;
};

Surface Straight() {
    Surface surface(10);
    for (std::uint32_t i = 0; i < 5; ++i) {
        const float z = 0.5f - 0.25f * static_cast<float>(i);
        surface.Place(2 * i, kW, z);
        surface.Place(2 * i + 1, -kW, z);
        if (i > 0)
            surface.Quad(2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i);
    }
    return surface;
}

Surface LongStraight() {
    Surface surface(60);
    // Rows that carry two extra vertices, with those vertices from the +x side inwards.
    const std::array<std::array<std::uint32_t, 3>, 5> extraRows{
        {{4, 50, 51}, {8, 53, 52}, {12, 54, 55}, {16, 56, 57}, {20, 58, 59}}};
    std::vector<std::uint32_t> previous;
    for (std::uint32_t i = 0; i < 25; ++i) {
        const float z = 0.5f - static_cast<float>(i) / 24.0f;
        surface.Place(2 * i, kW, z);
        surface.Place(2 * i + 1, -kW, z);
        std::vector<std::uint32_t> row{2 * i, 2 * i + 1};
        for (const auto& extra : extraRows) {
            if (extra[0] != i)
                continue;
            surface.Place(extra[1], kW / 3.0f, z);
            surface.Place(extra[2], -kW / 3.0f, z);
            row = {2 * i, extra[1], extra[2], 2 * i + 1};
        }
        if (!previous.empty())
            surface.Stitch(previous, row);
        previous = row;
    }
    return surface;
}

Surface Corner() {
    Surface surface(10);
    for (std::uint32_t j = 0; j < 5; ++j) {
        // Angle 0 points from the bend's centre to the R180 edge, a quarter turn to the R90 edge.
        const float angle = 0.5f * kPi * static_cast<float>(j) / 4.0f;
        const float c = std::cos(angle), s = std::sin(angle);
        const float inner = kCornerRadius - kW, outer = kCornerRadius + kW;
        surface.Place(2 * j, kCornerPivot.x - inner * c, kCornerPivot.z + inner * s);
        surface.Place(2 * j + 1, kCornerPivot.x - outer * c, kCornerPivot.z + outer * s);
        if (j > 0)
            surface.Quad(2 * j - 2, 2 * j - 1, 2 * j + 1, 2 * j);
    }
    return surface;
}

// The junction's vertices, by quadrant: (+x,+z), (-x,+z), (-x,-z), (+x,-z), going round.
struct Junction {
    std::array<std::uint32_t, 4> corner;
    std::array<std::uint32_t, 4> inner;
    std::uint32_t middleTop, middleBottom;  // towards +z and towards -z
};

void AddJunction(Surface& surface, const Junction& junction) {
    const std::array<glm::vec2, 4> sign{glm::vec2(1, 1), glm::vec2(-1, 1), glm::vec2(-1, -1),
                                        glm::vec2(1, -1)};
    for (int q = 0; q < 4; ++q) {
        surface.Place(junction.corner[q], sign[q].x * kW, sign[q].y * kW);
        surface.Place(junction.inner[q], sign[q].x * kW * 0.5f, sign[q].y * kW * 0.5f);
    }
    const float middle = kW * 0.2f;
    surface.Place(junction.middleTop, 0.0f, middle);
    surface.Place(junction.middleBottom, 0.0f, -middle);
    for (int q = 0; q < 4; ++q) {
        const int n = (q + 1) % 4;
        surface.Quad(junction.corner[q], junction.corner[n], junction.inner[n], junction.inner[q]);
    }
    const auto& in = junction.inner;
    const auto top = junction.middleTop, bottom = junction.middleBottom;
    surface.Triangle(in[0], in[1], top);
    surface.Triangle(in[1], in[2], bottom);
    surface.Triangle(in[1], bottom, top);
    surface.Triangle(in[2], in[3], bottom);
    surface.Triangle(in[3], in[0], top);
    surface.Triangle(in[3], top, bottom);
}

// One arm: its edge pair in slot `slot` and the two junction corners it meets.
void AddArm(Surface& surface, int slot, std::uint32_t plusSide, std::uint32_t minusSide,
            std::uint32_t cornerPlus, std::uint32_t cornerMinus) {
    // plusSide lies towards +x (R0, R180 edges) or +z (R90, R270 edges).
    const bool alongZ = slot == 0 || slot == 2;
    const float edge = slot < 2 ? 0.5f : -0.5f;
    if (alongZ) {
        surface.Place(plusSide, kW, edge);
        surface.Place(minusSide, -kW, edge);
    } else {
        surface.Place(plusSide, edge, kW);
        surface.Place(minusSide, edge, -kW);
    }
    surface.Quad(plusSide, minusSide, cornerMinus, cornerPlus);
}

Surface Tee() {
    Surface surface(16);
    AddJunction(surface, {{3, 4, 7, 6}, {14, 10, 15, 11}, 12, 13});
    AddArm(surface, 0, 0, 1, 3, 4);
    AddArm(surface, 1, 2, 5, 3, 6);
    AddArm(surface, 2, 8, 9, 6, 7);
    return surface;
}

Surface Cross() {
    Surface surface(18);
    AddJunction(surface, {{3, 4, 8, 7}, {16, 12, 17, 13}, 14, 15});
    AddArm(surface, 0, 0, 1, 3, 4);
    AddArm(surface, 1, 2, 6, 3, 7);
    AddArm(surface, 2, 10, 11, 7, 8);
    AddArm(surface, 3, 5, 9, 4, 8);
    return surface;
}

Surface Layout(WaterSurfaceKind kind) {
    switch (kind) {
        case WaterSurfaceKind::LongStraight:
            return LongStraight();
        case WaterSurfaceKind::Corner:
            return Corner();
        case WaterSurfaceKind::Tee:
            return Tee();
        case WaterSurfaceKind::Cross:
            return Cross();
        default:
            return Straight();
    }
}

}  // namespace

std::shared_ptr<engine::Mesh> WaterSurfaceMeshes::BuildFresh(WaterSurfaceKind kind) {
    return Layout(kind).ToMesh(std::string("Water_") + WaterSurfaceKindName(kind));
}

std::shared_ptr<engine::Mesh> WaterSurfaceMeshes::Build(WaterSurfaceKind kind) {
    static const auto cache = [] {
        std::array<std::shared_ptr<engine::Mesh>, kAllWaterSurfaceKinds.size()> meshes;
        for (const WaterSurfaceKind each : kAllWaterSurfaceKinds) {
            meshes[static_cast<std::size_t>(each)] = BuildFresh(each);
        }
        return meshes;
    }();
    return cache.at(static_cast<std::size_t>(kind));
}

}  // namespace content::meshes
