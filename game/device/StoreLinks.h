#pragma once

#include <array>
#include <optional>
#include <string>

namespace engine {
class Resources;
}

namespace aqueduct {

// Reads the release's store-page links from "Resources/StoreLinks.json", one text per store:
// {"GooglePlay": "...", "iTunesAppStore": "...", "Amazon": "...", "MiMarket": "..."}, and the
// pages where the players of the desktop game and of the browser page rate it: "Desktop", "Web".
// A missing or malformed file, or a missing link, is logged and yields nothing.
class StoreLinks {
  public:
    static constexpr const char* kFile = "Resources/StoreLinks.json";
    static constexpr std::array<const char*, 4> kStoreNames = {"GooglePlay", "iTunesAppStore",
                                                               "Amazon", "MiMarket"};
    static constexpr std::array<const char*, 2> kRatingPageNames = {"Desktop", "Web"};

    static std::optional<std::array<std::string, 4>> Load(const engine::Resources& resources);
    static std::optional<std::array<std::string, 2>> LoadRatingPages(
        const engine::Resources& resources);

  private:
    template <std::size_t N>
    static std::optional<std::array<std::string, N>> Read(const engine::Resources& resources,
                                                          const std::array<const char*, N>& names);
};

}  // namespace aqueduct
