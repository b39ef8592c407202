#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The save file on disk: "<name>.sav" in a given directory. Writes never leave a half-written
// file behind: the bytes go to a temporary file in the same directory, which replaces the old
// file only once it is complete and flushed. Failures come back as a reason, never a log line.
class SaveFile {
  public:
    // Reading stops beyond this size: no save comes near it, and a stray huge file must not
    // be pulled into memory.
    static constexpr std::size_t kMaxBytes = std::size_t{64} << 20;

    static std::filesystem::path Path(const std::filesystem::path& dir, const std::string& name);
    static bool Exists(const std::filesystem::path& dir, const std::string& name);
    // Returns the reason when the write failed; the previous file is then untouched.
    static std::optional<std::string> Write(const std::filesystem::path& dir,
                                            const std::string& name,
                                            std::span<const std::uint8_t> bytes);
    // The whole file, or nothing with the reason in `error` (a missing file too).
    static std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& dir,
                                                         const std::string& name,
                                                         std::string& error);
    // The same two operations on a file path of any name.
    static std::optional<std::string> WriteAt(const std::filesystem::path& file,
                                              std::span<const std::uint8_t> bytes);
    static std::optional<std::vector<std::uint8_t>> ReadAt(const std::filesystem::path& file,
                                                           std::string& error);
    // True when no file remains, including when there was none.
    static bool Delete(const std::filesystem::path& dir, const std::string& name,
                       std::string& error);
};
