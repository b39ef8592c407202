// SettingsEntries: the rows of the settings panel and what each changes.

#include "game/menu/SettingsEntries.h"

#include "game/access/DisplaySettings.h"
#include "game/audio/SoundManager.h"
#include "game/board/Tags.h"
#include "game/device/FullScreenSwitch.h"
#include "game/flow/SceneController.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/LocalizationManager.h"

namespace aqueduct {

// Builds the settings panel's entries, each a label key with two functions: one reads the text to
// show, the other changes the setting. The functions capture nothing and ask the owning class at
// each call, so a value changed elsewhere shows at the next refresh. The order here is the order
// of the rows, because the panel matches entries and rows by index.
std::vector<SettingsPanel::Entry> SettingsEntries::Standard() {
    return {Music(),        Effects(),       Language(), FullScreen(),
            HighContrast(), ReducedMotion(), TextSize()};
}

std::string SettingsEntries::OnOff(bool on) {
    return LanguageManager::Instance().GetTextValue(on ? "On" : "Off");
}

SettingsPanel::Entry SettingsEntries::Music() {
    return {"Music",
            [] {
                // Without a sound manager the row reads as off, and a press changes nothing.
                const SoundManager* sound = SoundManager::Instance.get();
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
                for (std::size_t i = 0; i < languages.size(); ++i)
                    if (languages[i] == texts.CurrentLanguage()) {
                        // The remainder wraps the last language round to the first: with 3
                        // languages, index 2 gives (2 + 1) % 3 = 0.
                        LocalizationManager::ChooseLanguage(languages[(i + 1) % languages.size()]);
                        // Leaves the loop at once: once the current language has moved on, the
                        // next pass could match it and move on again.
                        return;
                    }
            }};
}

SettingsPanel::Entry SettingsEntries::FullScreen() {
    return {"Full screen", [] { return OnOff(FullScreenSwitch::IsOn()); },
            [] { FullScreenSwitch::Toggle(); }};
}

}  // namespace aqueduct

namespace aqueduct {

SettingsPanel::Entry SettingsEntries::HighContrast() {
    return {"High contrast", [] { return OnOff(DisplaySettings::HighContrast()); },
            [] { DisplaySettings::SetHighContrast(!DisplaySettings::HighContrast()); }};
}

SettingsPanel::Entry SettingsEntries::ReducedMotion() {
    return {"Reduced motion", [] { return OnOff(DisplaySettings::ReducedMotion()); },
            [] { DisplaySettings::SetReducedMotion(!DisplaySettings::ReducedMotion()); }};
}

// Every screen is laid out for the text size when it is built: the menu is built again behind
// the fader, with the panel open as it was.
SettingsPanel::Entry SettingsEntries::TextSize() {
    return {"Text size",
            [] {
                std::string text = LanguageManager::Instance().GetTextValue("percent");
                const std::string percent = std::to_string(DisplaySettings::TextSizePercent());
                // The translation decides where the number stands: "{n} %" with 125 becomes "125
                // %". The 3 is the length of "{n}", and a text without it is shown unchanged.
                if (const auto at = text.find("{n}"); at != std::string::npos)
                    text.replace(at, 3, percent);
                return text;
            },
            [] {
                SceneController* controller = SceneController::Instance.get();
                // A press during a fade or a scene switch is dropped before the size changes, so
                // no second load is asked for on top of the first. Without a controller the size
                // still changes, but no scene is loaded.
                if (controller && (controller->isFading || controller->Switching()))
                    return;
                DisplaySettings::SetTextSizePercent(DisplaySettings::NextTextSizePercent());
                // Asked for before the load, since the panel to open belongs to the menu which
                // that load builds.
                SettingsPanel::OpenAtNextStart();
                if (controller)
                    controller->FadeAndLoadScene(Tags::SCENE_MENU);
            }};
}

}  // namespace aqueduct
