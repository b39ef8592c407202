#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "game/board/SharedEnums.h"

namespace aqueduct {

struct LevelAndChapterNum {
    std::int32_t ChapterNum = 0;
    std::int32_t LevelNum = 0;
};

// One cell of a level: grid coordinate (x column, z row, border cells on the ring around the
// interior), its Euler angles, the piece it holds and its role.
struct LevelGridEntry {
    glm::vec3 Position{0.0f};
    glm::vec3 Rotation{0.0f};
    ShapeTypeEnum ShapeType = ShapeTypeEnum::Empty;
    LinkTypeEnum LinkType = LinkTypeEnum::Regular;
};

struct LevelFeatures {
    GameModesEnum GameMode = GameModesEnum::Simple;
    std::int32_t StepsNum = 0;
    std::int32_t WaterNum = 0;
};

// The data of one level, found by the name "Level_<chapter>_<level>".
struct LevelAsset {
    // The largest board the game plays: the camera frames it and a frame stays within budget.
    static constexpr std::int32_t kMaxSide = 16;
    // One entry per cell of the board and its ring; more must put two pieces in one cell.
    static constexpr std::size_t MaxEntries(std::int32_t cols, std::int32_t rows) {
        return static_cast<std::size_t>(cols + 2) * static_cast<std::size_t>(rows + 2);
    }

    LevelAndChapterNum id;
    std::int32_t Cols = 0;
    std::int32_t Rows = 0;
    std::vector<LevelGridEntry> LevelGrid;
    LevelFeatures Features;
    // The file the asset was read from (for reports); not part of the level's data.
    std::string file;

    // Reads an asset; on a problem returns none and names the file and the field in `error`.
    // Boards wider or deeper than `maxSide` are refused (the level tool makes larger ones).
    static std::shared_ptr<LevelAsset> FromJson(const nlohmann::json& json, const std::string& file,
                                                std::string& error,
                                                std::int32_t maxSide = kMaxSide);
    nlohmann::ordered_json ToJson() const;

    static std::string ResourceName(int chapter, int level);
    static std::string EnvironmentName(int chapter, int level);
    // The scenery of a level made in the game (the daily puzzle, quick play), laid out around
    // whatever level is being played.
    static constexpr const char* kPuzzleEnvironment = "Levels_environments/puzzle";
};

}  // namespace aqueduct
