#pragma once

#include <cstdint>
#include <vector>

#include "game/codes/ArithmeticRange.h"
#include "game/codes/SymbolModel.h"

namespace aqueduct {

// Reads back what ArithmeticEncoder wrote, with the same models in the same order. Bits past
// the end read as zeros, as the encoder left its last zeros off.
class ArithmeticDecoder {
  public:
    explicit ArithmeticDecoder(std::vector<bool> bits);

    int Decode(SymbolModel& model);
    std::uint32_t DecodeUniform(std::uint32_t count);
    std::uint64_t DecodeBits(int bits);

  private:
    std::uint32_t Target(std::uint32_t total) const;
    void Narrow(std::uint32_t low, std::uint32_t count, std::uint32_t total);
    bool NextBit();

    std::vector<bool> bits_;
    std::size_t next_ = 0;
    std::uint64_t low_ = 0;
    std::uint64_t high_ = ArithmeticRange::kTop;
    std::uint64_t value_ = 0;
};

}  // namespace aqueduct
