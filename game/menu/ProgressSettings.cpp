// ProgressSettings: the settings panel's rows where the progress is exported and imported as a
// file.

#include "game/menu/ProgressSettings.h"

#include "game/localization/LanguageManager.h"

namespace aqueduct {
namespace {

// Turns the state of a ProgressTransfer into a message line and a set of visible rows. The button
// methods pass requests on; answers come back through MessageEvent or ChoiceEvent, and ShowRows
// then works out the rows from the pending choice and offerRestore_. The comparison text is a
// translated template, filled one placeholder at a time; a placeholder the template lacks is
// skipped.
std::string Replaced(std::string text, const std::string& what, const std::string& with) {
    if (const auto at = text.find(what); at != std::string::npos)
        text.replace(at, what.size(), with);
    return text;
}

void Show(const engine::Ref<engine::GameObject>& row, bool shown) {
    if (engine::GameObject* object = row.get())
        object->SetActive(shown);
}

}  // namespace

std::string ProgressSettings::Text(const std::string& key) {
    if (!LanguageManager::HasInstance() || !LanguageManager::Instance().HasKey(key))
        return key;
    return LanguageManager::Instance().GetTextValue(key);
}

std::string ProgressSettings::ComparisonText(const ProgressTransfer::Choice& choice) {
    std::string line = Text("import comparison");
    line = Replaced(line, "{fileWon}", std::to_string(choice.file.levelsWon));
    line = Replaced(line, "{fileStars}", std::to_string(choice.file.stars));
    line = Replaced(line, "{hereWon}", std::to_string(choice.here.levelsWon));
    return Replaced(line, "{hereStars}", std::to_string(choice.here.stars));
}

void ProgressSettings::OnFirstFrame() {
    if (ProgressTransfer* source = transfer.get()) {
        source->MessageEvent.Add(this, &ProgressSettings::ShowMessage);
        source->ChoiceEvent.Add(this, &ProgressSettings::ShowChoice);
        // Keeps hold of the object subscribed to, so OnDestroy unsubscribes from that one even if
        // `transfer` has been pointed elsewhere since.
        subscribedTo_ = source;
    }
    ShowRows();
}

void ProgressSettings::OnDestroy() {
    if (ProgressTransfer* source = subscribedTo_.get()) {
        source->MessageEvent.Remove(this, &ProgressSettings::ShowMessage);
        source->ChoiceEvent.Remove(this, &ProgressSettings::ShowChoice);
    }
}

// Each opening starts with an empty message line and no choice waiting: an old answer would
// read as a new one, and a file chosen long ago is not taken by a tap meant for something else.
void ProgressSettings::OnPanelOpened() {
    // Cancel raises no event, so the rows change back through the ShowMessage call below, after
    // offerRestore_ is cleared.
    if (ProgressTransfer* files = transfer.get())
        files->Cancel();
    offerRestore_ = false;
    ShowMessage("");
}

void ProgressSettings::ExportProgress() {
    if (ProgressTransfer* files = transfer.get())
        files->Export();
}

void ProgressSettings::ImportProgress() {
    if (ProgressTransfer* files = transfer.get())
        files->Import();
}

void ProgressSettings::MergeProgress() {
    if (ProgressTransfer* files = transfer.get())
        files->Merge();
}

void ProgressSettings::ReplaceProgress() {
    if (ProgressTransfer* files = transfer.get())
        files->Replace();
}

void ProgressSettings::RestoreProgress() {
    // Cleared before the call, because Restore reports through ShowMessage, and the ShowRows at
    // its end reads this flag.
    offerRestore_ = false;
    if (ProgressTransfer* files = transfer.get())
        files->Restore();
}

void ProgressSettings::ShowMessage(const std::string& key) {
    // Other messages leave the offer as it was: an export that fails after a replace does not take
    // the restore row away.
    if (key == ProgressTransfer::kReplaced)
        offerRestore_ = transfer && transfer->canRestore();
    if (engine::ScreenText* line = message.get())
        line->text = key.empty() ? std::string() : Text(key);
    ShowRows();
}

void ProgressSettings::ShowChoice() {
    const ProgressTransfer* files = transfer.get();
    if (!files || !files->pending())
        return;
    offerRestore_ = false;
    if (engine::ScreenText* line = message.get())
        line->text = ComparisonText(*files->pending());
    ShowRows();
}

void ProgressSettings::ShowRows() {
    const ProgressTransfer* files = transfer.get();
    const bool choosing = files && files->pending();
    // A waiting choice goes before the restore offer, so the two sets of rows cannot show
    // together. During the offer the export row gives way, but the import row stays.
    const bool restoring = !choosing && offerRestore_ && files && files->canRestore();
    Show(exportRow, !choosing && !restoring);
    Show(importRow, !choosing);
    Show(mergeRow, choosing);
    Show(replaceRow, choosing);
    Show(restoreRow, restoring);
}

}  // namespace aqueduct
