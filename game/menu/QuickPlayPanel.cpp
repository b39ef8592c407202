// QuickPlayPanel: the menu's quick play panel: a size, a difficulty and play.

#include "game/menu/QuickPlayPanel.h"

#include "engine/core/World.h"
#include "engine/prefs/Preferences.h"
#include "game/flow/LevelLoader.h"

namespace aqueduct {

// Keeps the chosen size and difficulty in `choice`: read from the preferences on the first frame,
// changed by Choose and handed to the level loader by Play. ShowChoice repaints the option images
// from it after each change and at each opening. Once a start is accepted, started_ stays set, and
// the panel neither opens nor starts again.
void QuickPlayPanel::OnFirstFrame() {
    choice = QuickPlay::LastChoice(engine::World::Current().prefs());
    Close();
}

void QuickPlayPanel::Open() {
    if (started_)
        return;
    if (engine::GameObject* shown = content.get())
        shown->SetActive(true);
    ShowChoice();
}

void QuickPlayPanel::Close() {
    if (engine::GameObject* shown = content.get())
        shown->SetActive(false);
}

void QuickPlayPanel::Choose(Group group, int index) {
    if (group == kSize)
        choice.size = static_cast<QuickSize>(index);
    else
        choice.difficulty = static_cast<QuickDifficulty>(index);
    ShowChoice();
}

void QuickPlayPanel::ShowChoice() {
    const int size = static_cast<int>(choice.size);
    const int difficulty = static_cast<int>(choice.difficulty);
    // Image i stands for the option whose enum value is i, so the images must be listed in enum
    // order; a value matching no image leaves them all in kOther.
    for (std::size_t i = 0; i < sizeImages.size(); ++i)
        if (engine::Image* image = sizeImages[i].get())
            image->color = static_cast<int>(i) == size ? kChosen : kOther;
    for (std::size_t i = 0; i < difficultyImages.size(); ++i)
        if (engine::Image* image = difficultyImages[i].get())
            image->color = static_cast<int>(i) == difficulty ? kChosen : kOther;
}

// Taken once: the menu is left for the new puzzle.
void QuickPlayPanel::Play() {
    LevelLoader* loader = LevelLoader::Instance.get();
    if (started_ || !loader)
        return;
    // A refused start leaves started_ false, so the panel stays open and Play can be tried again.
    started_ = loader->StartQuickPlay(nullptr, choice);
    if (started_)
        Close();
}

}  // namespace aqueduct
