// Bounded whole-file reads of regular files only.
#include "engine/app/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// Closes the descriptor on every way out.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

std::string Reason(const std::string& action, const std::filesystem::path& path) {
    return action + " " + path.string() + ": " + std::strerror(errno);
}

// Reads to the end, but never more than maxBytes + 1 bytes (the one more tells a file that grew
// after it was measured).
bool ReadAll(int fd, std::size_t maxBytes, std::string& bytes) {
    char chunk[65536];
    while (bytes.size() <= maxBytes) {
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return true;
}

}  // namespace

std::optional<std::string> RegularFile::Read(const std::filesystem::path& path,
                                             std::size_t maxBytes, std::string& error,
                                             Failure* failure) {
    Failure ignored = Failure::None;
    Failure& kind = failure ? *failure : ignored;
    kind = Failure::Unreadable;
    // Non-blocking, so that opening a FIFO without a writer returns at once instead of waiting.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        kind = errno == ENOENT ? Failure::Missing : Failure::CannotOpen;
        error = Reason("cannot open", path);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        error = Reason("cannot look at", path);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        error = path.string() + " is not a regular file";
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        error = path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    if (!ReadAll(fd.get(), maxBytes, bytes)) {
        error = Reason("cannot read", path);
        return std::nullopt;
    }
    if (bytes.size() > maxBytes) {
        error = path.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    kind = Failure::None;
    return bytes;
}

}  // namespace engine
