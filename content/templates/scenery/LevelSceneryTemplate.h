#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/looks/ChapterLooks.h"
#include "content/templates/scenery/PastureTemplate.h"
#include "engine/core/GameObject.h"

namespace aqueduct {

struct LevelAsset;
class SceneryKeepOut;

// The sceneries of the levels ("Levels_environments/level_<chapter>_<level>"): the ground of the
// chapter's land under the board, the feeding channel before the source and the outflow channel
// after the exit (read from the level's data), and the decorations of the level's plan, taken
// from the land's scenery set (ChapterLooks) and mirrored and shifted from level to level, with
// copies further out for the room of wide and tall windows. The root carries the
// LevelEnvironmentScript that plays the windmills' animations when the level is won, and the
// SceneryKeepOut that keeps the decorations clear of the level screen's controls and counters.
class LevelSceneryTemplate {
  public:
    enum class Piece {
        Tree,
        Willow,
        Pine,
        Cypress,
        SnowFir,
        Windmill,
        Christmas,
        Rocks,
        StoneBlocks,
        Pond,
        Terrace,
        Vines,
        FruitTree,
        Scrub,
        AppleCrates,
        Reeds,
        Stream,
        StoneBridge,
        Chalet,
        Lake,
        Mesa,
        Arches,
        Columns,
    };
    struct Spot {
        Piece piece;
        glm::vec3 position;  // relative to the board's centre
        float yaw = 0.0f;
    };
    struct Plan {
        int chapter = 0;
        int level = 0;
        std::vector<Spot> spots;
        bool hasPasture = false;
        glm::vec3 pasturePosition{0.0f};
        PastureTemplate::Layout pasture;
    };

    // Number of channel pieces laid before the source and after the exit.
    static constexpr int kChannelLength = 2;

    // The plan of any level: placed by hand for a few, otherwise its land's design.
    static Plan PlanFor(int chapter, int level);
    // The levels whose plans are placed by hand.
    static const std::vector<Plan>& HandPlaced();
    static std::string NameOf(const Plan& plan);
    // How far the layout spreads out around a board of this level's size.
    static float SpreadFor(const LevelAsset& level);

    static void Build(engine::GameObject& root, const Plan& plan);
    // One piece of a land's scenery on `object` (a tree, a windmill, a still piece...).
    static void BuildPiece(engine::GameObject& object, Piece piece, const ChapterLook& look);
    // A land's pieces to show on its menu island: its landmarks first, then the rest of its
    // design, `count` in all.
    static std::vector<Piece> SignaturePieces(int chapter, std::size_t count);
    // The scenery of the level being played when it is not a chapter's (the daily puzzle,
    // quick play): the meadow's design laid out around that level's board.
    static void BuildForPuzzle(engine::GameObject& root);
    // The world centre of a level's board (the board holder stands at the origin).
    static glm::vec3 BoardCentre(const LevelAsset& level);

  private:
    static void BuildAround(engine::GameObject& root, const Plan& plan, const ChapterLook& look,
                            const LevelAsset* level);
    static void AddChannels(engine::GameObject& root, const LevelAsset& level,
                            SceneryKeepOut& keepOut);
    static engine::GameObject& AddSpot(engine::GameObject& root, const Spot& spot,
                                       const glm::vec3& centre, const ChapterLook& look);
};

}  // namespace aqueduct
