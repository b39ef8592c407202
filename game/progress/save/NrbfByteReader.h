#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// Bounds-checked little-endian reads from an MS-NRBF stream. Every read that would pass the end
// of the stream raises NrbfError naming the offset, so callers never look beyond the bytes.
class NrbfByteReader {
  public:
    explicit NrbfByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::uint8_t Byte();
    std::int32_t Int32();
    // An Int32 that counts something; negative or larger than the remaining bytes could hold
    // at minBytesEach bytes per item is an error.
    std::int32_t Count(const char* what, std::size_t minBytesEach);
    // Length-prefixed UTF-8 string (7-bit variable-length length).
    std::string String();
    void Skip(std::size_t count);

    std::size_t Offset() const { return offset_; }
    std::size_t Remaining() const { return bytes_.size() - offset_; }
    [[noreturn]] void Fail(const std::string& reason) const;

  private:
    void Need(std::size_t count) const;
    std::uint32_t StringLength();

    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};
