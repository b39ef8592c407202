#pragma once

#include <cstdint>

namespace aqueduct {

// Which way PlayClipAndFade moves a source's volume.
enum class AudioFade : std::int32_t {
    FadeIn = 0,
    FadeOut = 1,
};

}  // namespace aqueduct
