#pragma once

namespace engine {
class World;
}

namespace demo {

// A level-like scene made from engine data only, for looking at the desktop renderer: an
// island with a board of stone and wood channel pieces merged into one mesh, water rising
// through the channel, a waterfall over the open end, drifting clouds, a bush, a 3D label,
// music and drips, and a level-end dialog with stars fading in.
class DemoScene {
  public:
    static void Register(engine::World& world);
    static constexpr const char* kName = "DesktopDemo";
};

}  // namespace demo
