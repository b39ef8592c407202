#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScreenRect.h"

namespace aqueduct {

// Keeps a level's decorations clear of the level screen at every window shape, and fills the
// room the window has beyond them. On the resting level view each decoration
// of the design stands at the nearest place to where the design put it (a step of a fine grid
// round that) where it shows whole on the screen, clear of the screen's controls and
// counters and of the board with its channels; a decoration with no such place is switched off.
// Then each filler takes the next free spot of a scattered grid over the ground the view shows,
// clear of all that and of the decorations already standing (with room round them): the room
// a wide or a tall window has, or a large board leaves. Fillers left without a spot are switched
// off. Laid out again whenever the window changes its shape.
class SceneryKeepOut : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> decorations;
    std::vector<engine::Ref<engine::GameObject>> fillers;
    // The channels at the board's source and exit, each piece by piece from the board outwards.
    // A channel may run off the screen's edge, but it ends before a piece that would pass under
    // a control or a counter; the decorations keep clear of what is left of it.
    std::vector<std::vector<engine::Ref<engine::GameObject>>> channels;

    // The grid of steps a decoration may take from its place and how far it may go; the
    // fillers' grid.
    static constexpr float kStep = 0.25f;
    static constexpr float kReach = 7.0f;
    static constexpr float kFillerSpacing = 1.7f;

    void Arrange();

    void OnCreate() override;
    void OnFirstFrame() override { Arrange(); }
    void OnFrame() override;

  private:
    using Rect = engine::ScreenRect::Rect;
    struct View {
        glm::vec3 eye{0.0f};
        glm::vec3 right{1.0f, 0.0f, 0.0f};
        glm::vec3 up{0.0f, 1.0f, 0.0f};
        glm::vec2 middle{0.0f};
        float pixelsPerUnit = 1.0f;
        glm::vec2 Project(const glm::vec3& world) const;
    };
    static bool RestingView(View& view);
    static bool Overlaps(const Rect& a, const Rect& b);
    // Where the object's shown meshes lie on the screen; false when it shows none.
    static bool BoxOf(const engine::GameObject& object, const View& view, Rect& box);
    std::vector<Rect> Obstacles(const View& view) const;
    void CutChannels(const View& view, const std::vector<Rect>& controls);
    bool Clear(const Rect& box, const std::vector<Rect>& obstacles, const Rect& screen) const;
    void Place(std::size_t index, const View& view, const std::vector<Rect>& obstacles,
               const Rect& screen);
    std::vector<glm::vec3> FillerSpots(const View& view) const;
    void Fill(const View& view, std::vector<Rect> taken, const Rect& screen);

    std::vector<glm::vec3> homes_;
    int arrangedWidth_ = 0;
    int arrangedHeight_ = 0;
};

}  // namespace aqueduct
