#include "content/templates/scenery/LevelSceneryTemplate.h"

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
#include "game/menu/AnimatedEnvironment.h"
#include "game/menu/LevelEnvironmentScript.h"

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

std::vector<LevelSceneryTemplate::Plan> MakePlans() {
    LevelSceneryTemplate::Plan millStream;
    millStream.chapter = 1;
    millStream.level = 4;
    millStream.spots = {
        {Piece::Tree, {-4.6f, 0.0f, 1.6f}, 30.0f},    {Piece::Tree, {4.4f, 0.0f, 2.4f}, 0.0f},
        {Piece::Tree, {-4.0f, 0.0f, -2.4f}, 60.0f},   {Piece::Windmill, {-3.0f, 0.0f, 2.6f}, 0.0f},
        {Piece::Windmill, {5.2f, 0.0f, -0.6f}, 0.0f}, {Piece::Christmas, {1.6f, 0.0f, 2.4f}, 0.0f}};
    millStream.hasPasture = true;
    millStream.pasturePosition = {2.9f, 0.0f, -2.1f};
    millStream.pasture = {{1.0f, 0.7f}, 2, 1};
    return {Meadow(0, 1.0f, 0.0f), Meadow(1, -1.0f, 0.0f), Meadow(2, 1.0f, 0.6f), millStream};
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
    const glm::vec3 centre = level ? BoardCentre(*level) : glm::vec3(0.0f);
    SceneryParts::AddMesh(root, "Meadow", SceneryMeshes::Meadow(kMeadowHalfWidth, kMeadowHalfDepth),
                          SceneryMaterials::Load(SceneryMaterials::kMeadow), centre);
    if (level)
        AddChannels(root, *level);
    for (const Spot& spot : plan.spots)
        AddSpot(root, spot, centre);
    if (plan.hasPasture) {
        engine::GameObject& pasture =
            SceneryParts::AddChild(root, "Pasture", centre + plan.pasturePosition);
        PastureTemplate::Build(pasture, plan.pasture);
    }

    auto& script = root.AddComponent<LevelEnvironmentScript>();
    for (engine::Animation* animation : root.GetComponentsInChildren<engine::Animation>())
        if (!animation->gameObject().GetComponent<AnimatedEnvironment>())
            script.animations.emplace_back(animation);
}

}  // namespace aqueduct
