// Tests of Pcm16: converts between float samples in -1 .. 1 and the signed 16-bit samples clips
// keep.

#include <cstdint>

#include <gtest/gtest.h>

#include "engine/audio/Pcm16.h"

namespace {

using engine::Pcm16;

// Every step survives the way to float and back, so a clip the device takes at its own rate
// plays as it was rendered; -32768, which the conversion never makes, comes back at full scale.
TEST(Pcm16, EveryStepComesBackFromFloat) {
    for (int step = -32767; step <= 32767; ++step) {
        const auto sample = static_cast<std::int16_t>(step);
        ASSERT_EQ(Pcm16::FromFloat(Pcm16::ToFloat(sample)), sample) << "step " << step;
    }
    EXPECT_EQ(Pcm16::FromFloat(Pcm16::ToFloat(-32768)), -32767);
}

}  // namespace
