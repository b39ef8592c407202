// The limits a save file keeps, checked before a chapter list is written.
#include "game/progress/save/SaveLimits.h"

#include <stdexcept>

#include "game/progress/save/NrbfWriter.h"
#include "game/progress/save/Saves.h"

namespace {

// Measures a chapter list in two ways, by entries and by encoded bytes, and words the reason when
// either is over its limit. The public check on a list alone runs the other one twice, first for
// the entry count and then with the real encoded size.
std::size_t Entries(const std::vector<LevelsData>& chapters) {
    // Two chapters of 30 levels with 10-byte names count 2 * 16 + 2 * (30 + 2) = 96.
    std::size_t entries = chapters.size() * SaveLimits::kChapterCost;
    for (const LevelsData& chapter : chapters)
        entries += chapter.LevelsState.size() + SaveLimits::NameCost(chapter.name.size());
    return entries;
}

}  // namespace

std::optional<std::string> SaveLimits::Check(const std::vector<LevelsData>& chapters) {
    // Zero bytes can never exceed the size limit, so this pass tests entries alone and refuses an
    // oversized list before the cost of encoding it.
    if (auto entries = Check(chapters, 0))
        return entries;
    try {
        return Check(chapters, NrbfWriter().Write(Saves(chapters)).size());
    } catch (const std::length_error&) {
        return "the progress is too long for a save file";
    }
}

std::optional<std::string> SaveLimits::Check(const std::vector<LevelsData>& chapters,
                                             std::size_t encodedBytes) {
    const std::size_t entries = Entries(chapters);
    // A list of exactly kMaxEntries still passes.
    if (entries > kMaxEntries)
        return "the progress counts " + std::to_string(entries) +
               " entries (a level one, a chapter " + std::to_string(kChapterCost) +
               ", four bytes of its name one), more than a save file can hold (" +
               std::to_string(kMaxEntries) + ")";
    if (encodedBytes > kMaxStreamBytes)
        return "the progress takes " + std::to_string(encodedBytes) +
               " bytes as a save file, more than one can (" + std::to_string(kMaxStreamBytes) + ")";
    return std::nullopt;
}
