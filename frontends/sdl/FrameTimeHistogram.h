#pragma once

#include <array>
#include <cstdint>

namespace desktop {

// Frame times in tenth-of-a-millisecond bins up to a quarter of a second (longer ones share
// the last bin), so a run of any length keeps a fixed size and still answers percentiles.
class FrameTimeHistogram {
  public:
    void Add(double seconds);
    long count() const { return count_; }
    double MeanSeconds() const;
    // The middle of the first bin by which at least `fraction` (0..1] of the samples are
    // counted: within half a bin of the true percentile.
    double PercentileSeconds(double fraction) const;

  private:
    static constexpr double kBinSeconds = 1e-4;
    static constexpr int kBins = 2500;

    std::array<std::uint32_t, kBins> bins_{};
    long count_ = 0;
    double totalSeconds_ = 0.0;
};

}  // namespace desktop
