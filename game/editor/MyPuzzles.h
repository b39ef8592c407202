#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace aqueduct {

// The boards the player made and kept ("My puzzles"): a name and the board's puzzle code each,
// in "my-puzzles.json" in the data folder beside the save, never in the save file. Each change
// reads the file again and writes it whole (to a temporary file renamed over the old one). A
// damaged file is kept aside under a dated name and the list starts empty; an entry whose code
// does not read is left out.
class MyPuzzles {
  public:
    static constexpr const char* kFileName = "my-puzzles.json";
    static constexpr std::size_t kMaxNameBytes = 40;

    struct Entry {
        std::string name;
        std::string code;
    };

    explicit MyPuzzles(const std::filesystem::path& folder);

    const std::vector<Entry>& entries() const { return entries_; }
    // Adds a puzzle at the end, or puts a new code in place of entry `slot`; the slot it took.
    int Keep(int slot, const std::string& code, const std::string& name);
    bool Rename(int slot, const std::string& name);
    bool Delete(int slot);
    // Why the last write failed; empty when it did not.
    const std::string& problem() const { return problem_; }

  private:
    void Read();
    bool Write();
    bool Has(int slot) const { return slot >= 0 && slot < static_cast<int>(entries_.size()); }
    static std::string Trimmed(std::string name);

    std::filesystem::path file_;
    std::vector<Entry> entries_;
    std::string problem_;
};

}  // namespace aqueduct
