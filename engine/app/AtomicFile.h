#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Writes a whole file so that readers see either the old content or the new one: the bytes go
// to a fresh temporary file beside it ("<name>.tmp-XXXXXX", created exclusively, so nothing
// planted under a guessable name is ever opened), which is flushed and then renamed over the
// old file. Every file the game keeps (save, preferences, cloud stand-in) is written here, while
// the folder's lock is held (FolderLock): another copy of the game on the same folder never
// takes a temporary file that is being written for a leftover.
class AtomicFile {
  public:
    // False with the reason in `error` (and the system's error number in `errorNumber`); the old
    // file is then untouched and no temporary is left.
    static bool Write(const std::filesystem::path& path, std::string_view bytes, std::string& error,
                      int* errorNumber = nullptr);
    // Removes from `folder` the temporary files that a write killed half-way left of the files
    // named in `fileNames` ("sluvet_save.sav"): their full names, "<name>.tmp-" and the six
    // characters of the temporary pattern, and nothing else. It waits for the folder's lock, so
    // a write of another copy under way is finished (or its writer gone) first. A planted link
    // is removed, never followed.
    static void RemoveLeftovers(const std::filesystem::path& folder,
                                const std::vector<std::string>& fileNames);
    static bool IsLeftover(const std::string& fileName, const std::vector<std::string>& fileNames);
};

}  // namespace engine
