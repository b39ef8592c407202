// MainSceneBuilder: the persistent main scene.

#include "content/scenes/MainSceneBuilder.h"

#include <algorithm>

#include "content/scenes/MainServicesBuilder.h"
#include "content/scenes/PersistentObject.h"

#include <vector>

#include "content/scenes/SeasonalSceneParts.h"
#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/math/Curve.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "game/board/ChaptersAsset.h"
#include "game/board/Style.h"
#include "game/flow/CameraMan.h"
#include "game/flow/CloudsParticles.h"
#include "game/flow/LevelLoader.h"
#include "game/flow/PanAndZoom.h"
#include "game/flow/SceneController.h"
#include "game/flow/TurnOnDepthBuffer.h"
#include "game/progress/SaveManager.h"
#include "game/progress/SaveProblemNotice.h"

namespace aqueduct {
namespace {

// The menu view: high above the middle of the chapter strip, looking down at 50 degrees.
const glm::vec3 kHomePosition{0.0f, 9.0f, -7.5f};
constexpr float kMenuOrthographicSize = 5.5f;
// The chapter arrows and the corner buttons reach this far either side of the menu's middle.
constexpr float kMenuHalfWidth = 9.2f;
// The line that says progress cannot be saved, until it is shown with its text.
constexpr float kNoticeHeight = 60.0f;

struct MainParts {
    CameraMan* director = nullptr;
    engine::CanvasGroup* fader = nullptr;
    engine::ScreenText* progress = nullptr;
};

void AddStores(engine::Scene& scene) {
    engine::World& world = engine::World::Current();
    PersistentObject(scene, "SaveManager").AddComponent<SaveManager>();
    PersistentObject(scene, "Style").AddComponent<Style>().style =
        world.resources().Load<StyleAsset>("Style");
    // The loader marks itself to survive scene loads.
    auto& loader = world.CreateObjectIn("LevelLoader", scene).AddComponent<LevelLoader>();
    loader.chaptersAsset = world.resources().Load<ChaptersAsset>("Chapters");
    loader.delayBeforeLoad = 0.5f;  // the camera's zoom and the clouds get under way first
}

// A thick, slowly drifting cover just in front of the camera. A transition's particles live
// 2.4 s, so a send-away after a full gathering thins below the clear-sky count in about 1.9 s,
// and the burst covers the screen at once even when the clouds gather for a moment only.
CloudsParticles& AddClouds(engine::GameObject& camera) {
    engine::GameObject& clouds =
        engine::World::Current().CreateObject("Clouds", &camera.transform());
    clouds.transform().localPosition = {0.0f, 0.0f, 3.0f};
    auto& system = clouds.AddComponent<engine::ParticleSystem>();
    system.rateOverTime = 150.0f;
    system.startLifetime = 0.8f;
    system.burst = 150;
    system.startSpeed = 0.4f;
    system.startSize = 3.0f;
    system.endSizeFactor = 1.4f;
    system.emitBox = {14.0f, 8.0f, 1.5f};
    system.direction = {1.0f, 0.1f, 0.0f};
    system.spread = 0.3f;
    system.startColorChoices = {
        {1.0f, 1.0f, 1.0f, 0.95f}, {0.94f, 0.96f, 1.0f, 0.9f}, {0.88f, 0.91f, 0.97f, 0.85f}};
    system.worldSpace = false;
    system.seed = 7;
    auto& cover = clouds.AddComponent<CloudsParticles>();
    cover.ps = &system;
    return cover;
}

CameraMan& AddCamera(engine::Scene& scene) {
    engine::GameObject& object = PersistentObject(scene, "Main Camera");
    object.transform().localPosition = kHomePosition;
    object.transform().SetLocalEulerAngles({50.0f, 0.0f, 0.0f});
    auto& camera = object.AddComponent<engine::Camera>();
    camera.isMain = true;
    camera.orthographic = true;
    camera.orthographicSize = kMenuOrthographicSize;
    object.AddComponent<TurnOnDepthBuffer>();
    auto& director = object.AddComponent<CameraMan>();
    director.mainCamera = &camera;
    director.startCameraPos = kHomePosition;
    director.menuHalfWidth = kMenuHalfWidth;
    director.animationCurveIn = engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    director.animationCurveOut =
        engine::Curve({{0.0f, 0.0f, 2.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    auto& panAndZoom = object.AddComponent<PanAndZoom>();
    panAndZoom.camera = &camera;
    panAndZoom.cameraMan = &director;
    director.clouds = &AddClouds(object);
    return director;
}

void Stretch(engine::GameObject& object) {
    auto& rect = object.AddComponent<engine::ScreenRect>();
    rect.anchorMin = {0.0f, 0.0f};
    rect.anchorMax = {1.0f, 1.0f};
}

void AddFader(engine::Scene& scene, MainParts& parts) {
    engine::World& world = engine::World::Current();
    engine::GameObject& fader = PersistentObject(scene, "Fader");
    fader.AddComponent<engine::Canvas>().sortingOrder = 100;
    Stretch(fader);
    fader.AddComponent<engine::Image>().color = {0.93f, 0.95f, 0.98f, 1.0f};
    auto& group = fader.AddComponent<engine::CanvasGroup>();
    group.alpha = 0.0f;
    group.blocksTouches = false;
    parts.fader = &group;

    engine::GameObject& progress = world.CreateObject("ProgressText", &fader.transform());
    auto& rect = progress.AddComponent<engine::ScreenRect>();
    rect.anchorMin = rect.anchorMax = {0.5f, 0.0f};
    rect.offset = {0.0f, 60.0f};
    // Built once for the whole run: room for the largest text size.
    rect.size = {600.0f, 72.0f};
    auto& text = progress.AddComponent<engine::ScreenText>();
    text.color = {0.25f, 0.35f, 0.5f, 1.0f};
    text.fontSize = 32.0f;
    text.SetEnabled(false);
    parts.progress = &text;
}

// Over everything, the fader too: a folder that cannot be used is told while the first scene
// still loads behind it.
void AddSaveProblemNotice(engine::Scene& scene) {
    engine::World& world = engine::World::Current();
    engine::GameObject& holder = PersistentObject(scene, "SaveProblemNotice");
    holder.AddComponent<engine::Canvas>().sortingOrder = 110;
    Stretch(holder);
    auto& notice = holder.AddComponent<SaveProblemNotice>();
    engine::GameObject& card = world.CreateObject("Card", &holder.transform());
    auto& rect = card.AddComponent<engine::ScreenRect>();
    rect.anchorMin = rect.anchorMax = {0.5f, 1.0f};
    rect.offset = {0.0f, -80.0f};
    // Two lines of the text: a long reason in some languages takes them.
    const engine::Application& app = world.app();
    const float across = static_cast<float>(app.screenWidth) / engine::ScreenRect::Scale();
    rect.size = {std::min(900.0f, across - 40.0f), kNoticeHeight};
    auto& background = card.AddComponent<engine::Image>();
    background.color = {0.45f, 0.12f, 0.1f, 0.88f};
    background.cornerRadius = 22.0f;
    background.touchTarget = false;
    engine::GameObject& line = world.CreateObject("Line", &card.transform());
    Stretch(line);
    auto& text = line.AddComponent<engine::ScreenText>();
    text.fontSize = 26.0f;
    text.color = glm::vec4(1.0f);
    notice.card = &card;
    notice.line = &text;
    card.SetActive(false);
}

}  // namespace

// Creation order matters: first frames run in creation order, and the scene controller's
// start-up (on its first frame) needs the level loader registered with it and the cloud cover
// holding its particle system, so the controller comes last.
void MainSceneBuilder::Build(engine::Scene& scene) {
    MainParts parts;
    AddStores(scene);
    MainServicesBuilder::Build(scene);
    SeasonalSceneParts::AddToMainScene(scene);
    parts.director = &AddCamera(scene);
    AddFader(scene, parts);
    AddSaveProblemNotice(scene);
    auto& controller = PersistentObject(scene, "SceneController").AddComponent<SceneController>();
    controller.FaderCanvasGroup = parts.fader;
    controller.progressText = parts.progress;
    controller.cameraMan = parts.director;
}

}  // namespace aqueduct
