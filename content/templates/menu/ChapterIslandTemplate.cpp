// ChapterIslandTemplate: one chapter island of the menu.

#include "content/templates/menu/ChapterIslandTemplate.h"

#include <array>
#include <cmath>
#include <vector>

#include "content/looks/ChapterLooks.h"
#include "content/templates/menu/IslandMesh.h"
#include "content/templates/menu/MenuSprites.h"
#include "content/templates/menu/SpriteButtonBuilder.h"
#include "content/templates/scenery/LevelSceneryTemplate.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/Resources.h"
#include "game/board/Style.h"
#include "game/localization/LocalizedTextMesh.h"
#include "game/menu/Chapter.h"
#include "game/menu/MenuLayout.h"
#include "game/menu/MenuLevelButton.h"
#include "game/menu/OrientedPoses.h"

namespace aqueduct::menu {
namespace {

// Creates the objects of a chapter's island once and records where each one goes on a wide and on
// a tall screen. The spots come from pure functions of the level count and the tall flag, so
// buttons, path, decorations and ground agree as long as they all ask the same functions. Build
// stores the results as poses in the two arrangements of OrientedPoses; only the ground meshes
// exist twice, one pair for each arrangement. Once the poses are in, it applies the wide
// arrangement and hands the path's renderers to the Chapter component.
constexpr float kPathWidthScale = 1.6f;

// A point raised by h shows on screen where the ground point this much further back (+z) does,
// for the menu camera's 50 degree look down.
float ScreenShift(float height) {
    // Going back by z raises a point on screen by z * sin, and lifting it by h raises it by h *
    // cos, so the two match at z = h * cos / sin. At 50 degrees a height of 0.55 equals about 0.46
    // of depth.
    const float angle = glm::radians(SpriteButtonBuilder::kFacingAngle);
    return height * std::cos(angle) / std::sin(angle);
}

// Rounds up, so a partly filled row counts in full: 13 levels on a wide screen run five to a row
// and take (13 + 4) / 5 = 3 rows. A chapter without levels still gets one row, which keeps the
// island's size from shrinking below its margins.
int Rows(std::int32_t levelsCount, bool tall) {
    const int perRow = ChapterIslandTemplate::PerRow(levelsCount, tall);
    return std::max(1, (levelsCount + perRow - 1) / perRow);
}

using Pose = OrientedPoses::Pose;

// One arrangement's wide or tall ground: the island's top and its rock, shown only in it.
void AddIslandMeshes(engine::GameObject& island, std::int32_t chapter, glm::vec2 halfSize,
                     bool tall, OrientedPoses::Arrangement& arrangement) {
    engine::World& world = engine::World::Current();
    const StyleAsset& style = Style::Asset();
    const ChapterLook& land = ChapterLooks::For(chapter);
    // The chapter's colours go into the meshes; the materials come from the style asset and do not
    // depend on the chapter.
    const IslandMesh::Look look{land.grass, land.earth, land.rock};
    struct Part {
        const char* name;
        std::shared_ptr<engine::Mesh> mesh;
        std::shared_ptr<engine::Material> material;
    };
    const Part parts[] = {
        {tall ? "IslandTopTall" : "IslandTop", IslandMesh::Top(halfSize, chapter, look),
         style.chaptersMatTop},
        {tall ? "IslandBottomTall" : "IslandBottom", IslandMesh::Bottom(halfSize, chapter, look),
         style.chaptersMatBottom},
    };
    for (const Part& part : parts) {
        engine::GameObject& object = world.CreateObject(part.name, &island.transform());
        object.isStatic = true;
        object.AddComponent<engine::MeshFilter>().mesh = part.mesh;
        object.AddComponent<engine::MeshRenderer>().sharedMaterial = part.material;
        // Only the wide ground starts active, in step with the wide arrangement that Build applies
        // at the end.
        object.SetActive(!tall);
        arrangement.shown.emplace_back(&object);
    }
}

constexpr float kTitleHeight = 0.6f;
constexpr float kTitleCharacterSize = 0.62f;

glm::vec3 TitleSpot(glm::vec2 halfSize) {
    return {0.0f, kTitleHeight, halfSize.y + 0.5f};
}

// Leaves the label without a position; Build records one for each arrangement from the returned
// transform.
engine::Transform& AddTitle(engine::GameObject& island, const std::string& title) {
    engine::GameObject& label =
        engine::World::Current().CreateObject("ChapterTitle", &island.transform());
    auto& text = label.AddComponent<engine::TextLabel>();
    text.characterSize = kTitleCharacterSize;
    text.bold = true;
    text.color = {1.0f, 1.0f, 1.0f, 0.95f};
    // The chapter's name is its key in the text tables.
    label.AddComponent<LocalizedTextMesh>().localizedKey = title;
    return label.transform();
}

Pose Facing(engine::Transform& target, const glm::vec3& position) {
    return {&target, position, {SpriteButtonBuilder::kFacingAngle, 0.0f, 0.0f}, glm::vec3(1.0f)};
}

// Lifts the button off the ground and brings it forward by the matching screen shift, so that the
// badge still appears over its ground spot, where the path segments lead.
glm::vec3 ButtonSpot(std::int32_t level, std::int32_t levelsCount, bool tall) {
    const glm::vec3 spot = ChapterIslandTemplate::LevelSpot(level, levelsCount, tall);
    return {spot.x, ChapterIslandTemplate::kButtonHeight,
            spot.z - ScreenShift(ChapterIslandTemplate::kButtonHeight)};
}

engine::GameObject& AddLevelButton(engine::GameObject& island, std::int32_t chapter,
                                   std::int32_t level, std::int32_t levelsCount) {
    engine::World& world = engine::World::Current();
    engine::Resources& resources = world.resources();
    engine::GameObject& button = SpriteButtonBuilder::Build(
        "LevelButton_" + std::to_string(chapter) + "_" + std::to_string(level), island.transform(),
        ButtonSpot(level, levelsCount, false),
        resources.Load<engine::Sprite>(
            MenuSprites::BadgeName(level, MenuSprites::BadgeLook::Locked)),
        nullptr, MenuSprites::kBadgeSize);
    // The pointer is used unchecked, so SpriteButtonBuilder::Build must have put a collider on the
    // button. The touch area is set apart from the badge's drawn size.
    button.GetComponent<engine::Collider>()->size = {MenuLayout::kLevelTouch,
                                                     MenuLayout::kLevelTouch, 0.3f};
    // Child 1: the stars, just under the badge.
    engine::GameObject& stars = world.CreateObject("Stars", &button.transform());
    stars.transform().localPosition = {0.0f, -0.72f, -0.02f};
    stars.AddComponent<engine::SpriteRenderer>();
    button.AddComponent<MenuLevelButton>().levelNumber = level;
    return button;
}

// A segment from one level's spot to the next, lying on the ground. Along a row it runs between
// the badges; from one row down to the next it runs beside the column, just outside the stars
// under the badge, so that it never covers them.
Pose SegmentPose(engine::Transform& segment, glm::vec3 from, glm::vec3 to) {
    float length = 0.0f;
    // Comparing floats exactly works here because LevelSpot computes both x values from the same
    // column number when the path turns into the next row. With four columns, levels 3 and 4 both
    // stand at x = 4.35, so the segment moves out to 5.1 and keeps its full length of 2.3. A
    // change that gave the two spots slightly different x values would send the path under the
    // stars.
    if (from.x == to.x) {
        const float outward = from.x < 0.0f ? -ChapterIslandTemplate::kDownPathOffset
                                            : ChapterIslandTemplate::kDownPathOffset;
        from.x += outward;
        to.x += outward;
        length = glm::length(to - from);
    } else {
        // Leaves room for the badges at both ends; the lower limit keeps the length, and with it
        // the sprite's scale, above zero if badges stand close together.
        length = std::max(0.1f, glm::length(to - from) - MenuSprites::kBadgeSize * 0.8f);
    }
    const glm::vec3 d = to - from;
    // The 90 degrees about x lay the sprite flat, and the turn about y points its length along d.
    // A step down to the next row, d = (0, 0, -2.3), gives atan2(2.3, 0) = 90 degrees. The small
    // lift keeps the line above the ground's surface.
    return {&segment,
            (from + to) * 0.5f + glm::vec3(0.0f, 0.03f, 0.0f),
            {90.0f, glm::degrees(std::atan2(-d.z, d.x)), 0.0f},
            {length / MenuSprites::kLineLength, kPathWidthScale, 1.0f}};
}

engine::SpriteRenderer& AddSegment(engine::GameObject& island, std::int32_t level) {
    engine::GameObject& segment =
        engine::World::Current().CreateObject("Path_" + std::to_string(level), &island.transform());
    auto& line = segment.AddComponent<engine::SpriteRenderer>();
    line.sprite = engine::World::Current().resources().Load<engine::Sprite>("Menu/Line_0");
    return line;
}

// The land in small on its island: its landmarks and trees along the back and the front of the
// ground, between the columns of level buttons (behind the top row, before the stars of the
// bottom row), clear of the buttons, the title and the chapter arrows; the back left corner stays
// bare, for the daily puzzle and quick play buttons reach over it.
constexpr std::size_t kDecorations = 5;
constexpr float kDecorationScale = 0.55f;

std::array<glm::vec3, kDecorations> DecorationSpots(std::int32_t levelsCount, bool tall) {
    const glm::vec2 half = ChapterIslandTemplate::HalfSize(levelsCount, tall);
    const int columns = ChapterIslandTemplate::PerRow(levelsCount, tall);
    const float spacing =
        tall ? ChapterIslandTemplate::kTallColumnSpacing : ChapterIslandTemplate::kColumnSpacing;
    // The outermost gaps between two columns, and the middle.
    const float outer = 0.5f * static_cast<float>(columns - 2) * spacing;
    // For 12 levels on a wide screen the half depth is 4.2, so the back spots lie at z = 3.6 and
    // the front ones at -3.85, outside the rows at 2.3 and -2.3. There outer is 2.9, midway
    // between the columns at 1.45 and 4.35.
    const float back = half.y - 0.6f, front = -(half.y - 0.35f);
    return {glm::vec3(0.0f, 0.0f, back), glm::vec3(outer, 0.0f, back),
            glm::vec3(-outer, 0.0f, front), glm::vec3(0.0f, 0.0f, front),
            glm::vec3(outer, 0.0f, front)};
}

void AddDecorations(engine::GameObject& island, std::int32_t chapter, std::int32_t levelsCount,
                    OrientedPoses::Arrangement* arrangements[2]) {
    const ChapterLook& land = ChapterLooks::For(chapter);
    const auto pieces = LevelSceneryTemplate::SignaturePieces(chapter, kDecorations);
    const auto wide = DecorationSpots(levelsCount, false);
    const auto tall = DecorationSpots(levelsCount, true);
    // Each decoration is one object with a pose in both arrangements. The index also picks the
    // spot, so SignaturePieces must not return more than kDecorations pieces; with fewer, the last
    // spots stay empty.
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        engine::GameObject& decoration = engine::World::Current().CreateObject(
            "Decoration_" + std::to_string(k), &island.transform());
        LevelSceneryTemplate::BuildPiece(decoration, pieces[k], land);
        const glm::vec3 turn{0.0f, 35.0f * static_cast<float>(k), 0.0f};
        arrangements[0]->poses.push_back(
            {&decoration.transform(), wide[k], turn, glm::vec3(kDecorationScale)});
        arrangements[1]->poses.push_back(
            {&decoration.transform(), tall[k], turn, glm::vec3(kDecorationScale)});
    }
}

// How far the tall island reaches above and below its middle on the screen: from the title's
// top to the lowest of the slab's front edge and the rock under it.
void PortraitExtent(OrientedPoses& poses, glm::vec2 halfSize) {
    const float angle = glm::radians(SpriteButtonBuilder::kFacingAngle);
    // Height on the screen of a point at height y and depth z, for a camera tilted down by the
    // facing angle; x plays no part.
    const auto shown = [&](float y, float z) { return y * std::cos(angle) + z * std::sin(angle); };
    const glm::vec3 title = TitleSpot(halfSize);
    poses.portraitTop = shown(title.y, title.z) + kTitleCharacterSize;
    poses.portraitBottom = std::min(shown(-IslandMesh::kSlabThickness, -0.98f * halfSize.y),
                                    shown(-1.1f, -0.82f * halfSize.y)) -
                           0.2f;
}

}  // namespace

