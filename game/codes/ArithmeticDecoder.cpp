// ArithmeticDecoder: reads back the symbols ArithmeticEncoder wrote.

#include "game/codes/ArithmeticDecoder.h"

#include <algorithm>
#include <utility>

#include "game/codes/ArithmeticRange.h"

namespace aqueduct {

// Undoes the encoder's arithmetic by keeping the same low_ and high_ interval plus value_, the
// window of bits now being read. The constructor fills that window with the first 32 bits; each
// decode then finds which share value_ falls in, and Narrow shrinks the interval to it and shifts
// in further bits. Calls must follow the encoder's order and counts, since every step depends on
// the interval the last one left.
ArithmeticDecoder::ArithmeticDecoder(std::vector<bool> bits) : bits_(std::move(bits)) {
    for (int i = 0; i < 32; ++i)
        value_ = 2 * value_ + (NextBit() ? 1u : 0u);
}

bool ArithmeticDecoder::NextBit() {
    return next_ < bits_.size() ? bits_[next_++] : false;
}

// Inverts Narrow's scaling: with the full 32-bit range, a total of 4 and value_ at the midpoint,
// the result is 2, the share that starts there.
std::uint32_t ArithmeticDecoder::Target(std::uint32_t total) const {
    const std::uint64_t range = high_ - low_ + 1;
    const std::uint64_t target = ((value_ - low_ + 1) * total - 1) / range;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(target, total - 1));
}

int ArithmeticDecoder::Decode(SymbolModel& model) {
    const int symbol = model.Find(Target(model.total()));
    Narrow(model.Low(symbol), model.Count(symbol), model.total());
    // The model learns only after Narrow has used its old counts, as in the encoder.
    model.Seen(symbol);
    return symbol;
}

std::uint32_t ArithmeticDecoder::DecodeUniform(std::uint32_t count) {
    // A single possible value took no bits, so none are read.
    if (count <= 1)
        return 0;
    const std::uint32_t value = Target(count);
    Narrow(value, 1, count);
    return value;
}

std::uint64_t ArithmeticDecoder::DecodeBits(int bits) {
    std::uint64_t value = 0;
    // High chunks come first: 20 bits are read as 16, then 4.
    for (int shift = bits; shift > 0;) {
        const int chunk = std::min(16, shift);
        shift -= chunk;
        value = (value << chunk) | DecodeUniform(1u << chunk);
    }
    return value;
}

// The same narrowing as the encoder's, with the value read so far following the interval.
void ArithmeticDecoder::Narrow(std::uint32_t low, std::uint32_t count, std::uint32_t total) {
    const std::uint64_t range = high_ - low_ + 1;
    // high_ goes first because both lines need the old low_.
    high_ = low_ + range * (low + count) / total - 1;
    low_ = low_ + range * low / total;
    for (;;) {
        // The lower half needs no shift before doubling.
        if (high_ < ArithmeticRange::kHalf) {
        } else if (low_ >= ArithmeticRange::kHalf) {
            low_ -= ArithmeticRange::kHalf;
            high_ -= ArithmeticRange::kHalf;
            value_ -= ArithmeticRange::kHalf;
        } else if (low_ >= ArithmeticRange::kQuarter && high_ < 3 * ArithmeticRange::kQuarter) {
            // No pending count is needed here, as value_ moves with the interval.
            low_ -= ArithmeticRange::kQuarter;
            high_ -= ArithmeticRange::kQuarter;
            value_ -= ArithmeticRange::kQuarter;
        } else {
            break;
        }
        low_ = 2 * low_;
        high_ = 2 * high_ + 1;
        value_ = 2 * value_ + (NextBit() ? 1u : 0u);
    }
}

}  // namespace aqueduct
