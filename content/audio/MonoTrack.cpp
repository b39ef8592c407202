#include "content/audio/MonoTrack.h"

namespace content {

MonoTrack::MonoTrack(std::size_t length, bool wraps) : samples_(length, 0.0f), wraps_(wraps) {}

void MonoTrack::Add(std::int64_t index, float value) {
    const auto length = static_cast<std::int64_t>(samples_.size());
    if (length == 0) {
        return;
    }
    if (wraps_) {
        index %= length;
        if (index < 0) {
            index += length;
        }
    } else if (index < 0 || index >= length) {
        return;
    }
    samples_[static_cast<std::size_t>(index)] += value;
}

void MonoTrack::AddTrack(const MonoTrack& other, float gain, std::int64_t offset) {
    const auto& source = other.Samples();
    for (std::size_t i = 0; i < source.size(); ++i) {
        Add(static_cast<std::int64_t>(i) + offset, source[i] * gain);
    }
}

}  // namespace content