// Up to 12 levels fit three wide rows of four. From 13 on the rows hold five, which keeps three
// rows up to 15 levels.
int ChapterIslandTemplate::PerRow(std::int32_t levelsCount, bool tall) {
    if (tall)
        return kPerTallRow;
    return levelsCount > 3 * kPerRow ? kPerLongRow : kPerRow;
}

glm::vec2 ChapterIslandTemplate::HalfSize(std::int32_t levelsCount, bool tall) {
    const float across = 0.5f * static_cast<float>(PerRow(levelsCount, tall) - 1);
    const float spacing = tall ? kTallColumnSpacing : kColumnSpacing;
    return {across * spacing + (tall ? 1.5f : 1.7f),
            0.5f * static_cast<float>(Rows(levelsCount, tall) - 1) * kRowSpacing + 1.9f};
}

glm::vec3 ChapterIslandTemplate::LevelSpot(std::int32_t level, std::int32_t levelsCount,
                                           bool tall) {
    const int perRow = PerRow(levelsCount, tall);
    const int row = level / perRow;
    const int column = level % perRow;
    // Odd rows are mirrored, so the first level of a row stands right below the last one of the
    // row above; SegmentPose relies on this. Level 5 of 12 on a wide screen is row 1, column 1,
    // hence across 2, and stands at x = 1.45, z = 0.
    const int across = row % 2 == 0 ? column : perRow - 1 - column;
    const float top = 0.5f * static_cast<float>(Rows(levelsCount, tall) - 1) * kRowSpacing;
    const float middle = 0.5f * static_cast<float>(perRow - 1);
    const float spacing = tall ? kTallColumnSpacing : kColumnSpacing;
    return {(static_cast<float>(across) - middle) * spacing, 0.0f,
            top - static_cast<float>(row) * kRowSpacing};
}

