// Chapters: every chapter island of the menu, in chapter order.

#include "game/menu/Chapters.h"

#include "engine/core/GameObject.h"
#include "game/menu/Chapter.h"
#include "game/menu/ChapterSelector.h"
#include "game/progress/cloud/PlayGamesScript.h"

namespace aqueduct {

// Gathers the chapter islands once and passes each cloud-save notification on to them as a level
// refresh. The subscription lasts from OnEnable to OnDisable, and islands that are gone are
// skipped.
void Chapters::OnCreate() {
    chapters_.clear();
    for (Chapter* chapter : gameObject().GetComponentsInChildren<Chapter>())
        chapters_.emplace_back(chapter);
    chapterSelector = GetComponent<ChapterSelector>();
}

void Chapters::OnEnable() {
    if (PlayGamesScript* cloud = PlayGamesScript::Instance.get()) {
        cloud->DataSavedLocalEvent.Add(this, &Chapters::UpdateChapters);
        subscribed_ = true;
    }
}

// Only a subscription that OnEnable really made is undone; without a cloud instance there,
// subscribed_ stays false and nothing is removed.
void Chapters::OnDisable() {
    if (!subscribed_)
        return;
    if (PlayGamesScript* cloud = PlayGamesScript::Instance.get())
        cloud->DataSavedLocalEvent.Remove(this, &Chapters::UpdateChapters);
    subscribed_ = false;
}

void Chapters::UpdateChapters() {
    for (const engine::Ref<Chapter>& chapter : chapters_)
        if (Chapter* island = chapter.get())
            island->UpdateLevels();
}

}  // namespace aqueduct
