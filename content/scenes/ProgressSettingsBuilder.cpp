// ProgressSettingsBuilder: the settings panel's rows that export and import the progress.

#include "content/scenes/ProgressSettingsBuilder.h"

#include <algorithm>

#include "content/scenes/ScreenParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenText.h"
#include "game/localization/TextRoom.h"
#include "game/menu/ProgressSettings.h"
#include "game/menu/StorageNotice.h"
#include "game/progress/ProgressTransfer.h"

namespace aqueduct {

using P = ScreenParts;

namespace {

constexpr float kRowGap = 16.0f;
// Between the two lines of text under the rows.
constexpr float kLineGap = 6.0f;

// The two rows side by side where both captions, in any language, fit on a line of half the
// width; else one above the other.
bool SideBySide(float width) {
    const float caption =
        TextRoom::LongestWidth({"Export progress", "Import progress", "Keep the best of both",
                                "Replace with the file", "Put back the earlier progress"},
                               28.0f, true);
    return 0.5f * (width - kRowGap) >= caption + 40.0f;
}

// As tall as the longest of the rows' captions, in any language, needs.
glm::vec2 RowSize(float width) {
    const float across = SideBySide(width) ? 0.5f * (width - kRowGap) : width;
    const float caption =
        TextRoom::Height({"Export progress", "Import progress", "Keep the best of both",
                          "Replace with the file", "Put back the earlier progress"},
                         28.0f, true, across - 20.0f);
    return {across, std::max(64.0f, caption + 8.0f)};
}

float MessageHeight(float width) {
    return TextRoom::Height(
        {"Progress saved to a file", "No progress to save yet", "This file is not a saved game",
         "import comparison", "Progress merged: every level keeps its best",
         "The progress here already holds all of the file's",
         "Progress replaced; the earlier progress is kept", "The earlier progress is back",
         "The progress could not be saved", "This file holds levels this game cannot show"},
        22.0f, false, width);
}

float NoticeHeight(float width) {
    return TextRoom::Height({"This browser keeps the progress",
                             "The browser may clear the progress if space runs short"},
                            22.0f, false, width);
}

}  // namespace

float ProgressSettingsBuilder::Height(float width) {
    const float rows = SideBySide(width) ? RowSize(width).y : 2.0f * RowSize(width).y + kRowGap;
    return rows + kRowGap + MessageHeight(width) + kLineGap + NoticeHeight(width);
}

// The transfer sits on an object of its own, which stays on while the panel comes and goes: a
// file the player picks after closing the panel is still taken.
void ProgressSettingsBuilder::Build(engine::GameObject& screen, engine::GameObject& card,
                                    glm::vec2 top, float width, engine::ScreenButton& open) {
    engine::GameObject& holder = P::Child("ProgressSettings", screen);
    auto& settings = holder.AddComponent<ProgressSettings>();
    settings.transfer = &holder.AddComponent<ProgressTransfer>();
    open.onClick.Add(&settings, &ProgressSettings::OnPanelOpened);

    const glm::vec2 size = RowSize(width);
    const bool beside = SideBySide(width);
    const glm::vec2 first =
        top - glm::vec2(beside ? 0.5f * (size.x + kRowGap) : 0.0f, 0.5f * size.y);
    const glm::vec2 second = beside ? first + glm::vec2(size.x + kRowGap, 0.0f)
                                    : first - glm::vec2(0.0f, size.y + kRowGap);
    const auto row = [&](const char* name, glm::vec2 at, const char* caption,
                         void (ProgressSettings::*press)(), const glm::vec4& colour) {
        engine::ScreenButton& button = P::Button(card, name, at, size, caption, colour);
        button.onClick.Add(&settings, press);
        return engine::Ref<engine::GameObject>(&button.gameObject());
    };
    settings.exportRow = row("Setting_Export progress", first, "Export progress",
                             &ProgressSettings::ExportProgress, P::kBlue);
    settings.importRow = row("Setting_Import progress", second, "Import progress",
                             &ProgressSettings::ImportProgress, P::kBlue);
    // While a file waits, the merge (the default, in the usual colour) and the replace stand
    // where export and import were.
    settings.mergeRow = row("Setting_Merge progress", first, "Keep the best of both",
                            &ProgressSettings::MergeProgress, P::kBlue);
    settings.replaceRow = row("Setting_Replace progress", second, "Replace with the file",
                              &ProgressSettings::ReplaceProgress, P::kGrey);
    settings.restoreRow = row("Setting_Restore progress", first, "Put back the earlier progress",
                              &ProgressSettings::RestoreProgress, P::kBlue);
    settings.mergeRow->SetActive(false);
    settings.replaceRow->SetActive(false);
    settings.restoreRow->SetActive(false);
    engine::GameObject& line = P::Child("SettingsMessage", card);
    const float messageTop = second.y - 0.5f * size.y - kRowGap;
    P::Place(line, glm::vec2(top.x, messageTop - 0.5f * MessageHeight(width)),
             {width, MessageHeight(width)});
    auto& message = line.AddComponent<engine::ScreenText>();
    message.fontSize = 22.0f;
    message.color = P::kInk;
    settings.message = &message;

    engine::GameObject& notice = P::Child("StorageNotice", card);
    const float noticeTop = messageTop - MessageHeight(width) - kLineGap;
    P::Place(notice, glm::vec2(top.x, noticeTop - 0.5f * NoticeHeight(width)),
             {width, NoticeHeight(width)});
    auto& noticeText = notice.AddComponent<engine::ScreenText>();
    noticeText.fontSize = 22.0f;
    noticeText.color = P::kInk;
    notice.AddComponent<StorageNotice>().line = &noticeText;
}

}  // namespace aqueduct
