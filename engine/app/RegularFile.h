#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Reads a whole file that the player's folders hold (save, preferences, cloud stand-in, data
// assets), refusing what could stall or exhaust the game: anything but a regular file (a FIFO
// would block the open or the read for ever, a device never ends) and files beyond a size.
class RegularFile {
  public:
    // The content, or none with the reason in `error`. `missing` is set when there is no file.
    static std::optional<std::string> Read(const std::filesystem::path& path, std::size_t maxBytes,
                                           std::string& error, bool* missing = nullptr);
};

}  // namespace engine
