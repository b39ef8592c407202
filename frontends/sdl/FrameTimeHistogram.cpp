// FrameTimeHistogram: frame times in tenth-of-a-millisecond bins up to a quarter of a second.

#include "frontends/sdl/FrameTimeHistogram.h"

#include <algorithm>
#include <cmath>

namespace desktop {

void FrameTimeHistogram::Add(double seconds) {
    seconds = std::max(0.0, seconds);
    const auto bin = std::min<long>(kBins - 1, static_cast<long>(seconds / kBinSeconds + 1e-6));
    ++bins_[static_cast<std::size_t>(bin)];
    ++count_;
    totalSeconds_ += seconds;
}

double FrameTimeHistogram::MeanSeconds() const {
    return count_ > 0 ? totalSeconds_ / static_cast<double>(count_) : 0.0;
}

double FrameTimeHistogram::PercentileSeconds(double fraction) const {
    if (count_ == 0)
        return 0.0;
    const auto wanted =
        std::max<long>(1, static_cast<long>(std::ceil(std::clamp(fraction, 0.0, 1.0) * count_)));
    long seen = 0;
    for (int bin = 0; bin < kBins; ++bin) {
        seen += bins_[static_cast<std::size_t>(bin)];
        if (seen >= wanted)
            return (bin + 0.5) * kBinSeconds;
    }
    return (kBins - 0.5) * kBinSeconds;
}

}  // namespace desktop
