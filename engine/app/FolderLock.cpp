// FolderLock: an exclusive lock on a folder, shared by every copy of the game that uses it.

#include "engine/app/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <utility>

namespace engine {
namespace {

// The folders this process holds, by device and inode (the same folder may be named in many
// ways): the descriptor that holds the lock and how many holders share it.
struct Held {
    int fd = -1;
    int holders = 0;
};

std::map<std::pair<std::uint64_t, std::uint64_t>, Held>& HeldFolders() {
    static std::map<std::pair<std::uint64_t, std::uint64_t>, Held> held;
    return held;
}

#ifndef __EMSCRIPTEN__
// Waits for the other copies; a signal that interrupts the wait does not give it up.
bool Lock(int fd) {
    while (::flock(fd, LOCK_EX) != 0)
        if (errno != EINTR)
            return false;
    return true;
}
#endif

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
#ifndef __EMSCRIPTEN__
    if (folder.empty())
        return;
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        return;
    }
    device_ = static_cast<std::uint64_t>(info.st_dev);
    inode_ = static_cast<std::uint64_t>(info.st_ino);
    Held& entry = HeldFolders()[{device_, inode_}];
    if (entry.holders > 0) {
        ::close(fd);  // this process holds it already
    } else if (Lock(fd)) {
        entry.fd = fd;
    } else {
        ::close(fd);  // a file system without locks: nothing is held
        HeldFolders().erase({device_, inode_});
        return;
    }
    ++entry.holders;
    held_ = true;
#else
    (void)folder;
#endif
}

FolderLock::~FolderLock() {
    if (!held_)
        return;
    auto it = HeldFolders().find({device_, inode_});
    if (it == HeldFolders().end() || --it->second.holders > 0)
        return;
    ::close(it->second.fd);  // closing the last descriptor releases the lock
    HeldFolders().erase(it);
}

}  // namespace engine
