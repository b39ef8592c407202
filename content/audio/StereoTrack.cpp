#include "content/audio/StereoTrack.h"

#include <algorithm>

namespace content {

StereoTrack::StereoTrack(std::size_t frames) : samples_(frames * 2, 0.0f) {}

void StereoTrack::AddSpan(int channel, std::int64_t frame, const float* values, std::size_t count,
                          float gain) {
    const auto frames = static_cast<std::int64_t>(Frames());
    if (frames == 0) {
        return;
    }
    std::int64_t position = ((frame % frames) + frames) % frames;
    std::size_t done = 0;
    while (done < count) {
        const auto run = std::min(count - done, static_cast<std::size_t>(frames - position));
        float* target = samples_.data() + 2 * position + channel;
        for (std::size_t i = 0; i < run; ++i) {
            target[2 * i] += values[done + i] * gain;
        }
        done += run;
        position = 0;
    }
}

void StereoTrack::AddMono(const MonoTrack& track, float leftGain, float rightGain) {
    AddSpan(kLeft, 0, track.Samples().data(), track.Length(), leftGain);
    AddSpan(kRight, 0, track.Samples().data(), track.Length(), rightGain);
}

void StereoTrack::AddTrack(const StereoTrack& other, std::int64_t offset) {
    const auto frames = static_cast<std::int64_t>(Frames());
    if (frames == 0) {
        return;
    }
    std::int64_t position = ((offset % frames) + frames) % frames;
    const std::vector<float>& source = other.Samples();
    std::size_t done = 0;
    while (done < source.size()) {
        const auto run =
            std::min(source.size() - done, static_cast<std::size_t>(2 * (frames - position)));
        float* target = samples_.data() + 2 * position;
        for (std::size_t i = 0; i < run; ++i) {
            target[i] += source[done + i];
        }
        done += run;
        position = 0;
    }
}

}  // namespace content
