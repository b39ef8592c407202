#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace aqueduct {

// What one HTTP reply may send before it is cut off, counted on the bytes as they are read: its
// head (the status line and the header lines up to the blank line, interim 1xx heads included)
// in bytes and in lines, and the whole reply as it comes over the wire (head, body and chunk
// framing). The HTTP library keeps every header line it reads and grows a line until its end,
// so without these a server that never ends its head grows the process without bound.
class ReplyBudget {
  public:
    ReplyBudget(std::size_t headBytes, std::size_t headLines, std::size_t replyBytes)
        : maxHeadBytes_(headBytes), maxHeadLines_(headLines), maxReplyBytes_(replyBytes) {}

    // Counts `count` more bytes of the reply; false once it has passed a limit (and from then on).
    bool Take(const char* bytes, std::size_t count);
    // Why the reply was cut off; none while it is within its limits.
    const std::optional<std::string>& exceeded() const { return exceeded_; }

  private:
    void HeadByte(char byte);
    void LineEnd();

    std::size_t maxHeadBytes_;
    std::size_t maxHeadLines_;
    std::size_t maxReplyBytes_;
    std::size_t replyBytes_ = 0;
    std::size_t headBytes_ = 0;
    std::size_t headLines_ = 0;
    std::size_t column_ = 0;  // bytes of the current line before its CR LF
    bool inHead_ = true;
    bool interim_ = false;  // the head being read is a 1xx one; another follows it
    std::optional<std::string> exceeded_;
};

}  // namespace aqueduct
