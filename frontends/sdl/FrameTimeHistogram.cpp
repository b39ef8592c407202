// The fixed-size histogram of frame times behind --stats.

#include "frontends/sdl/FrameTimeHistogram.h"

#include <algorithm>
#include <cmath>

namespace desktop {

// Times are counted in bins, and a percentile is answered with the middle of a bin, while the mean
// comes from an exact running sum. BinOf and MiddleOf describe the same bin layout in opposite
// directions, so they must change together.
int FrameTimeHistogram::BinOf(double seconds) {
    // The small nudge keeps a quotient that rounding left just under a whole number in its proper
    // bin.
    if (seconds < kSlowFrom)
        return std::min(kFineBins - 1, static_cast<int>(seconds / kBinSeconds + 1e-6));
    // For 0.5 s, ln 2 / ln 1.01 is about 69.7, so the bin is 2500 + 69 = 2569, whose middle is
    // about 0.499 s.
    const double steps = std::log(seconds / kSlowFrom) / std::log(kGrowth);
    return kFineBins + std::min(kSlowBins - 1, static_cast<int>(steps));
}

double FrameTimeHistogram::MiddleOf(int bin) {
    if (bin < kFineBins)
        return (bin + 0.5) * kBinSeconds;
    return kSlowFrom * std::pow(kGrowth, bin - kFineBins + 0.5);
}

void FrameTimeHistogram::Add(double seconds) {
    // A negative time would index before the array.
    seconds = std::max(0.0, seconds);
    ++bins_[static_cast<std::size_t>(BinOf(seconds))];
    ++count_;
    totalSeconds_ += seconds;
}

double FrameTimeHistogram::MeanSeconds() const {
    return count_ > 0 ? totalSeconds_ / static_cast<double>(count_) : 0.0;
}

double FrameTimeHistogram::PercentileSeconds(double fraction) const {
    if (count_ == 0)
        return 0.0;
    // Rank of the wanted sample: 0.95 of 10 samples is the 10th. The minimum of 1 stops a fraction
    // of 0 from matching an empty first bin.
    const auto wanted =
        std::max<long>(1, static_cast<long>(std::ceil(std::clamp(fraction, 0.0, 1.0) * count_)));
    long seen = 0;
    for (int bin = 0; bin < kBins; ++bin) {
        seen += bins_[static_cast<std::size_t>(bin)];
        if (seen >= wanted)
            return MiddleOf(bin);
    }
    return MiddleOf(kBins - 1);
}

}  // namespace desktop
