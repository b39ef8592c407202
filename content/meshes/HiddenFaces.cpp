// HiddenFaces: the faces of a mesh's blocks that other blocks cover.

#include "content/meshes/HiddenFaces.h"

#include <cmath>
#include <map>
#include <tuple>

namespace content::meshes {
namespace {

constexpr float kOnThePlane = 1e-4f;  // a tenth of a millimetre
constexpr float kInside = 1e-5f;

// The faces of one plane, either way up, share a key: their normal turned to point the same
// way, rounded.
std::tuple<long, long, long> PlaneKey(const glm::vec3& normal) {
    glm::vec3 n = normal;
    const bool flip = n.x < -1e-3f || (std::abs(n.x) <= 1e-3f && n.y < -1e-3f) ||
                      (std::abs(n.x) <= 1e-3f && std::abs(n.y) <= 1e-3f && n.z < 0.0f);
    if (flip)
        n = -n;
    return {std::lround(n.x * 100.0f), std::lround(n.y * 100.0f), std::lround(n.z * 100.0f)};
}

}  // namespace

bool HiddenFaces::SameCorners(const BlockFace& a, const BlockFace& b) {
    for (const glm::vec3& p : a.corners) {
        bool found = false;
        for (const glm::vec3& q : b.corners)
            found = found || glm::all(glm::lessThan(glm::abs(p - q), glm::vec3(kOnThePlane)));
        if (!found)
            return false;
    }
    return true;
}

bool HiddenFaces::Covers(const BlockFace& cover, const BlockFace& face) {
    if (cover.block == face.block || glm::dot(cover.normal, face.normal) > -0.99f)
        return false;
    // Two blocks that meet in a twisted face (a screw's blade) have the same four corners.
    if (SameCorners(cover, face))
        return true;
    const auto& p = cover.corners;
    for (const glm::vec3& q : face.corners)
        if (std::abs(glm::dot(cover.normal, q - p[0])) > kOnThePlane)
            return false;
    // Inside every edge of the cover, whichever way round its corners go.
    const glm::vec3 winding = glm::cross(p[2] - p[0], p[3] - p[1]);
    for (std::size_t i = 0; i < 4; ++i) {
        const glm::vec3 edge = p[(i + 1) % 4] - p[i];
        const float length = glm::length(edge);
        for (const glm::vec3& q : face.corners)
            if (glm::dot(glm::cross(edge, q - p[i]), winding) <
                -kInside * length * glm::length(winding))
                return false;
    }
    return true;
}

std::vector<bool> HiddenFaces::Find(const std::vector<BlockFace>& faces,
                                    const std::vector<BlockFace>& covers) {
    std::map<std::tuple<long, long, long>, std::vector<const BlockFace*>> byPlane;
    for (const BlockFace& face : faces)
        byPlane[PlaneKey(face.normal)].push_back(&face);
    for (const BlockFace& cover : covers)
        byPlane[PlaneKey(cover.normal)].push_back(&cover);
    std::vector<bool> hidden(faces.size(), false);
    for (std::size_t i = 0; i < faces.size(); ++i)
        for (const BlockFace* cover : byPlane[PlaneKey(faces[i].normal)])
            if (Covers(*cover, faces[i])) {
                hidden[i] = true;
                break;
            }
    return hidden;
}

}  // namespace content::meshes
