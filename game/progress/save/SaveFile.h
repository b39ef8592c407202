#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/progress/save/SaveLimits.h"

// The save file on disk: "<name>.sav" in a given directory. Writes never leave a half-written
// file behind (they go through the engine's atomic write); reads take only a regular file of at
// most kMaxBytes, so a FIFO or a device in its place cannot stall the game. Failures come back
// as a reason, never a log line.
class SaveFile {
  public:
    // Reading stops beyond this size: the reader would refuse a larger save anyway, and a stray
    // huge file must not be pulled into memory. The cloud stand-in's text has the same bound.
    static constexpr std::size_t kMaxBytes = SaveLimits::kMaxStreamBytes;

    static std::filesystem::path Path(const std::filesystem::path& dir, const std::string& name);
    static bool Exists(const std::filesystem::path& dir, const std::string& name);
    // Returns the reason when the write failed (and the system's error number in
    // `errorNumber`); the previous file is then untouched.
    static std::optional<std::string> Write(const std::filesystem::path& dir,
                                            const std::string& name,
                                            std::span<const std::uint8_t> bytes,
                                            int* errorNumber = nullptr);
    // The whole file, or nothing with the reason in `error` (a missing file too).
    static std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& dir,
                                                         const std::string& name,
                                                         std::string& error);
    // The same two operations on a file path of any name.
    static std::optional<std::string> WriteAt(const std::filesystem::path& file,
                                              std::span<const std::uint8_t> bytes,
                                              int* errorNumber = nullptr);
    static std::optional<std::vector<std::uint8_t>> ReadAt(const std::filesystem::path& file,
                                                           std::string& error);
    // Renames a file that cannot be read to "<file>.bad-YYYYMMDD-HHMMSS" (engine::AsideFile),
    // so no later damage or write replaces it; answers the new path.
    static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file,
                                                          std::string& error);
    // Whether `fileName` is one that KeepAside made from `saveFileName` ("sluvet_save.sav").
    static bool IsKeptAside(const std::string& fileName, const std::string& saveFileName);
    // True when no file remains, including when there was none.
    static bool Delete(const std::filesystem::path& dir, const std::string& name,
                       std::string& error);
};
