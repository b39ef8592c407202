#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class WriteHealth;

// Small player settings: 32-bit integers by key, kept as one JSON object in "prefs.json" in the
// data directory. Every change is written at once, atomically (a temporary file renamed over the
// old one), and only what changed is written: under the folder's lock the file is read again
// and this copy's changes are laid over it, so another copy of the game on the same folder (or
// another tab of the page) keeps what it wrote. A change that could not be written is carried
// by the next write. A value that is not a 32-bit integer is dropped on its own, the others
// kept; a file that is not a JSON object at all (or not a regular file, a FIFO would block the
// start for ever, or larger than kMaxBytes) gives the defaults. Either way the file is first set
// aside under a dated name ("prefs.json.bad-YYYYMMDD-HHMMSS", engine::AsideFile) and the log
// says so, so nothing is lost and a second damage never replaces the first copy.
class Preferences {
  public:
    static constexpr const char* kFileName = "prefs.json";
    // A handful of keys take a few hundred bytes; anything far larger is not ours.
    static constexpr std::size_t kMaxBytes = std::size_t{1} << 20;
    using Values = std::map<std::string, std::int32_t, std::less<>>;

    // Loads from the folder and writes there from now on; without a folder nothing is written.
    void Open(const std::filesystem::path& folder);
    // Reads the file again, after another copy or tab changed it; changes of this copy not yet
    // written stay laid over it.
    void Reload();
    // Where failed and successful writes are told (the application's WriteHealth).
    void ReportTo(WriteHealth* health) { health_ = health; }

    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    void SetInt(std::string_view key, std::int32_t value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    const Values& All() const { return values_; }

  private:
    // What reading the file found.
    struct Stored {
        std::optional<Values> values;  // none when the file is missing, unreadable or damaged
        std::vector<std::string> bad;  // keys whose values were dropped
        std::string damage;            // why the whole file is damaged, empty if it is not
        bool cannotOpen = false;       // the folder's problem, not the file's
        std::string why;               // the reader's reason when there are no values
    };
    Stored ReadFile() const;
    void KeepDamaged(const Stored& stored);
    void LayChangesOver(Values& values) const;
    void Save();

    Values values_;
    // This copy's changes not yet written: a key's new value, or none for a deleted key.
    std::map<std::string, std::optional<std::int32_t>, std::less<>> unsaved_;
    bool unsavedClear_ = false;  // every key deleted
    std::filesystem::path file_;
    WriteHealth* health_ = nullptr;
};

}  // namespace engine
