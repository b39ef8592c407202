// SettingsEntries: the rows of the settings panel and what each changes.

#include "game/menu/SettingsEntries.h"

#include "game/audio/SoundManager.h"
#include "game/device/FullScreenSwitch.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/LocalizationManager.h"

namespace aqueduct {

// Describes each settings row as a pair of functions, one that reads the present value as text and
// one that changes it. The functions capture nothing and look up their manager at each call, so a
// row shows the value of that moment. The panel pairs entries with its rows by position, so the
// order here is the order on screen.
std::vector<SettingsPanel::Entry> SettingsEntries::Standard() {
    return {Music(), Effects(), Language(), FullScreen()};
}

// The word is looked up at each call, so it follows a change of language.
std::string SettingsEntries::OnOff(bool on) {
    return LanguageManager::Instance().GetTextValue(on ? "On" : "Off");
}

SettingsPanel::Entry SettingsEntries::Music() {
    return {"Music",
            [] {
                const SoundManager* sound = SoundManager::Instance.get();
                // Without a sound manager the row reads "Off" and a press changes nothing.
                return OnOff(sound && sound->musicOn());
            },
            [] {
                if (SoundManager* sound = SoundManager::Instance.get())
                    sound->SetMusicOn(!sound->musicOn());
            }};
}

SettingsPanel::Entry SettingsEntries::Effects() {
    return {"Sound effects",
            [] {
                const SoundManager* sound = SoundManager::Instance.get();
                return OnOff(sound && sound->effectsOn());
            },
            [] {
                if (SoundManager* sound = SoundManager::Instance.get())
                    sound->SetEffectsOn(!sound->effectsOn());
            }};
}

// Each press moves on to the next language of the list, in that language's own name.
SettingsPanel::Entry SettingsEntries::Language() {
    return {"Language", [] { return LanguageManager::Instance().CurrentLanguage().name; },
            [] {
                const LanguageManager& texts = LanguageManager::Instance();
                const auto& languages = texts.GetSupportedLanguages();
                // Finds the current language's place and chooses the one after it. With three
                // languages, i = 2 gives (2 + 1) % 3 = 0, back to the first. A current language
                // missing from the list changes nothing.
                for (std::size_t i = 0; i < languages.size(); ++i)
                    if (languages[i] == texts.CurrentLanguage()) {
                        LocalizationManager::ChooseLanguage(languages[(i + 1) % languages.size()]);
                        // The current language is read again on each pass, so going on after the
                        // choice could match the new one and step further.
                        return;
                    }
            }};
}

SettingsPanel::Entry SettingsEntries::FullScreen() {
    return {"Full screen", [] { return OnOff(FullScreenSwitch::IsOn()); },
            [] { FullScreenSwitch::Toggle(); }};
}

}  // namespace aqueduct
