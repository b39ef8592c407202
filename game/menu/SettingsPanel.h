#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScreenText.h"

namespace aqueduct {

class LanguageManager;
class LocalizedScreenText;

// The settings panel of the menu: one row per entry, each a label and a button that shows the
// entry's value and changes it. The entries come as a list, so more rows are one more entry.
class SettingsPanel : public engine::Component {
  public:
    struct Entry {
        std::string labelKey;                // the row's label, a key of the text tables
        std::function<std::string()> value;  // the text the row's button shows now
        std::function<void()> press;         // what a press of the row's button does
    };
    struct Row {
        engine::Ref<LocalizedScreenText> label;
        engine::Ref<engine::ScreenText> value;
    };

    std::vector<Entry> entries;
    // Made by the scene builder, one for each entry, in the same order.
    std::vector<Row> rows;

    void Open();
    void Close();
    bool isOpen() const;
    // A press of row `index`'s button.
    void Press(std::size_t index);
    // Every row's value as it stands now.
    void Refresh();

    void OnFirstFrame() override;
    // While open, the rows show what the settings are now, also when something other than the
    // panel changed one (F11, the browser leaving the whole screen).
    void OnFrame() override { Refresh(); }
    void OnDestroy() override;

  private:
    void OnLanguageChanged(LanguageManager& manager);
    bool subscribed_ = false;
};

}  // namespace aqueduct
