#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// A file of the player's set aside under a dated name beside it, "<file>.<why>-YYYYMMDD-HHMMSS"
// ("prefs.json.bad-20261224-210512"), with "-2", "-3" ... when that name is taken: no later
// damage, write or second setting aside ever replaces an earlier one.
class AsideFile {
  public:
    // Renames `file`; answers the new path, or none with the reason in `error`.
    static std::optional<std::filesystem::path> Rename(const std::filesystem::path& file,
                                                       const std::string& why, std::string& error);
    // Whether `fileName` is one that Rename made from `original` ("sluvet_save.sav") for `why`.
    static bool IsAside(const std::string& fileName, const std::string& original,
                        const std::string& why);
};

}  // namespace engine
