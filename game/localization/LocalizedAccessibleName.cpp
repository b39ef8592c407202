// LocalizedAccessibleName: the accessible name of a control, in the current language.

#include "game/localization/LocalizedAccessibleName.h"

#include "engine/core/GameObject.h"
#include "engine/ui/AccessibleName.h"
#include "game/localization/LanguageManager.h"

namespace aqueduct {

std::string LocalizedAccessibleName::Filled(const char* key, const char* place,
                                            const std::string& value) {
    std::string text = LanguageManager::Instance().GetTextValue(key);
    if (const auto at = text.find(place); at != std::string::npos)
        text.replace(at, std::string_view(place).size(), value);
    return text;
}

void LocalizedAccessibleName::OnFirstFrame() {
    if (!GetComponent<engine::AccessibleName>())
        gameObject().AddComponent<engine::AccessibleName>();
    OnFrame();
}

void LocalizedAccessibleName::OnFrame() {
    auto* accessible = GetComponent<engine::AccessibleName>();
    if (!accessible)
        return;
    std::string text = name ? name() : LanguageManager::Instance().GetTextValue(localizedKey);
    if (text != accessible->text)
        accessible->text = std::move(text);
}

}  // namespace aqueduct
