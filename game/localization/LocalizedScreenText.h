#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScreenText.h"
#include "game/localization/LanguageManager.h"

namespace aqueduct {

// Shows the text of its key on the screen text of its object, in the current language, and
// follows language changes: the screen layer's counterpart of LocalizedTextMesh.
class LocalizedScreenText : public engine::Component {
  public:
    std::string localizedKey = "INSERT_KEY_HERE";
    engine::Ref<engine::ScreenText> textObject;

    void OnChangeLanguage(LanguageManager& manager);
    // Shows another key's text (the key itself when no language has it).
    void ChangeText(const std::string& key);

    void OnFirstFrame() override;
    void OnDestroy() override;

  private:
    void Show(LanguageManager& manager);
    bool subscribed_ = false;
};

}  // namespace aqueduct
