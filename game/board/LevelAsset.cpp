// LevelAsset: the data of one level, found by the name "Level_<chapter>_<level>".

#include "game/board/LevelAsset.h"

#include <charconv>
#include <cmath>

#include "game/board/AssetReader.h"

namespace aqueduct {
namespace {

// A piece's Euler angles are turned a quarter turn at a time on top of what the file says: far
// from zero a float no longer changes by 90 degrees (at 1e38 it never turns), and beyond the
// float range it reads as infinite. A whole turn either way is all a level needs.
constexpr float kMaxAngle = 360.0f;

void CheckAngles(AssetReader& r, const std::string& path, const glm::vec3& angles) {
    // The comparison is written negated so that NaN, for which every comparison is false, is
    // refused along with infinities and angles past the limit. The first bad axis ends the check,
    // so one entry is reported once.
    for (int axis = 0; axis < 3; ++axis)
        if (!(std::abs(angles[axis]) <= kMaxAngle)) {
            r.Fail(path + ".Rotation", "each angle must lie in -360 .. 360 degrees");
            return;
        }
}

// The allowance of a limited mode is counted down from: none or less would start the level
// spent, and -2147483648 would wrap to the largest count at the first turn.
void CheckAllowance(AssetReader& r, const LevelFeatures& features) {
    const bool steps = features.GameMode == GameModesEnum::LimitedSteps;
    const bool water = features.GameMode == GameModesEnum::LimitedWater;
    // Only the count of the mode in force is judged; a Simple level may carry 0 in both. The two
    // flags exclude each other, so inside this branch `steps` alone tells which field to name.
    if ((steps && features.StepsNum < 1) || (water && features.WaterNum < 1))
        r.Fail(steps ? "LevelFeatures.StepsNum" : "LevelFeatures.WaterNum",
               std::string("must lie in 1 .. 2147483647 in a ") +
                   (steps ? "LimitedSteps" : "LimitedWater") + " level");
}

}  // namespace

// Each stage reads through the one AssetReader, later checks run only while it is still ok, and
// the outcome is settled at the end. `error` is written only on failure.
std::shared_ptr<LevelAsset> LevelAsset::FromJson(const nlohmann::json& json,
                                                 const std::string& file, std::string& error,
                                                 std::int32_t maxSide) {
    AssetReader r(file);
    auto asset = std::make_shared<LevelAsset>();
    asset->file = file;
    if (const auto* id = r.Field(json, "", "id", false)) {
        r.Int(*id, "id", "ChapterNum", asset->id.ChapterNum, false);
        r.Int(*id, "id", "LevelNum", asset->id.LevelNum, false);
    }
    r.Int(json, "", "Cols", asset->Cols);
    r.Int(json, "", "Rows", asset->Rows);
    const auto outside = [maxSide](std::int32_t side) { return side < 0 || side > maxSide; };
    // Both sides must be known to be in range before MaxEntries is used below: a side of -3 would
    // make cols + 2 equal -1, which as a size_t is an enormous limit that lets any grid through.
    if (r.ok() && (outside(asset->Cols) || outside(asset->Rows)))
        r.Fail(outside(asset->Cols) ? "Cols" : "Rows",
               "must lie in 0 .. " + std::to_string(maxSide));
    if (const auto* grid = r.Field(json, "", "LevelGrid", true)) {
        if (!grid->is_array())
            r.Fail("LevelGrid", "must be a list of cells");
        else if (r.ok() && grid->size() > MaxEntries(asset->Cols, asset->Rows))
            r.Fail("LevelGrid", "holds " + std::to_string(grid->size()) + " cells; a " +
                                    std::to_string(asset->Cols) + " x " +
                                    std::to_string(asset->Rows) + " board and its ring have " +
                                    std::to_string(MaxEntries(asset->Cols, asset->Rows)));
        // The array test is repeated because the failure reported above does not leave the
        // function. An 8 x 6 board gets here with at most 10 * 8 = 80 entries.
        for (std::size_t i = 0; r.ok() && grid->is_array() && i < grid->size(); ++i) {
            const std::string path = "LevelGrid[" + std::to_string(i) + "]";
            LevelGridEntry entry;
            r.Vec3((*grid)[i], path, "Position", entry.Position);
            if (r.Vec3((*grid)[i], path, "Rotation", entry.Rotation, false))
                CheckAngles(r, path, entry.Rotation);
            r.Enum((*grid)[i], path, "ShapeType", entry.ShapeType, 0, 9);
            r.Enum((*grid)[i], path, "LinkType", entry.LinkType, 0, 2, false);
            asset->LevelGrid.push_back(entry);
        }
    }
    // A level without this block keeps the defaults, Simple with both counts 0.
    if (const auto* features = r.Field(json, "", "LevelFeatures", false)) {
        r.Enum(*features, "LevelFeatures", "GameMode", asset->Features.GameMode, 0, 2);
        r.Int(*features, "LevelFeatures", "StepsNum", asset->Features.StepsNum, false);
        r.Int(*features, "LevelFeatures", "WaterNum", asset->Features.WaterNum, false);
        // Judged only after clean reads, so that an allowance left at its default by a failed read
        // is not reported as the fault.
        if (r.ok())
            CheckAllowance(r, asset->Features);
    }
    // An entry that failed to read may already be in the grid, so the whole asset is dropped
    // rather than handed out in part.
    if (!r.ok()) {
        error = r.error();
        return nullptr;
    }
    return asset;
}

// Writes the keys FromJson reads, enums by name, in the order listed here, which ordered_json
// keeps. `file` is left out.
nlohmann::ordered_json LevelAsset::ToJson() const {
    // Made an array explicitly: a default json value is null, and a level without cells would then
    // be refused by FromJson.
    nlohmann::ordered_json grid = nlohmann::ordered_json::array();
    for (const auto& e : LevelGrid) {
        grid.push_back({{"Position", {e.Position.x, e.Position.y, e.Position.z}},
                        {"Rotation", {e.Rotation.x, e.Rotation.y, e.Rotation.z}},
                        {"ShapeType", engine::EnumNames<ShapeTypeEnum>::Name(e.ShapeType)},
                        {"LinkType", engine::EnumNames<LinkTypeEnum>::Name(e.LinkType)}});
    }
    return {{"id", {{"ChapterNum", id.ChapterNum}, {"LevelNum", id.LevelNum}}},
            {"Cols", Cols},
            {"Rows", Rows},
            {"LevelGrid", grid},
            {"LevelFeatures",
             {{"GameMode", engine::EnumNames<GameModesEnum>::Name(Features.GameMode)},
              {"StepsNum", Features.StepsNum},
              {"WaterNum", Features.WaterNum}}}};
}

// Takes exactly two non-negative numbers around a colon: "2:5" gives chapter 2, level 5. In
// "1:2:3" the split is at the first colon, and "2:3" then fails as a number.
std::optional<LevelAndChapterNum> LevelAndChapterNum::FromText(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos)
        return std::nullopt;
    // from_chars skips no spaces, accepts no plus sign and reports overflow as an error. It stops
    // quietly at the first foreign character, so "4x" is caught only by comparing `ptr` with the
    // end.
    const auto number = [](std::string_view part) -> std::optional<std::int32_t> {
        std::int32_t value = 0;
        const char* end = part.data() + part.size();
        auto [ptr, error] = std::from_chars(part.data(), end, value);
        if (part.empty() || error != std::errc() || ptr != end || value < 0)
            return std::nullopt;
        return value;
    };
    const auto chapter = number(text.substr(0, colon));
    const auto level = number(text.substr(colon + 1));
    if (!chapter || !level)
        return std::nullopt;
    return LevelAndChapterNum{*chapter, *level};
}

// FromText reads this form back as long as both numbers are non-negative.
std::string LevelAndChapterNum::ToText() const {
    return std::to_string(ChapterNum) + ":" + std::to_string(LevelNum);
}

std::string LevelAsset::ResourceName(int chapter, int level) {
    return "Level_" + std::to_string(chapter) + "_" + std::to_string(level);
}

// Numbers go in as given, without padding: chapter 1, level 12 gives
// "Levels_environments/level_1_12", with a small "level" unlike ResourceName.
std::string LevelAsset::EnvironmentName(int chapter, int level) {
    return "Levels_environments/level_" + std::to_string(chapter) + "_" + std::to_string(level);
}

}  // namespace aqueduct
