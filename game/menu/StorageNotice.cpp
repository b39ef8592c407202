// StorageNotice: the settings panel's line on whether the platform keeps the progress.

#include "game/menu/StorageNotice.h"

#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "game/localization/LanguageManager.h"

namespace aqueduct {

// Rewrites the line each frame from the application's dataKept, which has three states: no answer
// empties the line, while true and false each pick a text.
std::string StorageNotice::KeyFor(std::optional<bool> kept) {
    if (!kept)
        return {};
    return *kept ? "This browser keeps the progress"
                 : "The browser may clear the progress if space runs short";
}

void StorageNotice::OnFrame() {
    engine::ScreenText* text = line.get();
    if (!text)
        return;
    const std::string key = KeyFor(engine::World::Current().app().dataKept);
    // A key the tables lack is shown as it stands, which still reads as a sentence in English.
    const bool translated =
        !key.empty() && LanguageManager::HasInstance() && LanguageManager::Instance().HasKey(key);
    text->text = translated ? LanguageManager::Instance().GetTextValue(key) : key;
}

}  // namespace aqueduct
