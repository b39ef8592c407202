// Whole-file writes through a fresh temporary file and a rename, and the clean-up of leftovers.

#include "engine/app/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/app/FolderLock.h"

namespace engine {
namespace {

// Replaces a file in one step: Write fills, flushes and closes a temporary file in the same
// folder, renames it over the target, then syncs the folder. RemoveLeftovers deletes temporaries
// that an interrupted write left, recognising them by the name shape Write gives them. Both ask
// for the folder's lock first, so where locks work a clean-up waits for another process's write.
constexpr std::string_view kTemporaryMark = ".tmp-";
// Must match the number of X characters in Write's pattern, or IsLeftover stops recognising its
// files.
constexpr std::size_t kRandomPart = 6;  // the XXXXXX of mkostemp

// Reads errno, so it has to be called before anything else can change it.
std::string Reason(const std::string& action, const std::filesystem::path& path) {
    return action + " " + path.string() + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part of the bytes: if 4096 of 10000 went out, the next call starts
        // at 4096 and asks for 5904.
        const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write of zero bytes sets no errno, so one is supplied for the message.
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

// Fills, flushes and closes the temporary file; false with the reason and the error number of
// the first failure.
bool Fill(int fd, const std::filesystem::path& temporary, std::string_view bytes,
          std::string& error, int& failure) {
    bool ok = true;
    // The data is flushed before Write renames the file; otherwise a crash could leave the new
    // name on incomplete content.
    if (!WriteAll(fd, bytes)) {
        error = Reason("cannot write", temporary);
        ok = false;
    } else if (::fsync(fd) != 0) {
        error = Reason("cannot flush", temporary);
        ok = false;
    }
    if (!ok)
        failure = errno;
    // close stands first in the condition so that it runs even after a failure, while ok keeps an
    // earlier error from being overwritten.
    if (::close(fd) != 0 && ok) {
        failure = errno;
        error = Reason("cannot close", temporary);
        ok = false;
    }
    return ok;
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes,
                       std::string& error, int* errorNumber) {
    // A bare name such as "prefs.json" has no parent, so the current folder is locked and synced.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const FolderLock lock(folder);
    // The temporary sits beside the target because rename cannot cross file systems. mkostemp
    // writes the chosen name back into this string.
    std::string pattern = path.string() + std::string(kTemporaryMark) + "XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        if (errorNumber)
            *errorNumber = errno;
        error = Reason("cannot create a temporary file beside", path);
        return false;
    }
    ::fchmod(fd, 0644);  // mkostemp makes it private; the file it replaces was not
    const std::filesystem::path temporary = pattern;
    int failure = 0;
    bool ok = Fill(fd, temporary, bytes, error, failure);
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        failure = errno;
        error = Reason("cannot replace", path);
        ok = false;
    }
    if (!ok) {
        if (errorNumber)
            *errorNumber = failure;
        ::unlink(temporary.c_str());
        return false;
    }
    // The new content is already in place here, so a failed sync does not turn the result into
    // false.
    SyncDirectory(folder);
    return true;
}

// mkostemp fills its six places with letters and digits only.
bool AtomicFile::IsLeftover(const std::string& fileName,
                            const std::vector<std::string>& fileNames) {
    return std::any_of(fileNames.begin(), fileNames.end(), [&](const std::string& name) {
        const std::string prefix = name + std::string(kTemporaryMark);
        // For "prefs.json" the prefix has 15 characters, so only names of 21 can match. An empty
        // name is refused, since it would match any bare ".tmp-" file.
        if (name.empty() || fileName.size() != prefix.size() + kRandomPart ||
            fileName.compare(0, prefix.size(), prefix) != 0)
            return false;
        return std::all_of(fileName.begin() + static_cast<std::ptrdiff_t>(prefix.size()),
                           fileName.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
    });
}

void AtomicFile::RemoveLeftovers(const std::filesystem::path& folder,
                                 const std::vector<std::string>& fileNames) {
    const FolderLock lock(folder);
    std::error_code ec;
    // A folder that cannot be opened or read further ends the loop without an error to the caller.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        // Separate error codes per entry let the loop go on when one file cannot be examined or
        // removed.
        std::error_code typeError;
        const auto status = it->symlink_status(typeError);
        const bool fileOrLink =
            std::filesystem::is_regular_file(status) || std::filesystem::is_symlink(status);
        if (!typeError && fileOrLink && IsLeftover(it->path().filename().string(), fileNames)) {
            std::error_code removeError;
            std::filesystem::remove(it->path(), removeError);
        }
    }
}

}  // namespace engine
