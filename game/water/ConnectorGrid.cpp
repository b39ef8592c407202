// ConnectorGrid: a hash grid over a snapshot of points on the floor plane (x, z).

#include "game/water/ConnectorGrid.h"

#include <algorithm>
#include <cmath>

namespace aqueduct {
namespace {

// One cell per unit: more than twice the joining distance (the square root of 0.1, about
// 0.316), so a lookup needs only the 2 x 2 cells nearest to the point.
constexpr double kCellsPerUnit = 1.0;
// Coordinates beyond this many cells share the outermost cell; the exact distance test still
// decides, so far-away points are only slower to find, never missed.
constexpr double kCellLimit = 1 << 30;

}  // namespace

bool ConnectorGrid::IsFinitePoint(const glm::vec3& p) {
    return std::isfinite(p.x) && std::isfinite(p.z);
}

std::int64_t ConnectorGrid::CellOf(float coordinate) {
    const double cell = std::floor(static_cast<double>(coordinate) * kCellsPerUnit);
    return static_cast<std::int64_t>(std::clamp(cell, -kCellLimit, kCellLimit));
}

std::int64_t ConnectorGrid::NearCornerCell(float coordinate) {
    const double scaled = static_cast<double>(coordinate) * kCellsPerUnit;
    const double cell = std::floor(scaled);
    const double lower = scaled - cell < 0.5 ? cell - 1.0 : cell;
    return static_cast<std::int64_t>(std::clamp(lower, -kCellLimit, kCellLimit));
}

std::size_t ConnectorGrid::BucketOf(std::int64_t cx, std::int64_t cz) const {
    const auto hx = static_cast<std::uint64_t>(cx) * 0x9E3779B97F4A7C15ull;
    const auto hz = static_cast<std::uint64_t>(cz) * 0xC2B2AE3D27D4EB4Full;
    const std::uint64_t h = hx ^ (hz + 0x165667B19E3779F9ull + (hx << 6) + (hx >> 2));
    return static_cast<std::size_t>(h ^ (h >> 29)) & bucketMask_;
}

void ConnectorGrid::Build(const std::vector<glm::vec3>& points, const std::vector<char>& present) {
    points_ = &points;
    std::size_t buckets = 16;
    while (buckets < points.size() * 2)
        buckets *= 2;
    bucketMask_ = buckets - 1;

    // Counting sort by bucket; indices go in ascending order, so each bucket stays sorted.
    std::vector<std::uint32_t>& bucketOfPoint = bucketOfPoint_;
    bucketOfPoint.resize(points.size());
    bucketStart_.assign(buckets + 1, 0);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!present[i] || !IsFinitePoint(points[i])) {
            bucketOfPoint[i] = static_cast<std::uint32_t>(buckets);
            continue;
        }
        const std::size_t bucket = BucketOf(CellOf(points[i].x), CellOf(points[i].z));
        bucketOfPoint[i] = static_cast<std::uint32_t>(bucket);
        ++bucketStart_[bucket + 1];
    }
    for (std::size_t b = 0; b < buckets; ++b)
        bucketStart_[b + 1] += bucketStart_[b];
    entries_.resize(bucketStart_[buckets]);
    std::vector<std::uint32_t>& fill = fill_;
    fill.assign(bucketStart_.begin(), bucketStart_.end() - 1);
    for (std::size_t i = 0; i < points.size(); ++i)
        if (bucketOfPoint[i] < buckets)
            entries_[fill[bucketOfPoint[i]]++] = static_cast<std::uint32_t>(i);
}

}  // namespace aqueduct
