// ShippedLevels: the shipped level files, read as the game reads them, for tests over all of them.

#include "support/ShippedLevels.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "game/board/AssetReader.h"

namespace testing_support {

// Walks the resource folder under the source tree and loads each entry whose name starts with
// Level_. One that fails is reported with its name and error but does not stop the walk, so one
// run shows them all. The order is the directory's, unsorted.
std::vector<std::pair<std::string, std::shared_ptr<aqueduct::LevelAsset>>> ShippedLevels() {
    std::vector<std::pair<std::string, std::shared_ptr<aqueduct::LevelAsset>>> levels;
    for (const auto& item : std::filesystem::directory_iterator(
             std::filesystem::path(AQ_SOURCE_DIR) / "content/Resources")) {
        const std::string name = item.path().filename().string();
        if (name.rfind("Level_", 0) != 0)
            continue;
        std::string error;
        const auto json = aqueduct::AssetReader::ParseFile(item.path().string(), error);
        auto level = json ? aqueduct::LevelAsset::FromJson(*json, name, error) : nullptr;
        if (!level)
            ADD_FAILURE() << name << ": " << error;
        else
            levels.emplace_back(name, std::move(level));
    }
    return levels;
}

}  // namespace testing_support
