#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScreenRect.h"

namespace aqueduct {

class ChapterSelector;

// Keyboard play of the menu: the arrow keys move a visible focus over the controls a finger
// could press now (the open level buttons, the chapter arrows and numerals, the corner buttons,
// the daily puzzle, quick play and the settings; while a panel is open, its own buttons only),
// Enter presses the focused one as a tap would, and Page Up and Page Down (or "[" and "]")
// change the chapter. The focus starts on the level to play next (or the chapter's numeral
// where none is open), or on an open panel's main choice; its frame shows from the first of
// those keys on and hides at the next touch.
class MenuFocus : public engine::Component {
  public:
    // The frame drawn round the focused control: a screen-layer object whose first four
    // children are its edges.
    engine::Ref<engine::GameObject> ring;
    engine::Ref<ChapterSelector> selector;
    // Controls the focus goes to first when they can be pressed (a panel's main choice).
    std::vector<engine::Ref<engine::GameObject>> preferred;

    static constexpr float kRingThickness = 6.0f;  // reference pixels
    static constexpr float kRingPadding = 6.0f;

    engine::GameObject* focused() const { return focus_.get(); }
    bool shown() const { return shown_; }
    // Moves to the control nearest in that screen direction (x right, y up); stays when there
    // is none.
    void Move(glm::vec2 direction);
    void Press();
    // The controls the focus can go to now.
    static std::vector<engine::GameObject*> Targets();
    // Where a control is drawn on the screen, in pixels from the bottom left.
    static engine::ScreenRect::Rect RectOf(const engine::GameObject& control);

    void OnFrame() override;

  private:
    void TakeKeys();
    bool Reachable(engine::GameObject* control) const;
    void FocusOn(engine::GameObject* control);
    void KeepValid();
    engine::GameObject* DefaultTarget(const std::vector<engine::GameObject*>& targets) const;
    void ChangeChapter(int step);
    void PlaceRing();

    // After a change of chapter the focus waits for the strip to rest, then goes to the new
    // chapter's level to play.
    bool awaitChapter_ = false;
    engine::Ref<engine::GameObject> focus_;
    // Where the focus stood before it went to a panel's main choice, to come back to.
    engine::Ref<engine::GameObject> back_;
    bool shown_ = false;
};

}  // namespace aqueduct
