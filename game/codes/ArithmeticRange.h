#pragma once

#include <cstdint>

namespace aqueduct {

// The arithmetic coder's 32-bit range and its marks, shared by the encoder and the decoder.
struct ArithmeticRange {
    static constexpr std::uint64_t kTop = 0xFFFFFFFFull;
    static constexpr std::uint64_t kHalf = 1ull << 31;
    static constexpr std::uint64_t kQuarter = 1ull << 30;
};

}  // namespace aqueduct
