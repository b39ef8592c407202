// SeasonalSceneParts: the parts of the main and level scenes that belong to the seasons.

#include "content/scenes/SeasonalSceneParts.h"

#include <cstdint>
#include <vector>

#include "content/scenes/PersistentObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "game/scenery/ConfettiController.h"
#include "game/seasons/SeasonsManager.h"
#include "game/seasons/SnowController.h"
#include "game/tutorial/TutorialManager.h"

namespace aqueduct {
namespace {

// The cells of the first level whose pieces the player turns: the middle straight lies across
// the channel.
const std::vector<std::int32_t> kFirstLessonCells{2};

// Streamers in three colours, shot up over the board and fluttering down.
engine::ParticleSystem& AddStreamers(engine::GameObject& object, std::uint32_t seed,
                                     std::vector<glm::vec4> colours) {
    auto& system = object.AddComponent<engine::ParticleSystem>();
    system.rateOverTime = 40.0f;
    system.burst = 80;
    system.startLifetime = 3.2f;
    system.startSpeed = 4.0f;
    system.startSize = 0.09f;
    system.emitBox = {4.0f, 0.2f, 1.5f};
    system.direction = {0.0f, 1.0f, 0.0f};
    system.spread = 0.45f;
    system.gravity = {0.0f, -3.2f, 0.0f};
    system.startColorChoices = std::move(colours);
    system.seed = seed;
    return system;
}

void AddConfetti(engine::Scene& scene) {
    engine::World& world = engine::World::Current();
    engine::GameObject& confetti = PersistentObject(scene, "Confetti");
    confetti.transform().localPosition = {0.25f, 0.3f, 0.25f};
    auto& main = AddStreamers(confetti, 31, {{0.95f, 0.25f, 0.3f, 1.0f}, {1.0f, 0.8f, 0.2f, 1.0f}});
    for (int k = 0; k < 2; ++k) {
        engine::GameObject& more =
            world.CreateObject(k == 0 ? "ConfettiLeft" : "ConfettiRight", &confetti.transform());
        more.transform().localPosition = {k == 0 ? -2.5f : 2.5f, 0.0f, 0.5f};
        AddStreamers(
            more, 32 + static_cast<std::uint32_t>(k),
            {{0.3f, 0.6f, 1.0f, 1.0f}, {0.4f, 0.85f, 0.4f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
    }
    confetti.AddComponent<ConfettiController>().particleSystem = &main;
}

// White flakes drifting down over the whole level view.
void AddSnow(engine::Scene& scene) {
    engine::World& world = engine::World::Current();
    engine::GameObject& sky = world.CreateObjectIn("Snow", scene);
    sky.transform().localPosition = {0.25f, 4.5f, 0.8f};
    auto& flakes = sky.AddComponent<engine::ParticleSystem>();
    flakes.rateOverTime = 70.0f;
    flakes.burst = 0;
    flakes.startLifetime = 7.0f;
    flakes.startSpeed = 0.65f;
    flakes.startSize = 0.07f;
    flakes.emitBox = {14.0f, 0.3f, 10.0f};
    flakes.direction = {0.08f, -1.0f, 0.0f};
    flakes.spread = 0.25f;
    flakes.startColorChoices = {{1.0f, 1.0f, 1.0f, 0.95f}, {0.93f, 0.96f, 1.0f, 0.85f}};
    flakes.seed = 41;
    sky.AddComponent<SnowController>().snow = &flakes;
}

// Sparkles that rain from a unit above a piece onto it: the effect stands turned so that its
// local x points up (the tutorial lifts it one unit along that axis from the cell).
engine::ParticleSystem& AddHintEffect(engine::GameObject& tutorial) {
    engine::GameObject& hint =
        engine::World::Current().CreateObject("TutorialHint", &tutorial.transform());
    hint.transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    auto& sparkles = hint.AddComponent<engine::ParticleSystem>();
    sparkles.rateOverTime = 0.0f;
    sparkles.burst = 28;
    sparkles.startLifetime = 1.1f;
    sparkles.startSpeed = 0.85f;
    sparkles.startSize = 0.08f;
    sparkles.endSizeFactor = 0.3f;
    sparkles.emitBox = {0.1f, 0.5f, 0.5f};
    sparkles.direction = {-1.0f, 0.0f, 0.0f};
    sparkles.spread = 0.15f;
    sparkles.startColorChoices = {{1.0f, 0.95f, 0.55f, 1.0f}, {1.0f, 1.0f, 0.85f, 0.9f}};
    sparkles.seed = 53;
    return sparkles;
}

TutorialManager& AddTutorial(engine::Scene& scene) {
    engine::GameObject& object = engine::World::Current().CreateObjectIn("Tutorial", scene);
    engine::ParticleSystem& hint = AddHintEffect(object);
    auto& tutorial = object.AddComponent<TutorialManager>();
    tutorial.sluvetIndex = kFirstLessonCells;
    tutorial.tutorialPs = &hint;
    return tutorial;
}

}  // namespace

void SeasonalSceneParts::AddToMainScene(engine::Scene& scene) {
    PersistentObject(scene, "SeasonsManager").AddComponent<SeasonsManager>();
    AddConfetti(scene);
}

TutorialManager& SeasonalSceneParts::AddToLevelScene(engine::Scene& scene) {
    AddSnow(scene);
    return AddTutorial(scene);
}

}  // namespace aqueduct
