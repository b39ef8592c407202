// LevelSceneryTemplate: the sceneries of the levels.

#include "content/templates/scenery/LevelSceneryTemplate.h"

#include <algorithm>
#include <memory>

#include "content/looks/ChapterLooks.h"
#include "content/templates/scenery/ChannelTemplate.h"
#include "content/templates/scenery/ChristmasTemplate.h"
#include "content/templates/scenery/PropTemplate.h"
#include "content/templates/scenery/SceneryMaterials.h"
#include "content/templates/scenery/SceneryMeshes.h"
#include "content/templates/scenery/SceneryParts.h"
#include "content/templates/scenery/TreeTemplate.h"
#include "content/templates/scenery/WindmillTemplate.h"
#include "engine/animation/Animation.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "game/board/BoardBounds.h"
#include "game/board/LevelAsset.h"
#include "game/flow/LevelLoader.h"
#include "game/scenery/AnimatedEnvironment.h"
#include "game/scenery/LevelEnvironmentScript.h"
#include "game/scenery/SceneryKeepOut.h"

namespace aqueduct {
namespace {

using Piece = LevelSceneryTemplate::Piece;
using Plan = LevelSceneryTemplate::Plan;

// The ground reaches past the edges of the level view on every side, on the widest and the
// tallest window alike and whatever the board's size.
constexpr float kGroundHalfExtent = 60.0f;
// Decorations kept in store for the room the window has beyond the design's own.
constexpr int kFillers = 12;

// Which way a border cell faces out of the board: the side of the ring it lies on.
glm::vec3 Outward(const LevelGridEntry& entry, const LevelAsset& level) {
    // Border cells lie one step outside the grid, at -1 or at Cols or Rows. The x tests come
    // first, so a corner cell would face sideways. The last return takes whatever is left without
    // testing it, so a cell inside the board would also face +z.
    if (entry.Position.x < 0.0f)
        return {-1.0f, 0.0f, 0.0f};
    if (entry.Position.x >= static_cast<float>(level.Cols))
        return {1.0f, 0.0f, 0.0f};
    if (entry.Position.z < 0.0f)
        return {0.0f, 0.0f, -1.0f};
    return {0.0f, 0.0f, 1.0f};
}

// The quarter turn that points a straight piece's R0 end along `direction`.
float YawTowards(const glm::vec3& direction) {
    // The direction is expected to be a unit vector along x or z, as Outward returns; the 0.5
    // thresholds only tell the axes apart without comparing floats exactly. R0 points along +z at
    // yaw 0.
    if (direction.x > 0.5f)
        return 90.0f;
    if (direction.x < -0.5f)
        return 270.0f;
    return direction.z > 0.0f ? 0.0f : 180.0f;
}

// Lays a straight run of channel pieces outwards from one border cell and records the run as a
// group of its own in keepOut. The pieces are spaced one unit apart, in step with the board's
// cells.
void LayChannel(engine::GameObject& root, const LevelGridEntry& end, const LevelAsset& level,
                bool isIn, SceneryKeepOut& keepOut) {
    const glm::vec3 out = Outward(end, level);
    const glm::vec3 start = BoardBounds::CellCentre(end, level);
    // The outflow channel takes water in at its R0 end, so that end faces the exit.
    const float yaw = YawTowards(-out);
    // The new group must exist before the loop, which appends its pieces to the last group.
    // Without it, pieces of two channels would end up in one group.
    keepOut.channels.emplace_back();
    // Counting starts at 1 because the border cell itself belongs to the board. For an exit on the
    // right side, the pieces stand at +1 and +2 in x from it, with yaw 270 so that R0 looks back
    // towards -x.
    for (int k = 1; k <= LevelSceneryTemplate::kChannelLength; ++k) {
        engine::GameObject& piece = SceneryParts::AddChild(
            root, std::string(isIn ? "Feeding" : "Outflow") + std::to_string(k),
            start + out * static_cast<float>(k));
        piece.transform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
        ChannelTemplate::Build(piece, isIn);
        keepOut.channels.back().emplace_back(&piece);
    }
}

// The land's landmarks stand once, where its design puts them; the fillers repeat the rest.
bool Landmark(Piece piece) {
    // Pieces not listed here may be repeated as fillers, so a new large or one-off piece has to be
    // added. SignaturePieces uses the same split to decide which pieces come first.
    switch (piece) {
        case Piece::Windmill:
        case Piece::Christmas:
        case Piece::Pond:
        case Piece::Terrace:
        case Piece::Stream:
        case Piece::StoneBridge:
        case Piece::Chalet:
        case Piece::Lake:
        case Piece::Arches:
            return true;
        default:
            return false;
    }
}

// The design's trees and small pieces taken in turn, for the fillers.
std::vector<LevelSceneryTemplate::Spot> FillerSpots(
    const std::vector<LevelSceneryTemplate::Spot>& spots) {
    // Duplicates are kept on purpose of proportion: a kind that stands five times in the design
    // also comes up five times in the rotation.
    std::vector<LevelSceneryTemplate::Spot> kinds;
    for (const LevelSceneryTemplate::Spot& spot : spots)
        if (!Landmark(spot.piece))
            kinds.push_back(spot);
    std::vector<LevelSceneryTemplate::Spot> fillers;
    // The empty test also guards the modulo below, which would otherwise divide by zero. A design
    // made only of landmarks gets no fillers.
    for (int i = 0; !kinds.empty() && i < kFillers; ++i) {
        LevelSceneryTemplate::Spot filler = kinds[static_cast<std::size_t>(i) % kinds.size()];
        // The design's position is dropped, so a filler starts at the board's centre until it is
        // given a place. Its yaw grows by 53 degrees a step, so copies of one spot differ: with
        // five kinds, filler 5 repeats the first one turned by 265 degrees.
        filler.position = glm::vec3(0.0f);
        filler.yaw += 53.0f * static_cast<float>(i);
        fillers.push_back(filler);
    }
    return fillers;
}

// Places a design's spots for one level: mirrored on odd levels, shifted by the level's place in
// a run of three, so that no two levels of a chapter look the same.
struct Placing {
    float mirror;
    float shift;
    // Mirroring comes before the shift, so the shift moves the layout the same way on mirrored
    // levels: x = -4.4 with mirror -1 and shift 0.3 gives 4.7. Depth stays as designed, and yaw is
    // not mirrored.
    glm::vec3 At(float x, float z) const { return {mirror * x + shift, 0.0f, z}; }
};

// The first land's meadow: trees, a windmill, a pasture with sheep and the Christmas fir
// behind the board.
Plan Meadow(const Placing& p) {
    // The designs leave chapter and level at 0, and Numbered fills them in afterwards. Positions
    // are offsets from the board's centre for a spread of 1; BuildAround scales them for larger
    // boards.
    Plan meadow;
    meadow.spots = {
        {Piece::Tree, p.At(-4.4f, 2.0f), 0.0f},    {Piece::Tree, p.At(-3.4f, 2.7f), 40.0f},
        {Piece::Tree, p.At(4.8f, 2.1f), 10.0f},    {Piece::Tree, p.At(5.3f, -1.4f), 70.0f},
        {Piece::Tree, p.At(-5.4f, -2.2f), 20.0f},  {Piece::Windmill, p.At(3.2f, 2.5f), 0.0f},
        {Piece::Christmas, p.At(0.4f, 1.9f), 0.0f}};
    meadow.hasPasture = true;
    meadow.pasturePosition = p.At(-2.8f, -1.9f);
    return meadow;
}

// The mill stream: willows, a mill pond, a windmill and a small pasture.
Plan MillStream(const Placing& p) {
    Plan mill;
    mill.spots = {
        {Piece::Willow, p.At(-4.6f, 1.6f), 30.0f},  {Piece::Willow, p.At(4.4f, 2.4f), 0.0f},
        {Piece::Willow, p.At(-4.0f, -2.4f), 60.0f}, {Piece::Windmill, p.At(-3.0f, 2.6f), 0.0f},
        {Piece::Pond, p.At(5.0f, -0.8f), 15.0f},    {Piece::Christmas, p.At(1.6f, 2.4f), 0.0f}};
    mill.hasPasture = true;
    mill.pasturePosition = p.At(2.9f, -2.1f);
    // This replaces the default pasture layout, which designs that set only hasPasture and
    // pasturePosition keep.
    mill.pasture = {{0.55f, 0.3f}, 2, 1};
    return mill;
}

// The quarry: boulders and cut stone on the rim, a few pines, no pasture.
Plan Quarry(const Placing& p) {
    Plan quarry;
    quarry.spots = {{Piece::Rocks, p.At(-5.0f, 2.3f), 15.0f},
                    {Piece::Pine, p.At(-4.2f, 3.0f), 50.0f},
                    {Piece::StoneBlocks, p.At(-5.4f, 0.9f), 80.0f},
                    {Piece::Pine, p.At(5.2f, -2.0f), 25.0f},
                    {Piece::Rocks, p.At(4.4f, -2.7f), 65.0f},
                    {Piece::StoneBlocks, p.At(4.3f, 2.4f), 0.0f},
                    {Piece::Rocks, p.At(-4.4f, -2.3f), 120.0f},
                    {Piece::Christmas, p.At(-1.2f, 2.2f), 0.0f}};
    return quarry;
}

// The terraces: stepped fields of vines and dark cypresses.
Plan Terraces(const Placing& p) {
    Plan terraces;
    terraces.spots = {
        {Piece::Terrace, p.At(-4.9f, 1.7f), 0.0f}, {Piece::Terrace, p.At(5.0f, 2.0f), 0.0f},
        {Piece::Cypress, p.At(-3.3f, 2.9f), 0.0f}, {Piece::Cypress, p.At(3.4f, 2.9f), 0.0f},
        {Piece::Cypress, p.At(5.4f, -1.5f), 0.0f}, {Piece::Vines, p.At(-4.6f, -2.2f), 0.0f},
        {Piece::Vines, p.At(4.3f, -2.7f), 0.0f},   {Piece::Christmas, p.At(0.6f, 2.4f), 0.0f}};
    return terraces;
}

// The winter valley: snowy firs and a pasture, the Christmas trees in the middle.
Plan Valley(const Placing& p) {
    Plan valley;
    valley.spots = {
        {Piece::SnowFir, p.At(-4.8f, 2.2f), 10.0f}, {Piece::SnowFir, p.At(4.9f, 2.0f), 35.0f},
        {Piece::SnowFir, p.At(5.4f, -1.8f), 55.0f}, {Piece::SnowFir, p.At(-5.2f, -1.5f), 75.0f},
        {Piece::SnowFir, p.At(-4.2f, 2.9f), 20.0f}, {Piece::Christmas, p.At(0.0f, 2.3f), 0.0f},
        {Piece::Christmas, p.At(-3.6f, 2.8f), 0.0f}};
    // The pasture is kept apart from the spots, so it is built once and never enters the filler
    // rotation.
    valley.hasPasture = true;
    valley.pasturePosition = p.At(3.0f, -2.2f);
    return valley;
}

// The orchard: fruit trees in loose rows, crates of picked apples.
Plan Orchard(const Placing& p) {
    Plan orchard;
    orchard.spots = {{Piece::FruitTree, p.At(-4.6f, 2.0f), 10.0f},
                     {Piece::FruitTree, p.At(-3.5f, 2.8f), 40.0f},
                     {Piece::FruitTree, p.At(-5.2f, -1.2f), 70.0f},
                     {Piece::FruitTree, p.At(4.5f, 2.2f), 25.0f},
                     {Piece::FruitTree, p.At(5.3f, -1.6f), 55.0f},
                     {Piece::FruitTree, p.At(4.0f, -2.7f), 5.0f},
                     {Piece::AppleCrates, p.At(-3.4f, -2.5f), 20.0f},
                     {Piece::AppleCrates, p.At(3.2f, 2.9f), 65.0f},
                     {Piece::Christmas, p.At(0.5f, 2.2f), 0.0f}};
    return orchard;
}

// The river bend: the river winding past, reeds at its banks, willows leaning over it.
Plan RiverBend(const Placing& p) {
    Plan river;
    river.spots = {
        {Piece::Stream, p.At(-4.4f, -2.1f), 20.0f}, {Piece::Willow, p.At(-4.8f, 1.8f), 0.0f},
        {Piece::Willow, p.At(4.6f, 2.3f), 35.0f},   {Piece::Reeds, p.At(4.2f, -2.0f), 0.0f},
        {Piece::Reeds, p.At(-2.9f, -2.9f), 40.0f},  {Piece::Reeds, p.At(5.3f, -0.6f), 80.0f},
        {Piece::Willow, p.At(5.4f, -2.4f), 60.0f},  {Piece::Christmas, p.At(-1.0f, 2.3f), 0.0f}};
    return river;
}

// Stone bridges: a humped bridge over a stream, pines and boulders.
Plan StoneBridges(const Placing& p) {
    Plan bridges;
    bridges.spots = {
        {Piece::StoneBridge, p.At(4.7f, -1.2f), 0.0f}, {Piece::Pine, p.At(-4.4f, 2.4f), 20.0f},
        {Piece::Pine, p.At(-5.0f, -1.8f), 50.0f},      {Piece::Rocks, p.At(-4.0f, -2.7f), 30.0f},
        {Piece::Pine, p.At(4.9f, 2.5f), 70.0f},        {Piece::Rocks, p.At(3.6f, 2.9f), 110.0f},
        {Piece::Stream, p.At(-4.9f, 0.5f), 90.0f},     {Piece::Christmas, p.At(1.0f, 2.3f), 0.0f}};
    return bridges;
}

// The high pastures: a hut, crags, pines and a large flock.
Plan HighPastures(const Placing& p) {
    Plan high;
    high.spots = {
        {Piece::Chalet, p.At(4.5f, 2.3f), 0.0f},   {Piece::Rocks, p.At(-4.8f, 2.2f), 15.0f},
        {Piece::Rocks, p.At(5.2f, -1.8f), 60.0f},  {Piece::Pine, p.At(-3.8f, 2.9f), 30.0f},
        {Piece::Pine, p.At(-5.3f, -1.0f), 75.0f},  {Piece::Pine, p.At(4.2f, -2.8f), 10.0f},
        {Piece::Christmas, p.At(0.6f, 2.4f), 0.0f}};
    high.hasPasture = true;
    high.pasturePosition = p.At(-3.0f, -2.0f);
    high.pasture = {{0.75f, 0.45f}, 4, 3};
    return high;
}

// The lake shore: the lake with its jetty, reeds, willows and a few stones.
Plan LakeShore(const Placing& p) {
    Plan lake;
    lake.spots = {
        {Piece::Lake, p.At(-4.7f, -1.3f), 0.0f},   {Piece::Reeds, p.At(4.4f, -2.2f), 0.0f},
        {Piece::Willow, p.At(4.8f, 2.0f), 30.0f},  {Piece::Willow, p.At(-4.2f, 2.5f), 0.0f},
        {Piece::Reeds, p.At(5.3f, -0.8f), 50.0f},  {Piece::Rocks, p.At(3.5f, 2.9f), 80.0f},
        {Piece::Christmas, p.At(0.4f, 2.3f), 0.0f}};
    return lake;
}

// The red canyon: banded mesas, red boulders and dry scrub.
Plan RedCanyon(const Placing& p) {
    Plan canyon;
    canyon.spots = {
        {Piece::Mesa, p.At(-4.8f, 2.0f), 0.0f},    {Piece::Mesa, p.At(4.9f, -1.6f), 90.0f},
        {Piece::Rocks, p.At(-5.0f, -1.8f), 25.0f}, {Piece::Scrub, p.At(4.3f, 2.6f), 0.0f},
        {Piece::Scrub, p.At(-3.6f, -2.7f), 40.0f}, {Piece::Scrub, p.At(5.4f, 1.2f), 70.0f},
        {Piece::Rocks, p.At(3.8f, -2.9f), 100.0f}, {Piece::Christmas, p.At(0.0f, 2.3f), 0.0f}};
    return canyon;
}

// The great aqueduct: a run of its arches, old columns, cypresses and vines.
Plan GreatAqueduct(const Placing& p) {
    Plan aqueduct;
    aqueduct.spots = {
        {Piece::Arches, p.At(-4.4f, 2.4f), 0.0f},   {Piece::Columns, p.At(4.6f, -1.8f), 20.0f},
        {Piece::Cypress, p.At(4.0f, 2.6f), 0.0f},   {Piece::Cypress, p.At(5.2f, 1.9f), 0.0f},
        {Piece::Cypress, p.At(-5.3f, -1.5f), 0.0f}, {Piece::Vines, p.At(-4.2f, -2.7f), 0.0f},
        {Piece::Christmas, p.At(1.2f, 2.4f), 0.0f}};
    return aqueduct;
}

// Picks the design function for a theme. There is no default label, so a compiler that warns about
// unhandled enumerators can point out a new theme; until it has a case, it falls through to the
// meadow.
Plan LandDesign(SceneryTheme theme, const Placing& placing) {
    switch (theme) {
        case SceneryTheme::Orchard:
            return Orchard(placing);
        case SceneryTheme::RiverBend:
            return RiverBend(placing);
        case SceneryTheme::StoneBridges:
            return StoneBridges(placing);
        case SceneryTheme::HighPastures:
            return HighPastures(placing);
        case SceneryTheme::LakeShore:
            return LakeShore(placing);
        case SceneryTheme::RedCanyon:
            return RedCanyon(placing);
        case SceneryTheme::GreatAqueduct:
            return GreatAqueduct(placing);
        case SceneryTheme::MillStream:
            return MillStream(placing);
        case SceneryTheme::Quarry:
            return Quarry(placing);
        case SceneryTheme::Terraces:
            return Terraces(placing);
        case SceneryTheme::Valley:
            return Valley(placing);
        case SceneryTheme::Meadow:
            break;
    }
    return Meadow(placing);
}

// Takes the plan by value, so a design can be stamped with its level and returned in one
// expression. PlanFor searches by these numbers, and Build loads the level asset from them.
Plan Numbered(Plan plan, int chapter, int level) {
    plan.chapter = chapter;
    plan.level = level;
    return plan;
}

// The braces hold mirror and shift, followed by the chapter and level. Chapter 0's levels 0 and 2
// use shifts of 0 and 0.6, where PlanFor's formula would give -0.3 and 0.3; the other two entries
// match the formula's values.
std::vector<Plan> MakeHandPlaced() {
    return {Numbered(Meadow({1.0f, 0.0f}), 0, 0), Numbered(Meadow({-1.0f, 0.0f}), 0, 1),
            Numbered(Meadow({1.0f, 0.6f}), 0, 2), Numbered(MillStream({1.0f, 0.0f}), 1, 4)};
}

// Meant for the tree pieces that BuildPiece groups together. Piece::Tree takes the default, and so
// would a new tree piece without a case here, which would then silently look round.
TreeKind TreeOf(Piece piece) {
    switch (piece) {
        case Piece::Willow:
            return TreeKind::Willow;
        case Piece::Pine:
            return TreeKind::Pine;
        case Piece::Cypress:
            return TreeKind::Cypress;
        case Piece::SnowFir:
            return TreeKind::SnowFir;
        case Piece::FruitTree:
            return TreeKind::Fruit;
        case Piece::Scrub:
            return TreeKind::Scrub;
        default:
            return TreeKind::Round;
    }
}

// Rocks are the default, so a new still piece without a case here is built as rocks rather than
// failing.
PropKind PropOf(Piece piece) {
    switch (piece) {
        case Piece::StoneBlocks:
            return PropKind::StoneBlocks;
        case Piece::Pond:
            return PropKind::Pond;
        case Piece::Terrace:
            return PropKind::Terrace;
        case Piece::Vines:
            return PropKind::Vines;
        case Piece::AppleCrates:
            return PropKind::AppleCrates;
        case Piece::Reeds:
            return PropKind::Reeds;
        case Piece::Stream:
            return PropKind::Stream;
        case Piece::StoneBridge:
            return PropKind::StoneBridge;
        case Piece::Chalet:
            return PropKind::Chalet;
        case Piece::Lake:
            return PropKind::Lake;
        case Piece::Mesa:
            return PropKind::Mesa;
        case Piece::Arches:
            return PropKind::Arches;
        case Piece::Columns:
            return PropKind::Columns;
        default:
            return PropKind::Rocks;
    }
}

// Gives the child object's name, which is shared by all pieces of a group: a willow and a pine are
// both "Tree". A lookup by name therefore can't tell the species apart.
const char* NameOfPiece(Piece piece) {
    switch (piece) {
        case Piece::Windmill:
            return "Windmill";
        case Piece::Christmas:
            return "Christmas";
        case Piece::Tree:
        case Piece::Willow:
        case Piece::Pine:
        case Piece::Cypress:
        case Piece::SnowFir:
        case Piece::FruitTree:
        case Piece::Scrub:
            return "Tree";
        default:
            return "Prop";
    }
}

}  // namespace

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid and PlanFor can search it without rebuilding the designs.
const std::vector<Plan>& LevelSceneryTemplate::HandPlaced() {
    static const std::vector<Plan> plans = MakeHandPlaced();
    return plans;
}

Plan LevelSceneryTemplate::PlanFor(int chapter, int level) {
    // Hand-placed plans win over the generated one and are returned as copies, so a caller may
    // change its plan without touching the shared list.
    for (const Plan& plan : HandPlaced())
        if (plan.chapter == chapter && plan.level == level)
            return plan;
    // Levels 0, 1 and 2 get mirror 1, -1, 1 and shift -0.3, 0, 0.3; level 3 has the shift of level
    // 0 but is mirrored. The pairs repeat after six levels, because the mirror has a period of two
    // and the shift one of three.
    const Placing placing{level % 2 == 0 ? 1.0f : -1.0f,
                          0.3f * static_cast<float>(level % 3) - 0.3f};
    return Numbered(LandDesign(ChapterLooks::For(chapter).theme, placing), chapter, level);
}

// Uses LevelAsset's naming, so whoever asks for a level's environment by that name and whoever
// registers the plan agree.
std::string LevelSceneryTemplate::NameOf(const Plan& plan) {
    return LevelAsset::EnvironmentName(plan.chapter, plan.level);
}

float LevelSceneryTemplate::SpreadFor(const LevelAsset& level) {
    // The plans are laid out around a board of about 5 × 3 cells with its border; larger boards
    // push the scenery outwards.
    const float wide = static_cast<float>(level.Cols + 2) / 6.0f;
    // The 2 adds the border ring on both sides. A board of 8 columns and 6 rows gives 10 / 6 =
    // 1.67 across and 8 / 4 = 2 in depth, so the spread is 2.
    const float deep = static_cast<float>(level.Rows + 2) / 4.0f;
    // The larger ratio serves both axes, which keeps the layout's proportions. The floor of 1
    // stops small boards from pulling the scenery inwards.
    return std::max(1.0f, std::max(wide, deep));
}

glm::vec3 LevelSceneryTemplate::BoardCentre(const LevelAsset& level) {
    // Builds a cell that need not exist, at the middle of the grid, and lets CellCentre convert it
    // as it does for real cells. With 5 columns the middle is column 2; with 4 it is 1.5, between
    // two cells.
    LevelGridEntry middle;
    middle.Position = {static_cast<float>(level.Cols - 1) * 0.5f, 0.0f,
                       static_cast<float>(level.Rows - 1) * 0.5f};
    return BoardBounds::CellCentre(middle, level);
}

void LevelSceneryTemplate::AddChannels(engine::GameObject& root, const LevelAsset& level,
                                       SceneryKeepOut& keepOut) {
    // Sources and exits are found by link type, so a level with several of either gets a channel
    // for each, in grid order. Other entries are passed over.
    for (const LevelGridEntry& entry : level.LevelGrid) {
        if (entry.LinkType == LinkTypeEnum::In)
            LayChannel(root, entry, level, true, keepOut);
        else if (entry.LinkType == LinkTypeEnum::Out)
            LayChannel(root, entry, level, false, keepOut);
    }
}

// Expects a position already scaled by the spread and only adds the board's centre. The returned
// reference lets BuildAround register the object as a decoration or as a filler.
engine::GameObject& LevelSceneryTemplate::AddSpot(engine::GameObject& root, const Spot& spot,
                                                  const glm::vec3& centre,
                                                  const ChapterLook& look) {
    engine::GameObject& object =
        SceneryParts::AddChild(root, NameOfPiece(spot.piece), centre + spot.position);
    object.transform().SetLocalEulerAngles({0.0f, spot.yaw, 0.0f});
    BuildPiece(object, spot.piece, look);
    return object;
}

void LevelSceneryTemplate::BuildPiece(engine::GameObject& object, Piece piece,
                                      const ChapterLook& look) {
    // The three groups here must agree with NameOfPiece, and the tree group with TreeOf. The
    // Christmas piece is the only one built without the land's look; anything not named goes to
    // PropTemplate.
    switch (piece) {
        case Piece::Windmill:
            WindmillTemplate::Build(object, look);
            break;
        case Piece::Christmas:
            ChristmasTemplate::Build(object);
            break;
        case Piece::Tree:
        case Piece::Willow:
        case Piece::Pine:
        case Piece::Cypress:
        case Piece::SnowFir:
        case Piece::FruitTree:
        case Piece::Scrub:
            TreeTemplate::Build(object, TreeOf(piece), look);
            break;
        default:
            PropTemplate::Build(object, PropOf(piece), look);
            break;
    }
}

std::vector<LevelSceneryTemplate::Piece> LevelSceneryTemplate::SignaturePieces(int chapter,
                                                                               std::size_t count) {
    // Level 0's plan stands for the whole chapter. Pieces are sorted into two lists with repeats
    // dropped, so a design with five trees offers a tree once.
    std::vector<Piece> landmarks, others;
    for (const Spot& spot : PlanFor(chapter, 0).spots) {
        // The Christmas piece is in the designs of all lands and is seasonal, so it would not tell
        // one land from another.
        if (spot.piece == Piece::Christmas)
            continue;
        // This must stay a reference: a copy would take the push_back and leave both lists empty.
        auto& list = Landmark(spot.piece) ? landmarks : others;
        if (std::find(list.begin(), list.end(), spot.piece) == list.end())
            list.push_back(spot.piece);
    }
    // From here on landmarks holds both lists, with the true landmarks in front.
    landmarks.insert(landmarks.end(), others.begin(), others.end());
    std::vector<Piece> pieces;
    // A count beyond the number of kinds wraps around: windmill and tree with count 3 give
    // windmill, tree, windmill. With no pieces at all, the result is empty whatever the count.
    for (std::size_t i = 0; !landmarks.empty() && i < count; ++i)
        pieces.push_back(landmarks[i % landmarks.size()]);
    return pieces;
}

void LevelSceneryTemplate::Build(engine::GameObject& root, const Plan& plan) {
    // The local variable holds the asset while BuildAround works on the raw pointer. The plan's
    // numbers choose the board, so a plan that was not numbered would be built around level 0 of
    // chapter 0.
    const auto level = engine::World::Current().resources().Load<LevelAsset>(
        LevelAsset::ResourceName(plan.chapter, plan.level));
    BuildAround(root, plan, ChapterLooks::For(plan.chapter), level.get());
}

void LevelSceneryTemplate::BuildForPuzzle(engine::GameObject& root) {
    // Both the loader and its level may be absent; the null is passed on, and BuildAround then
    // lays the meadow without channels.
    const LevelLoader* loader = LevelLoader::Instance.get();
    const auto level = loader ? loader->Level() : nullptr;
    // A made puzzle belongs to no chapter: it is laid in the first chapter's meadow.
    BuildAround(root, Meadow({1.0f, 0.0f}), ChapterLooks::For(0), level.get());
}

void LevelSceneryTemplate::BuildAround(engine::GameObject& root, const Plan& plan,
                                       const ChapterLook& look, const LevelAsset* level) {
    // Without a level the scenery is still built, around the origin and at its designed size, but
    // with no channels, since their places come from the level's cells.
    const glm::vec3 centre = level ? BoardCentre(*level) : glm::vec3(0.0f);
    const float spread = level ? SpreadFor(*level) : 1.0f;
    // The ground only takes shadows: as a caster it would stretch the sun's view over all of it.
    SceneryParts::AddMesh(root, "Meadow",
                          SceneryMeshes::Meadow(kGroundHalfExtent, kGroundHalfExtent, look),
                          SceneryMaterials::Load(SceneryMaterials::kMeadow), centre)
        .GetComponent<engine::MeshRenderer>()
        ->castShadows = false;
    // Added before the channels and decorations because they are registered in it as they are
    // built.
    auto& keepOut = root.AddComponent<SceneryKeepOut>();
    if (level)
        AddChannels(root, *level, keepOut);
    // The spot is copied because the plan is const and its position is scaled here. Scaling
    // happens before AddSpot adds the centre, so the layout grows around the board: at spread 2,
    // an x of -4.4 becomes -8.8 from the centre.
    for (Spot spot : plan.spots) {
        spot.position *= spread;
        keepOut.decorations.emplace_back(&AddSpot(root, spot, centre, look));
    }
    // The pasture follows the same scaling as the spots and is registered as a decoration like
    // them.
    if (plan.hasPasture) {
        engine::GameObject& pasture =
            SceneryParts::AddChild(root, "Pasture", centre + plan.pasturePosition * spread);
        PastureTemplate::Build(pasture, plan.pasture, look);
        keepOut.decorations.emplace_back(&pasture);
    }
    // Fillers need no scaling, as FillerSpots has zeroed their positions. They go into a list of
    // their own, which keeps them apart from the decorations that have a designed place.
    for (const Spot& spot : FillerSpots(plan.spots))
        keepOut.fillers.emplace_back(&AddSpot(root, spot, centre, look));

    // This comes last because the search below only finds animations that already exist under the
    // root, the windmills' among them. Building a piece after it would leave that piece's
    // animation out of the script.
    auto& script = root.AddComponent<LevelEnvironmentScript>();
    // Animations whose own object carries an AnimatedEnvironment are left out of the script's
    // list; the component is looked for on that object only, not on its parents.
    for (engine::Animation* animation : root.GetComponentsInChildren<engine::Animation>())
        if (!animation->gameObject().GetComponent<AnimatedEnvironment>())
            script.animations.emplace_back(animation);
}

}  // namespace aqueduct
