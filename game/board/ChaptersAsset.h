#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace aqueduct {

struct ChapterStruct {
    std::string name;
    std::int32_t levelsCount = 0;
    glm::vec3 finalLevelCameraPos{0.0f};
};

// The chapters of the game, indexed by zero-based chapter number.
struct ChaptersAsset {
    // What the menu lays out: an island per chapter, a button per level.
    static constexpr std::size_t kMaxChapters = 32;
    static constexpr std::int32_t kMaxLevelsPerChapter = 48;

    std::vector<ChapterStruct> Chapters;

    static std::shared_ptr<ChaptersAsset> FromJson(const nlohmann::json& json,
                                                   const std::string& file, std::string& error);
};

}  // namespace aqueduct
