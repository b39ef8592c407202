#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/TextLabel.h"
#include "game/localization/LanguageManager.h"

namespace aqueduct {

// Shows the text of its key on the text label of its object, in the current language, and
// follows language changes.
class LocalizedTextMesh : public engine::Component {
  public:
    std::string localizedKey = "INSERT_KEY_HERE";
    engine::Ref<engine::TextLabel> textObject;

    void OnChangeLanguage(LanguageManager& manager);
    // Shows another key's text (the key itself when no language has it).
    void ChangeText(const std::string& key);

    void OnFirstFrame() override;
    void OnDestroy() override;
};

}  // namespace aqueduct
