#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/progress/save/NrbfFormat.h"

// Appends the little-endian building blocks of an MS-NRBF stream to a byte buffer.
class NrbfByteWriter {
  public:
    void Byte(std::uint8_t value) { bytes_.push_back(value); }
    void Record(nrbf::RecordType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Type(nrbf::BinaryType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Primitive(nrbf::PrimitiveType type) { Byte(static_cast<std::uint8_t>(type)); }
    void Int32(std::int32_t value);
    // Length-prefixed UTF-8 string; the length is written 7 bits at a time, low bits first.
    void String(std::string_view text);

    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

  private:
    std::vector<std::uint8_t> bytes_;
};
