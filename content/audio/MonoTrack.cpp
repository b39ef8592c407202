// MonoTrack: a mono sample buffer that voices add into.

#include "content/audio/MonoTrack.h"

#include <algorithm>

#include "content/audio/WrappedRuns.h"

namespace content {

// Mixes sounds by adding into a buffer whose length is fixed at construction. Add places one
// sample and AddSpan a run; on a wrapping track both fold positions around the length, otherwise
// they skip those outside, and an empty track ignores everything.
MonoTrack::MonoTrack(std::size_t length, bool wraps) : samples_(length, 0.0f), wraps_(wraps) {}

void MonoTrack::Add(std::int64_t index, float value) {
    const auto length = static_cast<std::int64_t>(samples_.size());
    if (length == 0) {
        return;
    }
    if (wraps_) {
        // The remainder keeps the sign of the index: with length 100, -130 becomes -30 and then
        // 70.
        index %= length;
        if (index < 0) {
            index += length;
        }
    } else if (index < 0 || index >= length) {
        return;
    }
    samples_[static_cast<std::size_t>(index)] += value;
}

void MonoTrack::AddSpan(std::int64_t index, const float* values, std::size_t count, float gain) {
    const auto length = static_cast<std::int64_t>(samples_.size());
    if (length == 0) {
        return;
    }
    if (!wraps_) {
        // Clipping moves only the target range; i - index still finds the source sample. A span of
        // 10 at -3 writes positions 0 to 6 from values 3 to 9.
        const std::int64_t first = std::max<std::int64_t>(index, 0);
        const std::int64_t end =
            std::min<std::int64_t>(index + static_cast<std::int64_t>(count), length);
        for (std::int64_t i = first; i < end; ++i) {
            samples_[static_cast<std::size_t>(i)] += values[i - index] * gain;
        }
        return;
    }
    ForEachWrappedRun(length, index, count,
                      [&](std::size_t position, std::size_t done, std::size_t run) {
                          float* target = samples_.data() + position;
                          for (std::size_t i = 0; i < run; ++i) {
                              target[i] += values[done + i] * gain;
                          }
                      });
}

void MonoTrack::AddTrack(const MonoTrack& other, float gain, std::int64_t offset) {
    // This track's own wrapping decides what happens past the end; the other's plays no part.
    AddSpan(offset, other.Samples().data(), other.Length(), gain);
}

}  // namespace content
