// ReplyBudget: what one HTTP reply may send before it is cut off.

#include "game/services/ReplyBudget.h"

namespace aqueduct {
namespace {

// "HTTP/1.1 100 Continue": the status code's first digit.
constexpr std::size_t kStatusColumn = 9;

}  // namespace

bool ReplyBudget::Take(const char* bytes, std::size_t count) {
    if (exceeded_)
        return false;
    replyBytes_ += count;
    if (replyBytes_ > maxReplyBytes_) {
        exceeded_ = "the reply passes " + std::to_string(maxReplyBytes_) + " bytes";
        return false;
    }
    for (std::size_t i = 0; i < count && inHead_ && !exceeded_; ++i)
        HeadByte(bytes[i]);
    return !exceeded_;
}

void ReplyBudget::HeadByte(char byte) {
    if (++headBytes_ > maxHeadBytes_) {
        exceeded_ = "the reply's head passes " + std::to_string(maxHeadBytes_) + " bytes";
        return;
    }
    if (byte == '\n') {
        LineEnd();
        return;
    }
    if (byte == '\r')
        return;
    if (headLines_ == 0 && column_ == kStatusColumn)
        interim_ = byte == '1';
    ++column_;
}

void ReplyBudget::LineEnd() {
    if (column_ == 0) {
        // The blank line: the body follows, or, after a 1xx head, the next head.
        inHead_ = interim_;
        interim_ = false;
        headLines_ = 0;
        return;
    }
    column_ = 0;
    if (++headLines_ > maxHeadLines_)
        exceeded_ = "the reply's head has more than " + std::to_string(maxHeadLines_) + " lines";
}

}  // namespace aqueduct
