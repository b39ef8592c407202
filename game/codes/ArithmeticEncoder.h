#pragma once

#include <cstdint>
#include <vector>

#include "game/codes/ArithmeticRange.h"
#include "game/codes/SymbolModel.h"

namespace aqueduct {

// Writes symbols as bits in as few as their models' shares allow: an integer arithmetic coder
// with a 32-bit range (the classic one of Witten, Neal and Cleary). Whole numbers of a known
// range are written with an even share for each value. Finish ends the bits so that whatever
// follows them (the decoder reads zeros) decodes the same.
class ArithmeticEncoder {
  public:
    void Encode(SymbolModel& model, int symbol);
    // A value in 0 .. count - 1, each as likely (count at most 65536).
    void EncodeUniform(std::uint32_t value, std::uint32_t count);
    // The lowest `bits` bits of a value, sixteen at a time.
    void EncodeBits(std::uint64_t value, int bits);
    // The bits, with the zeros at their end left off (the decoder reads them back as zeros).
    std::vector<bool> Finish();

  private:
    void Narrow(std::uint32_t low, std::uint32_t count, std::uint32_t total);
    void Emit(bool bit);

    std::uint64_t low_ = 0;
    std::uint64_t high_ = ArithmeticRange::kTop;
    int pending_ = 0;
    std::vector<bool> bits_;
};

}  // namespace aqueduct
