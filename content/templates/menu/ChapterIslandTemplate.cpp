// ChapterIslandTemplate: one chapter island of the menu.

#include "content/templates/menu/ChapterIslandTemplate.h"

#include <cmath>
#include <vector>

#include "content/looks/ChapterLooks.h"
#include "content/templates/menu/IslandMesh.h"
#include "content/templates/menu/MenuSprites.h"
#include "content/templates/menu/SpriteButtonBuilder.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/Resources.h"
#include "game/board/Style.h"
#include "game/localization/LocalizedAccessibleName.h"
#include "game/localization/LocalizedTextMesh.h"
#include "game/menu/Chapter.h"
#include "game/menu/MenuLevelButton.h"

namespace aqueduct::menu {
namespace {

constexpr float kPathWidthScale = 1.6f;

// A point raised by h shows on screen where the ground point this much further back (+z) does,
// for the menu camera's 50 degree look down.
float ScreenShift(float height) {
    const float angle = glm::radians(SpriteButtonBuilder::kFacingAngle);
    return height * std::cos(angle) / std::sin(angle);
}

int Rows(std::int32_t levelsCount) {
    const int perRow = ChapterIslandTemplate::PerRow(levelsCount);
    return std::max(1, (levelsCount + perRow - 1) / perRow);
}

void AddIslandMeshes(engine::GameObject& island, std::int32_t chapter, glm::vec2 halfSize) {
    engine::World& world = engine::World::Current();
    const StyleAsset& style = Style::Asset();
    const ChapterLook& land = ChapterLooks::For(chapter);
    const IslandMesh::Look look{land.grass, land.earth, land.rock};
    struct Part {
        const char* name;
        std::shared_ptr<engine::Mesh> mesh;
        std::shared_ptr<engine::Material> material;
    };
    const Part parts[] = {
        {"IslandTop", IslandMesh::Top(halfSize, chapter, look), style.chaptersMatTop},
        {"IslandBottom", IslandMesh::Bottom(halfSize, chapter, look), style.chaptersMatBottom},
    };
    for (const Part& part : parts) {
        engine::GameObject& object = world.CreateObject(part.name, &island.transform());
        object.isStatic = true;
        object.AddComponent<engine::MeshFilter>().mesh = part.mesh;
        object.AddComponent<engine::MeshRenderer>().sharedMaterial = part.material;
    }
}

void AddTitle(engine::GameObject& island, const std::string& title, glm::vec2 halfSize) {
    engine::GameObject& label =
        engine::World::Current().CreateObject("ChapterTitle", &island.transform());
    label.transform().localPosition = {0.0f, 0.6f, halfSize.y + 0.5f};
    SpriteButtonBuilder::FaceCamera(label);
    auto& text = label.AddComponent<engine::TextLabel>();
    text.characterSize = 0.62f;
    text.bold = true;
    text.color = {1.0f, 1.0f, 1.0f, 0.95f};
    // The chapter's name is its key in the text tables.
    label.AddComponent<LocalizedTextMesh>().localizedKey = title;
}

engine::GameObject& AddLevelButton(engine::GameObject& island, std::int32_t chapter,
                                   std::int32_t level, std::int32_t levelsCount) {
    engine::World& world = engine::World::Current();
    engine::Resources& resources = world.resources();
    const glm::vec3 spot = ChapterIslandTemplate::LevelSpot(level, levelsCount);
    const glm::vec3 position{spot.x, ChapterIslandTemplate::kButtonHeight,
                             spot.z - ScreenShift(ChapterIslandTemplate::kButtonHeight)};
    engine::GameObject& button = SpriteButtonBuilder::Build(
        "LevelButton_" + std::to_string(chapter) + "_" + std::to_string(level), island.transform(),
        position,
        resources.Load<engine::Sprite>(
            MenuSprites::BadgeName(level, MenuSprites::BadgeLook::Locked)),
        nullptr, MenuSprites::kBadgeSize);
    // Child 1: the stars, just under the badge.
    engine::GameObject& stars = world.CreateObject("Stars", &button.transform());
    stars.transform().localPosition = {0.0f, -0.72f, -0.02f};
    stars.AddComponent<engine::SpriteRenderer>();
    auto& levelButton = button.AddComponent<MenuLevelButton>();
    levelButton.levelNumber = level;
    // "Level 3", with its stars or that it is locked.
    button.AddComponent<LocalizedAccessibleName>().name =
        [state = engine::Ref<MenuLevelButton>(&levelButton), level] {
            const std::string number = std::to_string(level + 1);
            const LevelStateEnum now = state ? state->buttonState : LevelStateEnum::Locked;
            if (now == LevelStateEnum::Locked)
                return LocalizedAccessibleName::Filled("Level {n}, locked", "{n}", number);
            if (now >= LevelStateEnum::OneStar) {
                const std::string text =
                    LocalizedAccessibleName::Filled("Level {n}, {s} of 3 stars", "{n}", number);
                const auto at = text.find("{s}");
                return at == std::string::npos ? text
                                               : std::string(text).replace(
                                                     at, 3, std::to_string(static_cast<int>(now)));
            }
            return LocalizedAccessibleName::Filled("Level {n}", "{n}", number);
        };
    return button;
}

// A segment from one level's spot to the next, lying on the ground. Along a row it runs between
// the badges; from one row down to the next it runs beside the column, just outside the stars
// under the badge, so that it never covers them.
engine::SpriteRenderer& AddSegment(engine::GameObject& island, std::int32_t level, glm::vec3 from,
                                   glm::vec3 to) {
    float length = 0.0f;
    if (from.x == to.x) {
        const float outward = from.x < 0.0f ? -ChapterIslandTemplate::kDownPathOffset
                                            : ChapterIslandTemplate::kDownPathOffset;
        from.x += outward;
        to.x += outward;
        length = glm::length(to - from);
    } else {
        length = std::max(0.1f, glm::length(to - from) - MenuSprites::kBadgeSize * 0.8f);
    }
    engine::GameObject& segment =
        engine::World::Current().CreateObject("Path_" + std::to_string(level), &island.transform());
    const glm::vec3 d = to - from;
    segment.transform().localPosition = (from + to) * 0.5f + glm::vec3(0.0f, 0.03f, 0.0f);
    segment.transform().SetLocalEulerAngles({90.0f, glm::degrees(std::atan2(-d.z, d.x)), 0.0f});
    segment.transform().localScale = {length / MenuSprites::kLineLength, kPathWidthScale, 1.0f};
    auto& line = segment.AddComponent<engine::SpriteRenderer>();
    line.sprite = engine::World::Current().resources().Load<engine::Sprite>("Menu/Line_0");
    return line;
}

}  // namespace

int ChapterIslandTemplate::PerRow(std::int32_t levelsCount) {
    return levelsCount > 3 * kPerRow ? kPerLongRow : kPerRow;
}

glm::vec2 ChapterIslandTemplate::HalfSize(std::int32_t levelsCount) {
    const float across = 0.5f * static_cast<float>(PerRow(levelsCount) - 1);
    return {across * kColumnSpacing + 1.7f,
            0.5f * static_cast<float>(Rows(levelsCount) - 1) * kRowSpacing + 1.9f};
}

glm::vec3 ChapterIslandTemplate::LevelSpot(std::int32_t level, std::int32_t levelsCount) {
    const int perRow = PerRow(levelsCount);
    const int row = level / perRow;
    const int column = level % perRow;
    const int across = row % 2 == 0 ? column : perRow - 1 - column;
    const float top = 0.5f * static_cast<float>(Rows(levelsCount) - 1) * kRowSpacing;
    const float middle = 0.5f * static_cast<float>(perRow - 1);
    return {(static_cast<float>(across) - middle) * kColumnSpacing, 0.0f,
            top - static_cast<float>(row) * kRowSpacing};
}

engine::GameObject& ChapterIslandTemplate::Build(engine::Transform& strip, std::int32_t chapter,
                                                 const std::string& title, std::int32_t levelsCount,
                                                 float spacing) {
    engine::World& world = engine::World::Current();
    engine::GameObject& island = world.CreateObject("Chapter_" + std::to_string(chapter), &strip);
    island.transform().localPosition = {static_cast<float>(chapter) * spacing, 0.0f, 0.0f};
    const glm::vec2 halfSize = HalfSize(levelsCount);
    AddIslandMeshes(island, chapter, halfSize);
    AddTitle(island, title, halfSize);
    std::vector<engine::Ref<engine::SpriteRenderer>> segments;
    for (std::int32_t level = 0; level + 1 < levelsCount; ++level)
        segments.emplace_back(&AddSegment(island, level, LevelSpot(level, levelsCount),
                                          LevelSpot(level + 1, levelsCount)));
    for (std::int32_t level = 0; level < levelsCount; ++level)
        AddLevelButton(island, chapter, level, levelsCount);
    auto& component = island.AddComponent<Chapter>();
    component.chapterNumber = chapter;
    component.lineRenderers = std::move(segments);
    return island;
}

}  // namespace aqueduct::menu
