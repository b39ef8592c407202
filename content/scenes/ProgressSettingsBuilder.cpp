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

// Rows a fingertip apart on the smallest phone (64 + 26 = 90 reference pixels, 45 CSS pixels).
constexpr float kRowGap = 26.0f;
// Between the two lines of text under the rows.
constexpr float kLineGap = 6.0f;

float LongestCaption() {
    return TextRoom::LongestWidth({"Export progress", "Import progress", "Keep the best of both",
                                   "Replace with the file", "Put back the earlier progress"},
                                  28.0f, true);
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

// Where the rows and the two lines go in a band `width` wide: the rows side by side where both
// captions, in any language, fit on a line of half the width, the lines under them; else the
// rows one above the other, with the lines beside them on a wide band or under them on a
// narrow one.
struct Arrangement {
    glm::vec2 row{0.0f};                  // a row's size
    glm::vec2 first{0.0f}, second{0.0f};  // the rows' middles, from the band's top middle
    glm::vec2 lines{0.0f};                // the lines' top middle, from the band's top middle
    float linesWidth = 0.0f;
    float height = 0.0f;
};

Arrangement Arrange(float width) {
    Arrangement a;
    const float half = 0.5f * (width - kRowGap);
    const bool rowsBeside = half >= LongestCaption() + 40.0f;
    const bool linesBeside = !rowsBeside && width >= 800.0f;
    const float across = rowsBeside || linesBeside ? half : width;
    const float caption =
        TextRoom::Height({"Export progress", "Import progress", "Keep the best of both",
                          "Replace with the file", "Put back the earlier progress"},
                         28.0f, true, across - 20.0f);
    a.row = {across, std::max(64.0f, caption + 8.0f)};
    const float rowsX = linesBeside ? -0.5f * (half + kRowGap) : 0.0f;
    a.first = {rowsBeside ? -0.5f * (half + kRowGap) : rowsX, -0.5f * a.row.y};
    a.second = rowsBeside ? a.first + glm::vec2(half + kRowGap, 0.0f)
                          : a.first - glm::vec2(0.0f, a.row.y + kRowGap);
    const float rows = rowsBeside ? a.row.y : 2.0f * a.row.y + kRowGap;
    a.linesWidth = linesBeside ? half : width;
    const float lines = MessageHeight(a.linesWidth) + kLineGap + NoticeHeight(a.linesWidth);
    a.height = linesBeside ? std::max(rows, lines) : rows + kRowGap + lines;
    if (linesBeside) {
        // Side by side, the shorter of the two stands in the middle of the taller's height.
        const float rowsDrop = 0.5f * (a.height - rows);
        a.first.y -= rowsDrop;
        a.second.y -= rowsDrop;
        a.lines = {0.5f * (half + kRowGap), -0.5f * (a.height - lines)};
    } else {
        a.lines = {0.0f, -rows - kRowGap};
    }
    return a;
}

}  // namespace

float ProgressSettingsBuilder::Height(float width) {
    return Arrange(width).height;
}

// The transfer sits on an object of its own, which stays on while the panel comes and goes: a
// file the player picks after closing the panel is still taken.
void ProgressSettingsBuilder::Build(engine::GameObject& screen, engine::GameObject& card,
                                    glm::vec2 top, float width, engine::ScreenButton& open) {
    engine::GameObject& holder = P::Child("ProgressSettings", screen);
    auto& settings = holder.AddComponent<ProgressSettings>();
    settings.transfer = &holder.AddComponent<ProgressTransfer>();
    open.onClick.Add(&settings, &ProgressSettings::OnPanelOpened);

    const Arrangement a = Arrange(width);
    const glm::vec2 first = top + a.first, second = top + a.second;
    const auto row = [&](const char* name, glm::vec2 at, const char* caption,
                         void (ProgressSettings::*press)(), const glm::vec4& colour) {
        engine::ScreenButton& button = P::Button(card, name, at, a.row, caption, colour);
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

    const glm::vec2 lines = top + a.lines;
    const float messageHeight = MessageHeight(a.linesWidth);
    engine::GameObject& line = P::Child("SettingsMessage", card);
    P::Place(line, lines - glm::vec2(0.0f, 0.5f * messageHeight), {a.linesWidth, messageHeight});
    auto& message = line.AddComponent<engine::ScreenText>();
    message.fontSize = 22.0f;
    message.color = P::kInk;
    settings.message = &message;

    const float noticeHeight = NoticeHeight(a.linesWidth);
    engine::GameObject& notice = P::Child("StorageNotice", card);
    P::Place(notice, lines - glm::vec2(0.0f, messageHeight + kLineGap + 0.5f * noticeHeight),
             {a.linesWidth, noticeHeight});
    auto& noticeText = notice.AddComponent<engine::ScreenText>();
    noticeText.fontSize = 22.0f;
    noticeText.color = P::kInk;
    notice.AddComponent<StorageNotice>().line = &noticeText;
}

}  // namespace aqueduct
