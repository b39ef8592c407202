#pragma once

namespace engine {
class GameObject;
}

namespace aqueduct {

// The menu's ways to boards of the players' own, under the quick play button: "Make a puzzle"
// ("MakePuzzleButton", which opens the puzzle editor) and "Enter a code" ("EnterCodeButton",
// which opens the code panel "CodeEntryPanel": the code typed so far, the panel's keys
// ("Key_<c>"), "CodeOpenButton" and "CodeCloseButton").
class MakerEntriesBuilder {
  public:
    static void Build(engine::GameObject& screen);
};

}  // namespace aqueduct
