#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace web {

// Files between the player and the game: a file handed over as a download, and a file the
// player picks from the device. A picked file is read only when it is no larger than asked,
// and its bytes come back in a later frame of the page.
class PageFiles {
  public:
    using Picked =
        std::function<void(std::optional<std::vector<std::uint8_t>> bytes, std::string error)>;

    // Offers `bytes` as a download named `fileName`; false when the page could not.
    static bool Offer(const std::string& fileName, const std::vector<std::uint8_t>& bytes);
    // Opens the browser's file chooser; `picked` gets the file's bytes, or none and the reason
    // (too large, unreadable). A chooser the player closes answers nothing. A second request
    // replaces the first.
    static bool Pick(std::size_t maxBytes, Picked picked);
    // The browser's answer (called from JavaScript).
    static void Answer(const std::uint8_t* bytes, std::size_t size, const char* error);

  private:
    static Picked& Waiting();
};

}  // namespace web
