#pragma once

namespace content {

// Every synthesized clip is rendered at this rate.
inline constexpr int kSampleRate = 44100;

}  // namespace content
