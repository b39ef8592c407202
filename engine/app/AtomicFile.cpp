// Whole-file writes through a fresh temporary file and a rename, and the clean-up of leftovers.

#include "engine/app/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

// Replaces a file by way of a temporary one: create it beside the target, write, flush, close,
// rename, then sync the folder. The order matters, since renaming before the flush could leave the
// new name pointing at incomplete data after a power loss. The mark and the length of the random
// part serve both writing and recognising leftovers, so they must match the pattern given to
// mkostemp.
constexpr std::string_view kTemporaryMark = ".tmp-";
constexpr std::size_t kRandomPart = 6;  // the XXXXXX of mkostemp

// Reads errno, so call it straight after the failing call, before another one can overwrite it.
std::string Reason(const std::string& action, const std::filesystem::path& path) {
    return action + " " + path.string() + ": " + std::strerror(errno);
}

// write may accept only part of the data, so it continues from the count done so far and retries
// after a signal.
bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A zero return sets no errno, so one is supplied for the message.
            if (written == 0)
                errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; a failure here loses nothing already renamed.
void SyncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Fills, flushes and closes the temporary file; false with the reason on the first failure.
bool Fill(int fd, const std::filesystem::path& temporary, std::string_view bytes,
          std::string& error) {
    bool ok = true;
    if (!WriteAll(fd, bytes)) {
        error = Reason("cannot write", temporary);
        ok = false;
    } else if (::fsync(fd) != 0) {
        error = Reason("cannot flush", temporary);
        ok = false;
    }
    // Closes even after a failure, to free the descriptor, but keeps the first reason.
    if (::close(fd) != 0 && ok) {
        error = Reason("cannot close", temporary);
        ok = false;
    }
    return ok;
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes,
                       std::string& error) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    // The same folder means the same file system, which rename needs to replace the target in one
    // step. mkostemp writes the chosen name back into this string.
    std::string pattern = path.string() + std::string(kTemporaryMark) + "XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        error = Reason("cannot create a temporary file beside", path);
        return false;
    }
    ::fchmod(fd, 0644);  // mkostemp makes it private; the file it replaces was not
    const std::filesystem::path temporary = pattern;
    bool ok = Fill(fd, temporary, bytes, error);
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = Reason("cannot replace", path);
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    SyncDirectory(folder);
    return true;
}

bool AtomicFile::IsLeftover(const std::string& fileName) {
    const std::size_t mark = fileName.rfind(kTemporaryMark);
    // For "save.dat.tmp-a1B2c3" the mark is at 8, and 8 + 5 + 6 = 19 is the full length. A name
    // that starts with the mark is not a match.
    return mark != std::string::npos && mark > 0 &&
           fileName.size() == mark + kTemporaryMark.size() + kRandomPart;
}

// Run it while no write is under way in the folder, as a live temporary file matches the same
// pattern. Errors on single entries are passed over.
void AtomicFile::RemoveLeftovers(const std::filesystem::path& folder) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::error_code typeError;
        // Looks at the entry itself, not at what a link points to.
        const auto status = it->symlink_status(typeError);
        const bool fileOrLink =
            std::filesystem::is_regular_file(status) || std::filesystem::is_symlink(status);
        if (!typeError && fileOrLink && IsLeftover(it->path().filename().string())) {
            std::error_code removeError;
            std::filesystem::remove(it->path(), removeError);
        }
    }
}

}  // namespace engine
