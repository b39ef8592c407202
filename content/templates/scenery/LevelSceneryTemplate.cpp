// LevelSceneryTemplate: the sceneries of the levels.

#include "content/templates/scenery/LevelSceneryTemplate.h"

#include <algorithm>

#include <memory>

#include "content/templates/scenery/ChannelTemplate.h"
#include "content/templates/scenery/ChristmasTemplate.h"
#include "content/templates/scenery/SceneryMaterials.h"
#include "content/templates/scenery/SceneryMeshes.h"
#include "content/templates/scenery/SceneryParts.h"
#include "content/templates/scenery/TreeTemplate.h"
#include "content/templates/scenery/WindmillTemplate.h"
#include "engine/animation/Animation.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/board/LevelAsset.h"
#include "game/flow/LevelLoader.h"
#include "game/scenery/AnimatedEnvironment.h"
#include "game/scenery/LevelEnvironmentScript.h"

namespace aqueduct {
namespace {

using Piece = LevelSceneryTemplate::Piece;

// The meadow reaches past the edges of the level view on every side.
constexpr float kMeadowHalfWidth = 8.5f;
constexpr float kMeadowHalfDepth = 6.5f;

// Which way a border cell faces out of the board: the side of the ring it lies on.
glm::vec3 Outward(const LevelGridEntry& entry, const LevelAsset& level) {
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
    if (direction.x > 0.5f)
        return 90.0f;
    if (direction.x < -0.5f)
        return 270.0f;
    return direction.z > 0.0f ? 0.0f : 180.0f;
}

glm::vec3 WorldOf(const LevelGridEntry& entry, const LevelAsset& level) {
    // The board manager places cell entries by the level's size, centred this way.
    const glm::vec3 alignment{static_cast<float>(level.Cols) * 0.5f - 0.75f, 0.0f,
                              static_cast<float>(level.Rows) * 0.5f - 0.75f};
    return entry.Position - alignment;
}

void LayChannel(engine::GameObject& root, const LevelGridEntry& end, const LevelAsset& level,
                bool isIn) {
    const glm::vec3 out = Outward(end, level);
    const glm::vec3 start = WorldOf(end, level);
    // The outflow channel takes water in at its R0 end, so that end faces the exit.
    const float yaw = YawTowards(-out);
    for (int k = 1; k <= LevelSceneryTemplate::kChannelLength; ++k) {
        engine::GameObject& piece = SceneryParts::AddChild(
            root, std::string(isIn ? "Feeding" : "Outflow") + std::to_string(k),
            start + out * static_cast<float>(k));
        piece.transform().SetLocalEulerAngles({0.0f, yaw, 0.0f});
        ChannelTemplate::Build(piece, isIn);
    }
}

// The first chapter's meadow: trees, a windmill, a pasture with sheep and the Christmas fir
// behind the board. Each level mirrors or shifts it a little so that no two look the same.
LevelSceneryTemplate::Plan Meadow(int level, float mirror, float shift) {
    LevelSceneryTemplate::Plan meadow;
    meadow.chapter = 0;
    meadow.level = level;
    auto at = [&](float x, float z) { return glm::vec3(mirror * x + shift, 0.0f, z); };
    meadow.spots = {
        {Piece::Tree, at(-4.4f, 2.0f), 0.0f},    {Piece::Tree, at(-3.4f, 2.7f), 40.0f},
        {Piece::Tree, at(4.8f, 2.1f), 10.0f},    {Piece::Tree, at(5.3f, -1.4f), 70.0f},
        {Piece::Tree, at(-5.4f, -2.2f), 20.0f},  {Piece::Windmill, at(3.2f, 2.5f), 0.0f},
        {Piece::Christmas, at(0.4f, 1.9f), 0.0f}};
    meadow.hasPasture = true;
    meadow.pasturePosition = at(-2.8f, -1.9f);
    return meadow;
}

LevelSceneryTemplate::Plan MillStream(int chapter, int level, float mirror, float shift) {
    LevelSceneryTemplate::Plan mill;
    mill.chapter = chapter;
    mill.level = level;
    auto at = [&](float x, float z) { return glm::vec3(mirror * x + shift, 0.0f, z); };
    mill.spots = {
        {Piece::Tree, at(-4.6f, 1.6f), 30.0f},    {Piece::Tree, at(4.4f, 2.4f), 0.0f},
        {Piece::Tree, at(-4.0f, -2.4f), 60.0f},   {Piece::Windmill, at(-3.0f, 2.6f), 0.0f},
        {Piece::Windmill, at(5.2f, -0.6f), 0.0f}, {Piece::Christmas, at(1.6f, 2.4f), 0.0f}};
    mill.hasPasture = true;
    mill.pasturePosition = at(2.9f, -2.1f);
    mill.pasture = {{1.0f, 0.7f}, 2, 1};
    return mill;
}

// The quarry: stands of trees on the rim and one windmill, no pasture.
LevelSceneryTemplate::Plan Quarry(int chapter, int level, float mirror, float shift) {
    LevelSceneryTemplate::Plan quarry;
    quarry.chapter = chapter;
    quarry.level = level;
    auto at = [&](float x, float z) { return glm::vec3(mirror * x + shift, 0.0f, z); };
    quarry.spots = {
        {Piece::Tree, at(-5.0f, 2.3f), 15.0f},    {Piece::Tree, at(-4.3f, 2.9f), 50.0f},
        {Piece::Tree, at(-5.6f, 1.4f), 80.0f},    {Piece::Tree, at(5.1f, -2.0f), 25.0f},
        {Piece::Tree, at(4.5f, -2.7f), 65.0f},    {Piece::Windmill, at(4.2f, 2.4f), 0.0f},
        {Piece::Christmas, at(-1.2f, 2.2f), 0.0f}};
    return quarry;
}

// The winter valley: firs and a pasture, the Christmas tree in the middle.
LevelSceneryTemplate::Plan Valley(int chapter, int level, float mirror, float shift) {
    LevelSceneryTemplate::Plan valley;
    valley.chapter = chapter;
    valley.level = level;
    auto at = [&](float x, float z) { return glm::vec3(mirror * x + shift, 0.0f, z); };
    valley.spots = {
        {Piece::Tree, at(-4.8f, 2.2f), 10.0f},    {Piece::Tree, at(4.9f, 2.0f), 35.0f},
        {Piece::Tree, at(5.4f, -1.8f), 55.0f},    {Piece::Tree, at(-5.2f, -1.5f), 75.0f},
        {Piece::Christmas, at(0.0f, 2.3f), 0.0f}, {Piece::Christmas, at(-3.6f, 2.8f), 0.0f}};
    valley.hasPasture = true;
    valley.pasturePosition = at(3.0f, -2.2f);
    return valley;
}

// One design per chapter, mirrored and shifted from level to level so that no two look the same.
LevelSceneryTemplate::Plan ChapterDesign(int chapter, int level) {
    const float mirror = level % 2 == 0 ? 1.0f : -1.0f;
    const float shift = 0.3f * static_cast<float>(level % 3) - 0.3f;
    switch (chapter % 4) {
        case 0: {
            LevelSceneryTemplate::Plan plan = Meadow(level, mirror, shift);
            plan.chapter = chapter;
            return plan;
        }
        case 1:
            return MillStream(chapter, level, mirror, shift);
        case 2:
            return Quarry(chapter, level, mirror, shift);
        default:
            return Valley(chapter, level, mirror, shift);
    }
}

// Every level of the shipped chapters has its scenery; the first three and the mill stream of
// chapter 1, level 4 are placed by hand.
std::vector<LevelSceneryTemplate::Plan> MakePlans() {
    std::vector<LevelSceneryTemplate::Plan> plans = {Meadow(0, 1.0f, 0.0f), Meadow(1, -1.0f, 0.0f),
                                                     Meadow(2, 1.0f, 0.6f),
                                                     MillStream(1, 4, 1.0f, 0.0f)};
    for (int chapter = 0; chapter < LevelSceneryTemplate::kChapters; ++chapter)
        for (int level = 0; level < LevelSceneryTemplate::kLevelsPerChapter; ++level) {
            const bool placed = std::any_of(plans.begin(), plans.end(), [&](const auto& p) {
                return p.chapter == chapter && p.level == level;
            });
            if (!placed)
                plans.push_back(ChapterDesign(chapter, level));
        }
    return plans;
}

}  // namespace

const std::vector<LevelSceneryTemplate::Plan>& LevelSceneryTemplate::Plans() {
    static const std::vector<Plan> plans = MakePlans();
    return plans;
}

const LevelSceneryTemplate::Plan* LevelSceneryTemplate::Find(int chapter, int level) {
    for (const Plan& plan : Plans())
        if (plan.chapter == chapter && plan.level == level)
            return &plan;
    return nullptr;
}

std::string LevelSceneryTemplate::NameOf(const Plan& plan) {
    return LevelAsset::EnvironmentName(plan.chapter, plan.level);
}

float LevelSceneryTemplate::SpreadFor(const LevelAsset& level) {
    // The plans are laid out around a board of about 5 × 3 cells with its border; larger boards
    // push the scenery outwards.
    const float wide = static_cast<float>(level.Cols + 2) / 6.0f;
    const float deep = static_cast<float>(level.Rows + 2) / 4.0f;
    return std::max(1.0f, std::max(wide, deep));
}

glm::vec3 LevelSceneryTemplate::BoardCentre(const LevelAsset& level) {
    LevelGridEntry middle;
    middle.Position = {static_cast<float>(level.Cols - 1) * 0.5f, 0.0f,
                       static_cast<float>(level.Rows - 1) * 0.5f};
    return WorldOf(middle, level);
}

void LevelSceneryTemplate::AddChannels(engine::GameObject& root, const LevelAsset& level) {
    for (const LevelGridEntry& entry : level.LevelGrid) {
        if (entry.LinkType == LinkTypeEnum::In)
            LayChannel(root, entry, level, true);
        else if (entry.LinkType == LinkTypeEnum::Out)
            LayChannel(root, entry, level, false);
    }
}

void LevelSceneryTemplate::AddSpot(engine::GameObject& root, const Spot& spot,
                                   const glm::vec3& centre) {
    static const char* const kNames[] = {"Tree", "Windmill", "Christmas"};
    engine::GameObject& object =
        SceneryParts::AddChild(root, kNames[static_cast<int>(spot.piece)], centre + spot.position);
    object.transform().SetLocalEulerAngles({0.0f, spot.yaw, 0.0f});
    switch (spot.piece) {
        case Piece::Tree:
            TreeTemplate::Build(object);
            break;
        case Piece::Windmill:
            WindmillTemplate::Build(object);
            break;
        case Piece::Christmas:
            ChristmasTemplate::Build(object);
            break;
    }
}

void LevelSceneryTemplate::Build(engine::GameObject& root, const Plan& plan) {
    const auto level = engine::World::Current().resources().Load<LevelAsset>(
        LevelAsset::ResourceName(plan.chapter, plan.level));
    BuildAround(root, plan, level.get());
}

void LevelSceneryTemplate::BuildForPuzzle(engine::GameObject& root) {
    const LevelLoader* loader = LevelLoader::Instance.get();
    const auto level = loader ? loader->Level() : nullptr;
    BuildAround(root, Meadow(0, 1.0f, 0.0f), level.get());
}

void LevelSceneryTemplate::BuildAround(engine::GameObject& root, const Plan& plan,
                                       const LevelAsset* level) {
    const glm::vec3 centre = level ? BoardCentre(*level) : glm::vec3(0.0f);
    const float spread = level ? SpreadFor(*level) : 1.0f;
    SceneryParts::AddMesh(
        root, "Meadow", SceneryMeshes::Meadow(kMeadowHalfWidth * spread, kMeadowHalfDepth * spread),
        SceneryMaterials::Load(SceneryMaterials::kMeadow), centre);
    if (level)
        AddChannels(root, *level);
    for (Spot spot : plan.spots) {
        spot.position *= spread;
        AddSpot(root, spot, centre);
    }
    if (plan.hasPasture) {
        engine::GameObject& pasture =
            SceneryParts::AddChild(root, "Pasture", centre + plan.pasturePosition * spread);
        PastureTemplate::Build(pasture, plan.pasture);
    }

    auto& script = root.AddComponent<LevelEnvironmentScript>();
    for (engine::Animation* animation : root.GetComponentsInChildren<engine::Animation>())
        if (!animation->gameObject().GetComponent<AnimatedEnvironment>())
            script.animations.emplace_back(animation);
}

}  // namespace aqueduct
