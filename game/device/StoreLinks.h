#pragma once

#include <array>
#include <optional>
#include <string>

namespace engine {
class Resources;
}

namespace aqueduct {

// Reads the release's store-page links from "Resources/StoreLinks.json", one text per store:
// {"GooglePlay": "...", "iTunesAppStore": "...", "Amazon": "...", "MiMarket": "..."}.
// A missing or malformed file, or a missing link, is logged and yields nothing.
class StoreLinks {
  public:
    static constexpr const char* kFile = "Resources/StoreLinks.json";
    static constexpr std::array<const char*, 4> kStoreNames = {"GooglePlay", "iTunesAppStore",
                                                               "Amazon", "MiMarket"};

    static std::optional<std::array<std::string, 4>> Load(const engine::Resources& resources);
};

}  // namespace aqueduct
