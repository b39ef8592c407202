#pragma once

#include <array>
#include <cstdint>

namespace desktop {

// Frame times in tenth-of-a-millisecond bins up to a quarter of a second, and above that in
// bins each 1 % wider than the one before (up to well over an hour), so a run of any length
// keeps a fixed size and still answers percentiles of slow frames within 1 %.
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
    static constexpr int kFineBins = 2500;  // up to kSlowFrom
    static constexpr double kSlowFrom = kBinSeconds * kFineBins;
    static constexpr double kGrowth = 1.01;
    static constexpr int kSlowBins = 1000;  // up to kSlowFrom x 1.01^1000: about 87 minutes
    static constexpr int kBins = kFineBins + kSlowBins;

    static int BinOf(double seconds);
    static double MiddleOf(int bin);

    std::array<std::uint32_t, kBins> bins_{};
    long count_ = 0;
    double totalSeconds_ = 0.0;
};

}  // namespace desktop
