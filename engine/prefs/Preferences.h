#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

// Small player settings: 32-bit integers by key, kept as one JSON object in "prefs.json" in the
// data directory. Every change is written at once, atomically (a temporary file renamed over the
// old one). A damaged file is logged, set aside as "prefs.json.bad" so nothing is lost, and the
// defaults are used; so is anything in its place that is not a regular file (a FIFO would block
// the start for ever) or is larger than kMaxBytes.
class Preferences {
  public:
    static constexpr const char* kFileName = "prefs.json";
    // A handful of keys take a few hundred bytes; anything far larger is not ours.
    static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;

    // Loads from the folder and writes there from now on; without a folder nothing is written.
    void Open(const std::filesystem::path& folder);

    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    void SetInt(std::string_view key, std::int32_t value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    const std::map<std::string, std::int32_t, std::less<>>& All() const { return values_; }

  private:
    void Save() const;

    std::map<std::string, std::int32_t, std::less<>> values_;
    std::filesystem::path file_;
};

}  // namespace engine
