#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScreenText.h"
#include "game/localization/LanguageManager.h"

namespace aqueduct {

// LocalizedTextMesh's twin for the screen layer: shows the text of its key on the screen text of
// its object, in the current language, and follows language changes.
class LocalizedScreenText : public engine::Component {
  public:
    std::string localizedKey;

    void OnChangeLanguage(LanguageManager& manager);

    void OnFirstFrame() override;
    void OnDestroy() override;
};

}  // namespace aqueduct
