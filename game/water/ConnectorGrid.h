#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

namespace aqueduct {

// A hash grid over a snapshot of points on the floor plane (x, z), used to find the connector
// that coincides with another without scanning every connector of the board. A lookup returns
// exactly what a scan of the points in index order returns: the lowest index whose point lies
// strictly closer than the joining distance and that the caller accepts.
class ConnectorGrid {
  public:
    static constexpr std::size_t npos = std::numeric_limits<std::size_t>::max();

    // Two floor points coincide when their squared distance is below 0.1.
    static bool Coincide(const glm::vec3& a, const glm::vec3& b) {
        const float dx = a.x - b.x;
        const float dz = a.z - b.z;
        return dx * dx + dz * dz < 0.1f;
    }

    // Indexes the points by their position in the list. A point that is left out (`present`
    // false) is never returned. The grid reads `points` in its lookups: keep the list alive
    // and unchanged until the next Build.
    void Build(const std::vector<glm::vec3>& points, const std::vector<char>& present);

    // The lowest index i whose point coincides with `p` and for which accept(i) holds, or npos.
    template <class Accept>
    std::size_t FindFirst(const glm::vec3& p, Accept&& accept) const {
        if (bucketStart_.empty() || !IsFinitePoint(p))
            return npos;
        // Cells are at least twice the joining distance wide, so every point that can
        // coincide with p lies in the 2 x 2 block of cells around p's nearest cell corner.
        const std::int64_t cx = NearCornerCell(p.x);
        const std::int64_t cz = NearCornerCell(p.z);
        std::size_t best = npos;
        for (std::int64_t dx = 0; dx <= 1; ++dx) {
            for (std::int64_t dz = 0; dz <= 1; ++dz) {
                const std::size_t bucket = BucketOf(cx + dx, cz + dz);
                // Entries of a bucket are in ascending index order: the first accepted one is
                // the best this bucket can offer.
                for (std::uint32_t k = bucketStart_[bucket]; k < bucketStart_[bucket + 1]; ++k) {
                    const std::size_t index = entries_[k];
                    if (index >= best)
                        break;
                    if (Coincide(p, (*points_)[index]) && accept(index)) {
                        best = index;
                        break;
                    }
                }
            }
        }
        return best;
    }

  private:
    static bool IsFinitePoint(const glm::vec3& p);
    static std::int64_t CellOf(float coordinate);
    // The lower of the two cells along one axis nearest to the coordinate.
    static std::int64_t NearCornerCell(float coordinate);
    std::size_t BucketOf(std::int64_t cx, std::int64_t cz) const;

    const std::vector<glm::vec3>* points_ = nullptr;
    std::vector<std::uint32_t> bucketOfPoint_;
    std::vector<std::uint32_t> fill_;
    std::vector<std::uint32_t> bucketStart_;  // bucket b holds entries_[start[b] .. start[b+1])
    std::vector<std::uint32_t> entries_;
    std::size_t bucketMask_ = 0;
};

}  // namespace aqueduct
