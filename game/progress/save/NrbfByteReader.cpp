// NrbfByteReader: Bounds-checked little-endian reads from an MS-NRBF stream.

#include "game/progress/save/NrbfByteReader.h"

#include "game/progress/save/NrbfError.h"

// Reads numbers and strings in sequence from a byte span, with offset_ as the only moving state.
// Need checks the length before bytes are consumed, and failures leave through Fail as an
// exception. Keeping offset_ within the span stops Remaining from wrapping below zero.
void NrbfByteReader::Fail(const std::string& reason) const {
    throw NrbfError(reason + " at byte " + std::to_string(offset_));
}

void NrbfByteReader::Need(std::size_t count) const {
    if (count > Remaining()) {
        Fail("stream ends early (" + std::to_string(count) + " bytes needed, " +
             std::to_string(Remaining()) + " left)");
    }
}

std::uint8_t NrbfByteReader::Byte() {
    Need(1);
    return bytes_[offset_++];
}

std::int32_t NrbfByteReader::Int32() {
    Need(4);
    std::uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // Lowest byte first: 2C 01 00 00 gives 0x12C, or 300.
        bits |= static_cast<std::uint32_t>(bytes_[offset_++]) << shift;
    }
    return static_cast<std::int32_t>(bits);
}

std::int32_t NrbfByteReader::Count(const char* what, std::size_t minBytesEach) {
    std::int32_t count = Int32();
    if (count < 0) {
        Fail(std::string("negative ") + what + " " + std::to_string(count));
    }
    // Dividing avoids an overflowing product: with 10 bytes left at 4 each, 2 items pass and 3
    // fail. minBytesEach must not be 0.
    if (static_cast<std::size_t>(count) > Remaining() / minBytesEach) {
        Fail(std::string(what) + " " + std::to_string(count) + " exceeds the stream");
    }
    return count;
}

std::uint32_t NrbfByteReader::StringLength() {
    std::uint32_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        std::uint8_t part = Byte();
        // The fifth byte may add only three bits, which keeps the length below 2^31 and rules out
        // a sixth byte.
        if (shift == 28 && part > 0x07) {
            Fail("string length out of range");
        }
        length |= static_cast<std::uint32_t>(part & 0x7f) << shift;
        if ((part & 0x80) == 0) {
            return length;
        }
    }
    Fail("string length out of range");
}

std::string NrbfByteReader::String() {
    std::uint32_t length = StringLength();
    // Checked before the string is built, so a false length allocates nothing.
    Need(length);
    std::string text(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
    offset_ += length;
    return text;
}

void NrbfByteReader::Skip(std::size_t count) {
    Need(count);
    offset_ += count;
}
