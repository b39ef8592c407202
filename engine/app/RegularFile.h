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
    // Why a read gave nothing: there is no file; it cannot be opened (its folder is not one, or
    // not readable, or its name is too long: nothing is wrong with a file); or what is there is
    // not a file to read (not a regular file, too large, a read that failed).
    enum class Failure { None, Missing, CannotOpen, Unreadable };

    // The content, or none with the reason in `error` and its kind in `failure`.
    static std::optional<std::string> Read(const std::filesystem::path& path, std::size_t maxBytes,
                                           std::string& error, Failure* failure = nullptr);
};

}  // namespace engine
