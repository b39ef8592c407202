// FullScreenSwitch: the whole screen or a window, by preference, F11 and the settings.

#include "game/device/FullScreenSwitch.h"

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/prefs/Preferences.h"
#include "game/board/Tags.h"

namespace aqueduct {

// The stored preference decides the mode: Set writes it together with the application's fullScreen
// flag, OnFirstFrame copies it into that flag at start-up, and OnFrame flips both when F11 is
// released.
bool FullScreenSwitch::IsOn() {
    // With nothing stored the default 0 means a window.
    return engine::World::Current().prefs().GetInt(Tags::FULL_SCREEN, 0) == 1;
}

void FullScreenSwitch::Set(bool on) {
    engine::World& world = engine::World::Current();
    world.prefs().SetInt(Tags::FULL_SCREEN, on ? 1 : 0);
    world.app().fullScreen = on;
}

void FullScreenSwitch::OnFirstFrame() {
    engine::World::Current().app().fullScreen = IsOn();
}

// The platform may leave the whole screen by itself (a browser's Esc, or a request it refused):
// the setting follows what the front end reports.
void FullScreenSwitch::OnFrame() {
    engine::World& world = engine::World::Current();
    if (world.app().fullScreen != IsOn())
        world.prefs().SetInt(Tags::FULL_SCREEN, world.app().fullScreen ? 1 : 0);
    if (world.input().GetKeyUp(engine::Key::F11))
        Toggle();
}

}  // namespace aqueduct
