// ChaptersAsset: the chapters of the game, indexed by zero-based chapter number.

#include "game/board/ChaptersAsset.h"

#include "game/board/AssetReader.h"

namespace aqueduct {

// Reads the chapter list from JSON into a new asset, checking the list's length and each chapter's
// level count against fixed limits. Problems gather in one AssetReader, which decides at the end
// whether the caller gets the asset or null with an error text.
std::shared_ptr<ChaptersAsset> ChaptersAsset::FromJson(const nlohmann::json& json,
                                                       const std::string& file,
                                                       std::string& error) {
    AssetReader r(file);
    auto asset = std::make_shared<ChaptersAsset>();
    if (const auto* list = r.Field(json, "", "Chapters", true)) {
        if (!list->is_array())
            r.Fail("Chapters", "must be a list");
        else if (list->size() > kMaxChapters)
            r.Fail("Chapters", "holds " + std::to_string(list->size()) + " chapters, more than " +
                                   std::to_string(kMaxChapters));
        // Stops at the first chapter that fails. The array test is repeated because a value of
        // another type also reaches this loop.
        for (std::size_t i = 0; r.ok() && list->is_array() && i < list->size(); ++i) {
            // Names the place in error texts, as in "Chapters[2].levelsCount".
            const std::string path = "Chapters[" + std::to_string(i) + "]";
            ChapterStruct chapter;
            r.String((*list)[i], path, "name", chapter.name, false);
            r.Int((*list)[i], path, "levelsCount", chapter.levelsCount);
            r.Vec3((*list)[i], path, "finalLevelCameraPos", chapter.finalLevelCameraPos, false);
            // Checked only while reading has gone well; zero levels are accepted.
            if (r.ok() && (chapter.levelsCount < 0 || chapter.levelsCount > kMaxLevelsPerChapter))
                r.Fail(path + ".levelsCount",
                       "must lie in 0 .. " + std::to_string(kMaxLevelsPerChapter));
            asset->Chapters.push_back(chapter);
        }
    }
    if (!r.ok()) {
        // A partly filled asset is dropped here, and error is written on this path alone.
        error = r.error();
        return nullptr;
    }
    return asset;
}

}  // namespace aqueduct
