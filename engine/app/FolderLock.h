#pragma once

#include <cstdint>
#include <filesystem>

namespace engine {

// An exclusive lock on a folder of the player's files, shared by every copy of the game that
// uses the folder (two windows on one data folder, a headless run beside a window): whoever
// holds it may read a file, merge and write it back without another copy writing in between,
// and may clean up temporary files knowing that no write is under way. The lock is the
// system's advisory lock on the folder itself (flock), so it goes with the process that held
// it, however that process ends, and leaves no file behind.
//
// Within one process the lock is re-entrant: a write that already holds it (the save merged
// with what is on disk) may call code that takes it again (the atomic write). Main thread only.
// Where the folder cannot be opened or the platform has no such locks (the browser page, whose
// tabs are kept apart by its storage), nothing is held and the work goes on unlocked.
class FolderLock {
  public:
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool held() const { return held_; }

  private:
    bool held_ = false;
    std::uint64_t device_ = 0;
    std::uint64_t inode_ = 0;
};

}  // namespace engine
