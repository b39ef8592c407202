// NrbfByteWriter: appends the little-endian building blocks of an MS-NRBF stream to a byte buffer.

#include "game/progress/save/NrbfByteWriter.h"

void NrbfByteWriter::Int32(std::int32_t value) {
    auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        Byte(static_cast<std::uint8_t>(bits >> shift));
    }
}

void NrbfByteWriter::String(std::string_view text) {
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
        Byte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    Byte(static_cast<std::uint8_t>(length));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}
