// LocalizedTextMesh: shows the text of its key on the text label of its object.

#include "game/localization/LocalizedTextMesh.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace aqueduct {

// Subscribes to language changes and then calls the same handler once by hand, so the first text
// appears without waiting for an event. ChangeText replaces the stored key, so later language
// changes look up the new key.
void LocalizedTextMesh::OnFirstFrame() {
    textObject = GetComponent<engine::TextLabel>();
    LanguageManager& manager = LanguageManager::Instance();
    manager.LanguageChangedEvent.Add(this, &LocalizedTextMesh::OnChangeLanguage);
    OnChangeLanguage(manager);
}

void LocalizedTextMesh::OnChangeLanguage(LanguageManager& manager) {
    if (textObject)
        textObject->text = manager.GetTextValue(localizedKey);
}

void LocalizedTextMesh::ChangeText(const std::string& key) {
    localizedKey = key;
    LanguageManager& manager = LanguageManager::Instance();
    // A key the manager does not have is shown as it stands.
    const std::string text = manager.HasKey(key) ? manager.GetTextValue(key) : key;
    // ChangeText may run before the first frame has found the label, so it is looked up here on
    // demand. With no label at all, the new key is still kept.
    if (!textObject)
        textObject = GetComponent<engine::TextLabel>();
    if (!textObject)
        return;
    textObject->text = text;
    engine::Log::Info("Text of " + gameObject().name + " set to \"" + text + "\"");
}

void LocalizedTextMesh::OnDestroy() {
    if (LanguageManager::HasInstance())
        LanguageManager::Instance().LanguageChangedEvent.Remove(
            this, &LocalizedTextMesh::OnChangeLanguage);
}

}  // namespace aqueduct
