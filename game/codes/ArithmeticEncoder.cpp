// ArithmeticEncoder: writes symbols as bits, each costing as little as its model's share allows.

#include "game/codes/ArithmeticEncoder.h"

#include <algorithm>

#include "game/codes/ArithmeticRange.h"

namespace aqueduct {

void ArithmeticEncoder::Encode(SymbolModel& model, int symbol) {
    Narrow(model.Low(symbol), model.Count(symbol), model.total());
    model.Seen(symbol);
}

void ArithmeticEncoder::EncodeUniform(std::uint32_t value, std::uint32_t count) {
    if (count > 1)
        Narrow(value, 1, count);
}

void ArithmeticEncoder::EncodeBits(std::uint64_t value, int bits) {
    for (int shift = bits; shift > 0;) {
        const int chunk = std::min(16, shift);
        shift -= chunk;
        EncodeUniform(static_cast<std::uint32_t>((value >> shift) & ((1u << chunk) - 1u)),
                      1u << chunk);
    }
}

void ArithmeticEncoder::Emit(bool bit) {
    bits_.push_back(bit);
    for (; pending_ > 0; --pending_)
        bits_.push_back(!bit);
}

// The interval shrinks to the symbol's share; each time it lies within one half of the range a
// bit is certain and goes out; an interval astride the middle waits for the next bit (pending).
void ArithmeticEncoder::Narrow(std::uint32_t low, std::uint32_t count, std::uint32_t total) {
    const std::uint64_t range = high_ - low_ + 1;
    high_ = low_ + range * (low + count) / total - 1;
    low_ = low_ + range * low / total;
    for (;;) {
        if (high_ < ArithmeticRange::kHalf) {
            Emit(false);
        } else if (low_ >= ArithmeticRange::kHalf) {
            Emit(true);
            low_ -= ArithmeticRange::kHalf;
            high_ -= ArithmeticRange::kHalf;
        } else if (low_ >= ArithmeticRange::kQuarter && high_ < 3 * ArithmeticRange::kQuarter) {
            ++pending_;
            low_ -= ArithmeticRange::kQuarter;
            high_ -= ArithmeticRange::kQuarter;
        } else {
            break;
        }
        low_ = 2 * low_;
        high_ = 2 * high_ + 1;
    }
}

// Two bits name a quarter that lies wholly within the last interval, whatever comes after.
std::vector<bool> ArithmeticEncoder::Finish() {
    ++pending_;
    Emit(low_ >= ArithmeticRange::kQuarter);
    while (!bits_.empty() && !bits_.back())
        bits_.pop_back();
    return bits_;
}

}  // namespace aqueduct
