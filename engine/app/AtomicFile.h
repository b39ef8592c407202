#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// Writes a whole file so that readers see either the old content or the new one: the bytes go
// to a fresh temporary file beside it ("<name>.tmp-XXXXXX", created exclusively, so nothing
// planted under a guessable name is ever opened), which is flushed and then renamed over the
// old file. Every file the game keeps (save, preferences, cloud stand-in) is written here.
class AtomicFile {
  public:
    // False with the reason in `error`; the old file is then untouched and no temporary is left.
    static bool Write(const std::filesystem::path& path, std::string_view bytes,
                      std::string& error);
    // Removes the temporary files that a write killed half-way left in `folder`. Only names of
    // the temporary pattern are touched; a planted link is removed, never followed.
    static void RemoveLeftovers(const std::filesystem::path& folder);
    static bool IsLeftover(const std::string& fileName);
};

}  // namespace engine
