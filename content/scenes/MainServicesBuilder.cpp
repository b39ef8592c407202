// MainServicesBuilder: the long-lived services of the main scene.

#include "content/scenes/MainServicesBuilder.h"

#include "content/scenes/PersistentObject.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "game/access/DisplaySettings.h"
#include "game/audio/SoundManager.h"
#include "game/device/FullScreenSwitch.h"
#include "game/device/PerformanceStats.h"
#include "game/device/PowerManager.h"
#include "game/device/ReleaseManager.h"
#include "game/localization/LocalizationManager.h"
#include "game/progress/cloud/PlayGamesScript.h"
#include "game/services/AdManager.h"
#include "game/services/AdsManagerInfo.h"
#include "game/services/CrashlyticsInit.h"
#include "game/services/FirebaseAnalyticsInit.h"
#include "game/services/FirebaseRemoteControlInit.h"
#include "game/services/GlobalExceptionCatcher.h"

namespace aqueduct {
namespace {

// Gives each service a persistent object of its own, with the service attached as a component. The
// sound object is the one with more to it: it also gets a child object per audio source and its
// clips, loaded by name from the current world's resources. The ad group passes one service to
// another, so the remote configuration is made before the ad manager that points to it. Everything
// here goes through World::Current(), so a world must be current when Build runs.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
    return engine::World::Current().resources().Load<engine::AudioClip>(name);
}

// The source goes on a new child of the owner, so the seven sources of the sound object are
// separate components that can play side by side.
engine::AudioSource& Source(engine::GameObject& owner, const char* name) {
    auto& object = engine::World::Current().CreateObject(name, &owner.transform());
    return object.AddComponent<engine::AudioSource>();
}

void AddSound(engine::Scene& scene) {
    engine::GameObject& object = PersistentObject(scene, "SoundManager");
    auto& sound = object.AddComponent<SoundManager>();
    // SoundManager is handed the addresses of sources on its own children; it does not look them
    // up by name, so a new source needs a line here as well.
    sound.EfxSource = &Source(object, "EfxSource");
    sound.MusicSource = &Source(object, "MusicSource");
    sound.SluvetsSource = &Source(object, "SluvetsSource");
    sound.WaterStreamSource = &Source(object, "WaterStreamSource");
    sound.WaterFallSource = &Source(object, "WaterFallSource");
    sound.WaterMillSource = &Source(object, "WaterMillSource");
    sound.OtherSource = &Source(object, "OtherSource");
    // Appending keeps the order of the list: Sfx/Tap1 becomes index 0 and Sfx/Tap4 index 3.
    for (const char* tap : {"Sfx/Tap1", "Sfx/Tap2", "Sfx/Tap3", "Sfx/Tap4"})
        sound.SluvetTapClips.push_back(Clip(tap));
    sound.SluvetFinishRotateSound = Clip("Sfx/TurnEnd");
    sound.StarClips = {Clip("Sfx/Star1"), Clip("Sfx/Star2"), Clip("Sfx/Star3")};
    sound.WaterStreamClip = Clip("Sfx/WaterStream");
    sound.WaterFallClip = Clip("Sfx/WaterFall");
    sound.WaterMillClip = Clip("Sfx/WaterMill");
    sound.WinGameClip = Clip("Sfx/WinGame");
    sound.WindShrtClip = Clip("Sfx/CloudsWind");
    sound.LockedLevelClip = Clip("Sfx/Locked");
    // The game's music ("Music/game") is never asked for during play, so it is not made at
    // start-up.
}

void AddAds(engine::Scene& scene) {
    // Kept as a reference because the ad manager at the end of this function needs its address.
    auto& remoteConfig = PersistentObject(scene, "FirebaseRemoteControlInit")
                             .AddComponent<FirebaseRemoteControlInit>();
    PersistentObject(scene, "FirebaseAnalyticsInit").AddComponent<FirebaseAnalyticsInit>();
    PersistentObject(scene, "GlobalExceptionCatcher").AddComponent<GlobalExceptionCatcher>();
    PersistentObject(scene, "CrashlyticsInit").AddComponent<CrashlyticsInit>();
    PersistentObject(scene, "AdsManagerInfo").AddComponent<AdsManagerInfo>();
    // FirebaseRC is set after AddComponent has returned, so the constructor of AdManager cannot
    // use it yet.
    PersistentObject(scene, "AdManager").AddComponent<AdManager>().FirebaseRC = &remoteConfig;
}

}  // namespace

void MainServicesBuilder::Build(engine::Scene& scene) {
    AddSound(scene);
    PersistentObject(scene, "PowerManager").AddComponent<PowerManager>();
    PersistentObject(scene, "PerformanceStats").AddComponent<PerformanceStats>();
    PersistentObject(scene, "PlayGamesScript").AddComponent<PlayGamesScript>();
    AddAds(scene);
    PersistentObject(scene, "ReleaseManager").AddComponent<ReleaseManager>();
    PersistentObject(scene, "LocalizationManager").AddComponent<LocalizationManager>();
    PersistentObject(scene, "FullScreenSwitch").AddComponent<FullScreenSwitch>();
    PersistentObject(scene, "DisplaySettings").AddComponent<DisplaySettings>();
}

}  // namespace aqueduct
