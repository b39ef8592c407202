// LocalizedAccessibleName: the accessible name of a control, in the current language.

#include "game/localization/LocalizedAccessibleName.h"

#include "engine/core/GameObject.h"
#include "engine/ui/AccessibleName.h"
#include "game/localization/LanguageManager.h"

namespace aqueduct {

// `place` is looked up exactly as passed, so it must include the braces when the text has them:
// "Level {n}" with place "{n}" and value "7" gives "Level 7". Only the first match is filled; a
// text without the place comes back unchanged.
std::string LocalizedAccessibleName::Filled(const char* key, const char* place,
                                            const std::string& value) {
    std::string text = LanguageManager::Instance().GetTextValue(key);
    if (const auto at = text.find(place); at != std::string::npos)
        text.replace(at, std::string_view(place).size(), value);
    return text;
}

void LocalizedAccessibleName::OnCreate() {
    auto* accessible = GetComponent<engine::AccessibleName>();
    if (!accessible)
        accessible = &gameObject().AddComponent<engine::AccessibleName>();
    // The maker is held by another component, so it keeps a Ref and gives an empty name once this
    // one is gone.
    accessible->make = [self = engine::Ref<LocalizedAccessibleName>(this)]() -> std::string {
        if (!self)
            return {};
        return self->name ? self->name()
                          : LanguageManager::Instance().GetTextValue(self->localizedKey);
    };
}

}  // namespace aqueduct
