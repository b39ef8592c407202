#include "content/scenes/MainServicesBuilder.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "game/menu/LocalizationManager.h"
#include "game/menu/ReleaseManager.h"
#include "game/rules/PerformanceStats.h"
#include "game/rules/PowerManager.h"
#include "game/rules/SoundManager.h"
#include "game/rules/cloud/PlayGamesScript.h"
#include "game/services/AdManager.h"
#include "game/services/AdsManagerInfo.h"
#include "game/services/CrashlyticsInit.h"
#include "game/services/FirebaseAnalyticsInit.h"
#include "game/services/FirebaseRemoteControlInit.h"
#include "game/services/GlobalExceptionCatcher.h"

namespace aqueduct {
namespace {

engine::GameObject& Persistent(engine::Scene& scene, const char* name) {
    engine::World& world = engine::World::Current();
    engine::GameObject& object = world.CreateObjectIn(name, scene);
    world.DontDestroyOnLoad(object);
    return object;
}

std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    return engine::World::Current().resources().Load<engine::AudioClip>(name);
}

engine::AudioSource& Source(engine::GameObject& owner, const char* name) {
    auto& object = engine::World::Current().CreateObject(name, &owner.transform());
    return object.AddComponent<engine::AudioSource>();
}

void AddSound(engine::Scene& scene) {
    engine::GameObject& object = Persistent(scene, "SoundManager");
    auto& sound = object.AddComponent<SoundManager>();
    sound.EfxSource = &Source(object, "EfxSource");
    sound.MusicSource = &Source(object, "MusicSource");
    sound.SluvetsSource = &Source(object, "SluvetsSource");
    sound.WaterStreamSource = &Source(object, "WaterStreamSource");
    sound.WaterFallSource = &Source(object, "WaterFallSource");
    sound.WaterMillSource = &Source(object, "WaterMillSource");
    sound.OtherSource = &Source(object, "OtherSource");
    for (const char* tap : {"Sfx/Tap1", "Sfx/Tap2", "Sfx/Tap3", "Sfx/Tap4"})
        sound.SluvetTapClips.push_back(Clip(tap));
    sound.SluvetFinishRotateSound = Clip("Sfx/TurnEnd");
    sound.StarClips = {Clip("Sfx/Star1"), Clip("Sfx/Star2"), Clip("Sfx/Star3")};
    sound.WaterStreamClip = Clip("Sfx/WaterStream");
    sound.WaterFallClip = Clip("Sfx/WaterFall");
    sound.WaterMillClip = Clip("Sfx/WaterMill");
    sound.WinGameClip = Clip("Sfx/WinGame");
    sound.WindShrtClip = Clip("Sfx/CloudsWind");
    // The game's music ("Music/game") is never asked for during play, so it is not made at
    // start-up.
}

void AddAds(engine::Scene& scene) {
    auto& remoteConfig =
        Persistent(scene, "FirebaseRemoteControlInit").AddComponent<FirebaseRemoteControlInit>();
    Persistent(scene, "FirebaseAnalyticsInit").AddComponent<FirebaseAnalyticsInit>();
    Persistent(scene, "GlobalExceptionCatcher").AddComponent<GlobalExceptionCatcher>();
    Persistent(scene, "CrashlyticsInit").AddComponent<CrashlyticsInit>();
    Persistent(scene, "AdsManagerInfo").AddComponent<AdsManagerInfo>();
    Persistent(scene, "AdManager").AddComponent<AdManager>().FirebaseRC = &remoteConfig;
}

}  // namespace

void MainServicesBuilder::Build(engine::Scene& scene) {
    AddSound(scene);
    Persistent(scene, "PowerManager").AddComponent<PowerManager>();
    Persistent(scene, "PerformanceStats").AddComponent<PerformanceStats>();
    Persistent(scene, "PlayGamesScript").AddComponent<PlayGamesScript>();
    AddAds(scene);
    Persistent(scene, "ReleaseManager").AddComponent<ReleaseManager>();
    Persistent(scene, "LocalizationManager").AddComponent<LocalizationManager>();
}

}  // namespace aqueduct
