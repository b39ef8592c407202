#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace aqueduct::menu {

// One chapter island of the menu: the island meshes, the chapter's title, one level button per
// level ("LevelButton_<chapter>_<level>") along a winding path, and the path segments between
// consecutive buttons. On a landscape screen levels run in rows of four (five in a chapter of
// more than twelve, so that it still takes three rows), on a portrait one in rows of three;
// left to right, then right to left, and so on. The island carries both arrangements
// (OrientedPoses), its wide and its tall ground among them.
class ChapterIslandTemplate {
  public:
    static constexpr int kPerRow = 4;
    static constexpr int kPerLongRow = 5;
    static constexpr int kPerTallRow = 3;
    static constexpr float kColumnSpacing = 2.9f;
    static constexpr float kTallColumnSpacing = 2.6f;
    static constexpr float kRowSpacing = 2.3f;
    static constexpr float kButtonHeight = 0.55f;
    // How far beside its column the path from one row down to the next runs: just outside the
    // stars (half of their width) and the path's own half width, touching the badges' rims.
    static constexpr float kDownPathOffset = 0.75f;

    static engine::GameObject& Build(engine::Transform& strip, std::int32_t chapter,
                                     const std::string& title, std::int32_t levelsCount,
                                     float spacing);
    // Where level `level` of a chapter with `levelsCount` levels stands on its island's ground.
    static glm::vec3 LevelSpot(std::int32_t level, std::int32_t levelsCount, bool tall = false);
    static glm::vec2 HalfSize(std::int32_t levelsCount, bool tall = false);
    // Level buttons in one row of a chapter with that many levels.
    static int PerRow(std::int32_t levelsCount, bool tall = false);
};

}  // namespace aqueduct::menu
