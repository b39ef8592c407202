#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/localization/Language.h"

namespace engine {
class Resources;
}

namespace aqueduct {

// Reads the language list "Localization/Languages.json" and the key-to-text tables
// "Localization/<code>.json" from the content folders. A missing or malformed file is logged
// with its name and yields nothing.
class LocalizationFiles {
  public:
    using Table = std::map<std::string, std::string, std::less<>>;

    struct LanguageList {
        std::vector<Language> languages;
        std::string defaultCode;
    };

    static constexpr const char* kFolder = "Localization";
    static constexpr const char* kLanguageList = "Languages";

    static std::optional<LanguageList> ReadLanguages(const engine::Resources& resources);
    static std::optional<Table> ReadTable(const engine::Resources& resources,
                                          std::string_view code);
    // A code is a language tag of letters, digits and hyphens, so it always names a file
    // inside the folder.
    static bool IsValidCode(std::string_view code);
};

}  // namespace aqueduct
