// SaveFile: the save file on disk: "<name>.sav" in a given directory.

#include "game/progress/save/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

namespace {

std::string Reason(const std::string& action, const std::filesystem::path& path, int error) {
    return action + " " + path.string() + ": " + std::strerror(error);
}

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                errno = EIO;
            }
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; a failure here loses nothing already renamed.
void SyncDirectory(const std::filesystem::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

std::filesystem::path SaveFile::Path(const std::filesystem::path& dir, const std::string& name) {
    return dir / (name + ".sav");
}

bool SaveFile::Exists(const std::filesystem::path& dir, const std::string& name) {
    std::error_code error;
    return std::filesystem::is_regular_file(Path(dir, name), error);
}

std::optional<std::string> SaveFile::Write(const std::filesystem::path& dir,
                                           const std::string& name,
                                           std::span<const std::uint8_t> bytes) {
    return WriteAt(Path(dir, name), bytes);
}

std::optional<std::vector<std::uint8_t>> SaveFile::Read(const std::filesystem::path& dir,
                                                        const std::string& name,
                                                        std::string& error) {
    return ReadAt(Path(dir, name), error);
}

std::optional<std::string> SaveFile::WriteAt(const std::filesystem::path& target,
                                             std::span<const std::uint8_t> bytes) {
    std::string pattern = target.string() + ".tmp-XXXXXX";
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        return Reason("cannot create a temporary file beside", target, errno);
    }
    const std::filesystem::path temporary = pattern;
    std::optional<std::string> failure;
    if (!WriteAll(fd, bytes)) {
        failure = Reason("cannot write", temporary, errno);
    } else if (::fsync(fd) != 0) {
        failure = Reason("cannot flush", temporary, errno);
    }
    if (::close(fd) != 0 && !failure) {
        failure = Reason("cannot close", temporary, errno);
    }
    if (!failure && ::rename(temporary.c_str(), target.c_str()) != 0) {
        failure = Reason("cannot replace", target, errno);
    }
    if (failure) {
        ::unlink(temporary.c_str());
        return failure;
    }
    SyncDirectory(target.has_parent_path() ? target.parent_path() : ".");
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> SaveFile::ReadAt(const std::filesystem::path& path,
                                                          std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = Reason("cannot open", path, errno);
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    char chunk[4096];
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
        bytes.insert(bytes.end(), chunk, chunk + file.gcount());
        if (bytes.size() > kMaxBytes) {
            error = path.string() + " is larger than a save file can be";
            return std::nullopt;
        }
    }
    if (file.bad()) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    return bytes;
}

bool SaveFile::Delete(const std::filesystem::path& dir, const std::string& name,
                      std::string& error) {
    std::error_code failure;
    std::filesystem::remove(Path(dir, name), failure);
    if (failure) {
        error = "cannot delete " + Path(dir, name).string() + ": " + failure.message();
        return false;
    }
    return true;
}
