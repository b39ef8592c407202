// Chapters: every chapter island of the menu, in chapter order.

#include "game/menu/Chapters.h"

#include "engine/core/GameObject.h"
#include "game/menu/Chapter.h"
#include "game/menu/ChapterSelector.h"
#include "game/progress/SaveManager.h"
#include "game/progress/cloud/PlayGamesScript.h"

namespace aqueduct {

// Keeps the list of chapter islands found below this object and has them all re-read their
// progress when saved data changes. OnCreate builds the list, and OnEnable and OnDisable attach
// and detach UpdateChapters as the handler of two events, one from the cloud script and one from
// the progress store.
void Chapters::OnCreate() {
    chapters_.clear();
    for (Chapter* chapter : gameObject().GetComponentsInChildren<Chapter>())
        chapters_.emplace_back(chapter);
    chapterSelector = GetComponent<ChapterSelector>();
}

void Chapters::OnEnable() {
    if (PlayGamesScript* cloud = PlayGamesScript::Instance.get()) {
        cloud->DataSavedLocalEvent.Add(this, &Chapters::UpdateChapters);
        // Noted only when the cloud script existed at this moment, so that OnDisable removes just
        // what was really added.
        subscribed_ = true;
    }
    if (SaveManager* store = SaveManager::Instance.get()) {
        store->ProgressChangedEvent.Add(this, &Chapters::UpdateChapters);
        subscribedToStore_ = true;
    }
}

void Chapters::OnDisable() {
    // The instance is looked up again because it may have gone, or first appeared, since OnEnable.
    if (PlayGamesScript* cloud = PlayGamesScript::Instance.get(); cloud && subscribed_)
        cloud->DataSavedLocalEvent.Remove(this, &Chapters::UpdateChapters);
    if (SaveManager* store = SaveManager::Instance.get(); store && subscribedToStore_)
        store->ProgressChangedEvent.Remove(this, &Chapters::UpdateChapters);
    subscribed_ = false;
    subscribedToStore_ = false;
}

void Chapters::UpdateChapters() {
    for (const engine::Ref<Chapter>& chapter : chapters_)
        if (Chapter* island = chapter.get())
            island->UpdateLevels();
}

}  // namespace aqueduct