engine::GameObject& ChapterIslandTemplate::Build(engine::Transform& strip, std::int32_t chapter,
                                                 const std::string& title, std::int32_t levelsCount,
                                                 float spacing) {
    engine::World& world = engine::World::Current();
    engine::GameObject& island = world.CreateObject("Chapter_" + std::to_string(chapter), &strip);
    island.transform().localPosition = {static_cast<float>(chapter) * spacing, 0.0f, 0.0f};
    auto& poses = island.AddComponent<OrientedPoses>();
    // The order matters: index 0 is the wide arrangement and 1 the tall one, here and in
    // AddDecorations.
    OrientedPoses::Arrangement* arrangements[] = {&poses.landscape, &poses.portrait};
    for (const bool tall : {false, true})
        AddIslandMeshes(island, chapter, HalfSize(levelsCount, tall), tall,
                        *arrangements[tall ? 1 : 0]);
    AddDecorations(island, chapter, levelsCount, arrangements);
    engine::Transform& label = AddTitle(island, title);
    std::vector<engine::Ref<engine::SpriteRenderer>> segments;
    // One segment fewer than levels, and none for a chapter of one level or zero. Segment k leads
    // from level k to k + 1, and the renderers are kept in that order.
    for (std::int32_t level = 0; level + 1 < levelsCount; ++level) {
        engine::SpriteRenderer& line = AddSegment(island, level);
        segments.emplace_back(&line);
        for (const bool tall : {false, true})
            arrangements[tall ? 1 : 0]->poses.push_back(
                SegmentPose(line.transform(), LevelSpot(level, levelsCount, tall),
                            LevelSpot(level + 1, levelsCount, tall)));
    }
    for (std::int32_t level = 0; level < levelsCount; ++level) {
        engine::Transform& button = AddLevelButton(island, chapter, level, levelsCount).transform();
        for (const bool tall : {false, true})
            arrangements[tall ? 1 : 0]->poses.push_back(
                Facing(button, ButtonSpot(level, levelsCount, tall)));
    }
    for (const bool tall : {false, true})
        arrangements[tall ? 1 : 0]->poses.push_back(
            Facing(label, TitleSpot(HalfSize(levelsCount, tall))));
    PortraitExtent(poses, HalfSize(levelsCount, true));
    // Has to follow the recording of all poses: the path segments, the title and the decorations
    // get no position of their own when they are created.
    poses.Apply(false);
    auto& component = island.AddComponent<Chapter>();
    component.chapterNumber = chapter;
    component.lineRenderers = std::move(segments);
    return island;
}

}  // namespace aqueduct::menu
