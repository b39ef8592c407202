// MenuPanelsBuilder: the menu's settings button and panel, and the question before quitting.

#include "content/scenes/MenuPanelsBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/scenes/ProgressSettingsBuilder.h"
#include "content/scenes/ScreenButtonPress.h"
#include "content/scenes/ScreenParts.h"
#include "content/templates/menu/MenuSprites.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "game/localization/LanguageManager.h"
#include "game/localization/LocalizedAccessibleName.h"
#include "game/localization/LocalizedScreenText.h"
#include "game/localization/TextRoom.h"
#include "game/menu/MenuLayout.h"
#include "game/menu/QuitConfirm.h"
#include "game/menu/SettingsEntries.h"
#include "game/menu/SettingsPanel.h"
#include "game/progress/ProgressTransfer.h"

namespace aqueduct {
namespace {

using menu::MenuSprites;
using P = ScreenParts;

// The settings' texts are a little smaller than the other panels', so that every row stands on
// one line of a landscape screen at the largest text size.
constexpr float kLabelFont = 24.0f;
constexpr float kValueFont = 22.0f;
constexpr float kPanelPadding = 8.0f;
constexpr float kSectionGap = 6.0f;
// Rows a fingertip apart on the smallest phone (90 reference pixels make 45 CSS pixels there).
constexpr float kLeastRowPitch = 90.0f;

// A panel over the whole menu: a dimmed cover that takes the taps meant for what lies below.
engine::GameObject& Cover(const std::string& name, engine::GameObject& screen) {
    engine::GameObject& cover = P::Child(name, screen);
    P::Stretch(cover);
    cover.AddComponent<engine::Image>().color = {0.1f, 0.14f, 0.2f, 0.45f};
    return cover;
}

// In the lower right corner: the top right holds the menu's own buttons.
engine::ScreenButton& SettingsButton(engine::GameObject& screen) {
    engine::GameObject& object = P::Child("SettingsButton", screen);
    auto& rect = object.AddComponent<engine::ScreenRect>();
    rect.anchorMin = rect.anchorMax = {1.0f, 0.0f};
    rect.offset = {-MenuLayout::kSettingsInset, MenuLayout::kSettingsInset};
    rect.size = glm::vec2(MenuLayout::kSettingsSize);
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = MenuSprites::IconPicture(MenuSprites::Icon::Settings, false);
    ScreenButtonPress::Add(object, glm::vec4(1.0f), 0.0f,
                           MenuSprites::IconPicture(MenuSprites::Icon::Settings, true));
    object.AddComponent<LocalizedAccessibleName>().localizedKey = "Settings";
    return object.AddComponent<engine::ScreenButton>();
}

// The widest value a row's button shows: on or off, a language's own name, a text size.
float WidestValue() {
    float widest = TextRoom::LongestWidth({"On", "Off", "percent"}, kValueFont, true);
    for (const Language& language : LanguageManager::Instance().GetSupportedLanguages())
        widest = std::max(widest, TextRoom::Width(language.name, kValueFont, true));
    return widest;
}

// How the entries are laid out on a card `width` wide: in one column or two, each label beside
// its value's button or above it, and the size of a cell.
struct RowLayout {
    int columns = 1;
    bool stacked = false;  // the label above its button
    float cellWidth = 0.0f;
    glm::vec2 button{0.0f};
    float labelWidth = 0.0f;
    float labelHeight = 0.0f;
    float height = 0.0f;  // of a cell
    float BlockHeight(std::size_t cells) const {
        const auto rows = static_cast<float>((cells + static_cast<std::size_t>(columns) - 1) /
                                             static_cast<std::size_t>(columns));
        return rows * height + (rows - 1.0f) * kCellGap;
    }
    static constexpr float kCellGap = 8.0f;
};

RowLayout RowsFor(const std::vector<std::string>& labels, float width, int columns, bool stacked) {
    RowLayout rows;
    rows.columns = columns;
    rows.stacked = stacked;
    rows.cellWidth =
        (width - 40.0f - 20.0f * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    rows.button = {
        std::min(rows.cellWidth, std::max(220.0f * P::TextScale(), WidestValue() + 40.0f)),
        std::max(64.0f, P::TextHeight(kValueFont) + 8.0f)};
    rows.labelWidth = stacked ? rows.cellWidth : rows.cellWidth - 20.0f - rows.button.x;
    for (const std::string& label : labels)
        rows.labelHeight = std::max(
            rows.labelHeight,
            TextRoom::Height({label.c_str()}, kLabelFont, false, std::max(rows.labelWidth, 1.0f)));
    rows.height = stacked ? rows.labelHeight + 4.0f + rows.button.y
                          : std::max(rows.labelHeight, rows.button.y);
    rows.height = std::max(rows.height, kLeastRowPitch - RowLayout::kCellGap);
    return rows;
}

// A cell: a label on the left and a button on the right (or the label above the button), its
// middle at `at`. The button's caption is the caller's to set where `captionKey` is empty.
engine::ScreenButton& AddCell(engine::GameObject& card, const std::string& labelKey,
                              const std::string& name, const char* captionKey, glm::vec2 at,
                              const RowLayout& rows) {
    const float top = at.y + 0.5f * rows.height;
    const glm::vec2 labelAt =
        rows.stacked ? glm::vec2(at.x, top - 0.5f * rows.labelHeight)
                     : glm::vec2(at.x - 0.5f * rows.cellWidth + 0.5f * rows.labelWidth, at.y);
    const glm::vec2 buttonAt =
        rows.stacked ? glm::vec2(at.x, top - rows.labelHeight - 4.0f - 0.5f * rows.button.y)
                     : glm::vec2(at.x + 0.5f * rows.cellWidth - 0.5f * rows.button.x, at.y);
    engine::GameObject& label = P::Child("Label_" + labelKey, card);
    P::Place(label, labelAt, {rows.labelWidth, rows.labelHeight});
    P::Line(label, labelKey, kLabelFont).align =
        rows.stacked ? engine::TextAlign::Center : engine::TextAlign::Left;
    engine::ScreenButton& button = P::Button(card, name, buttonAt, rows.button, captionKey);
    button.transform().GetChild(1)->gameObject().GetComponent<engine::ScreenText>()->fontSize =
        kValueFont;
    return button;
}

// One entry's cell: its value on the button, which the panel sets.
void AddRow(engine::GameObject& card, SettingsPanel& panel, std::size_t index, glm::vec2 at,
            const RowLayout& rows) {
    const SettingsPanel::Entry& entry = panel.entries[index];
    engine::ScreenButton& button =
        AddCell(card, entry.labelKey, "Setting_" + entry.labelKey, P::kNoCaption, at, rows);
    button.onClick.Add(
        &panel, [&panel, index] { panel.Press(index); }, panel.Life());
    engine::GameObject& caption = button.transform().GetChild(1)->gameObject();
    panel.rows.push_back({card.transform()
                              .Find("Label_" + entry.labelKey)
                              ->gameObject()
                              .GetComponent<LocalizedScreenText>(),
                          caption.GetComponent<engine::ScreenText>()});
}

// The middle of cell `index` of a block whose top is at `top`.
glm::vec2 CellAt(std::size_t index, float top, const RowLayout& rows) {
    const auto column = static_cast<float>(index % static_cast<std::size_t>(rows.columns));
    const auto row = static_cast<float>(index / static_cast<std::size_t>(rows.columns));
    const float across = static_cast<float>(rows.columns) * rows.cellWidth +
                         20.0f * static_cast<float>(rows.columns - 1);
    return {-0.5f * across + (column + 0.5f) * rows.cellWidth + column * 20.0f,
            top - row * (rows.height + RowLayout::kCellGap) - 0.5f * rows.height};
}

struct SettingsLayout {
    float width = 0.0f;
    RowLayout rows;
    bool progressInline = false;  // else on a panel of its own, opened from a cell
    std::vector<float> heights;   // the title band, the entries, the progress rows
};

// The cross that closes a card stands in its top right corner, beside the title.
float CloseSize() {
    return 60.0f * P::TextScale();
}

// The title's box: from the card's left to the cross, the title in its middle.
float TitleWidth(float cardWidth, float closeSize) {
    return cardWidth - 50.0f - closeSize;
}

glm::vec2 TitleAt(float y, float closeSize) {
    return {-0.5f * (closeSize + 10.0f), y};
}

engine::ScreenButton& CloseCross(engine::GameObject& card, const std::string& name,
                                 glm::vec2 cardSize, float size) {
    engine::ScreenButton& close = P::Button(
        card, name,
        {0.5f * cardSize.x - 20.0f - 0.5f * size, 0.5f * cardSize.y - 15.0f - 0.5f * size},
        {size, size}, P::kNoCaption);
    close.transform().GetChild(1)->gameObject().GetComponent<engine::ScreenText>()->text = "✕";
    close.gameObject().AddComponent<LocalizedAccessibleName>().localizedKey = "Close";
    return close;
}

// The first layout that fits the screen's height: one column with each label beside its
// button, one column with the label above, then two columns of each; where the progress rows
// come too, they follow the entries while they fit and else stand on a panel of their own.
// One column stands on a card of about 760 reference pixels (grown with the text size), two on
// a wider one, as far as the screen allows.
float CardWidthFor(int columns) {
    const float authored = columns == 1 ? 760.0f : 1100.0f;
    return std::min(std::max(620.0f, authored * P::TextScale()), P::ReferenceScreen().x - 40.0f);
}

SettingsLayout ChooseLayout(const SettingsPanel& panel, float closeSize) {
    SettingsLayout layout;
    const bool files = ProgressTransfer::Offered();
    std::vector<std::string> labels;
    for (const SettingsPanel::Entry& entry : panel.entries)
        labels.push_back(entry.labelKey);
    const float room = P::ReferenceScreen().y - 20.0f;
    const auto heights = [&](const RowLayout& rows, bool inlined) {
        // The first row's buttons a fingertip below the cross.
        const float title = std::max(
            TextRoom::Height({"Settings"}, 40.0f, true, TitleWidth(layout.width, closeSize)),
            closeSize + 20.0f);
        const float progress = ProgressSettingsBuilder::Height(layout.width - 140.0f);
        std::vector<float> h{title, rows.BlockHeight(labels.size() + (files && !inlined ? 1 : 0))};
        if (files && inlined)
            h.push_back(progress);
        return h;
    };
    const auto total = [](const std::vector<float>& h) {
        return P::StackRows(h, kPanelPadding, kSectionGap).height;
    };
    std::vector<std::string> withProgress = labels;
    withProgress.push_back("Progress");
    for (const bool inlined : {true, false}) {
        if (!inlined && !files)
            break;
        for (const auto& [columns, stacked] :
             {std::pair{1, false}, std::pair{1, true}, std::pair{2, false}, std::pair{2, true}}) {
            layout.width = CardWidthFor(columns);
            const RowLayout rows =
                RowsFor(inlined ? labels : withProgress, layout.width, columns, stacked);
            if (!stacked && rows.labelWidth < 200.0f)
                continue;
            layout.rows = rows;
            layout.progressInline = inlined;
            layout.heights = heights(rows, inlined);
            if (total(layout.heights) <= room)
                return layout;
        }
    }
    return layout;
}

// The progress rows on a panel of their own, over the settings, with a cross of its own.
engine::GameObject& AddProgressPanel(engine::GameObject& screen, engine::ScreenButton& open,
                                     float closeSize) {
    engine::GameObject& cover = Cover("ProgressPanel", screen);
    const float width =
        std::min(std::max(620.0f, 700.0f * P::TextScale()), P::ReferenceScreen().x - 40.0f);
    const std::vector<float> heights{
        std::max(TextRoom::Height({"Progress"}, 40.0f, true, TitleWidth(width, closeSize)),
                 closeSize + 20.0f),
        ProgressSettingsBuilder::Height(width - 80.0f)};
    const P::Stack stack = P::StackRows(heights, kPanelPadding, kSectionGap);
    engine::GameObject& card = P::Card("Card", cover, {0.0f, 0.0f}, {width, stack.height});
    engine::GameObject& title = P::Child("Title", card);
    P::Place(title, TitleAt(stack.centres[0], closeSize),
             {TitleWidth(width, closeSize), heights[0]});
    P::Line(title, "Progress", 40.0f).bold = true;
    ProgressSettingsBuilder::Build(screen, card, {0.0f, stack.centres[1] + 0.5f * heights[1]},
                                   width - 80.0f, open);
    CloseCross(card, "ProgressCloseButton", {width, stack.height}, closeSize)
        .onClick.Add(
            &cover, [&cover] { cover.SetActive(false); }, cover.Life());
    open.onClick.Add(
        &cover, [&cover] { cover.SetActive(true); }, cover.Life());
    cover.SetActive(false);
    return cover;
}

// Laid out for the longest label and value in any language at the player's text size, as the
// first layout that fits the screen allows (ChooseLayout). Where the platform hands files to the
// player, the progress rows follow the entries, or stand on a panel of their own. The card
// closes with the cross in its top right corner (and the back key), so that it takes no row for
// a close button.
engine::GameObject& AddSettingsPanel(engine::GameObject& screen, engine::ScreenButton& open) {
    engine::GameObject& cover = Cover("SettingsPanel", screen);
    auto& panel = cover.AddComponent<SettingsPanel>();
    panel.entries = SettingsEntries::Standard();
    const float close = CloseSize();
    const SettingsLayout layout = ChooseLayout(panel, close);
    const std::vector<float>& heights = layout.heights;
    const P::Stack stack = P::StackRows(heights, kPanelPadding, kSectionGap);
    engine::GameObject& card = P::Card("Card", cover, {0.0f, 0.0f}, {layout.width, stack.height});
    engine::GameObject& title = P::Child("Title", card);
    P::Place(title, TitleAt(stack.centres[0], close),
             {TitleWidth(layout.width, close), heights[0]});
    P::Line(title, "Settings", 40.0f).bold = true;
    const float top = stack.centres[1] + 0.5f * heights[1];
    for (std::size_t i = 0; i < panel.entries.size(); ++i)
        AddRow(card, panel, i, CellAt(i, top, layout.rows), layout.rows);
    if (ProgressTransfer::Offered() && layout.progressInline) {
        ProgressSettingsBuilder::Build(screen, card, {0.0f, stack.centres[2] + 0.5f * heights[2]},
                                       layout.width - 140.0f, open);
    } else if (ProgressTransfer::Offered()) {
        engine::ScreenButton& more =
            AddCell(card, "Progress", "Setting_Progress", "Open",
                    CellAt(panel.entries.size(), top, layout.rows), layout.rows);
        AddProgressPanel(screen, more, close);
    }
    CloseCross(card, "SettingsCloseButton", {layout.width, stack.height}, close)
        .onClick.Add(&panel, &SettingsPanel::Close);
    cover.SetActive(SettingsPanel::TakeOpenAtStart());
    return cover;
}

engine::GameObject& AddQuitPanel(engine::GameObject& screen, QuitConfirm& question) {
    engine::GameObject& cover = Cover("QuitPanel", screen);
    const float width = P::CardWidth(560.0f);
    const glm::vec2 button{std::max(210.0f * P::TextScale(),
                                    TextRoom::LongestWidth({"Yes", "No"}, 28.0f, true) + 40.0f),
                           70.0f * P::TextScale()};
    const P::Pair pair = P::ButtonPair(button, 40.0f, width - 40.0f);
    const std::vector<float> rows{TextRoom::Height({"Quit the game?"}, 38.0f, true, width - 40.0f),
                                  pair.height};
    const P::Stack stack = P::StackRows(rows, 30.0f, 24.0f);
    engine::GameObject& card = P::Card("Card", cover, {0.0f, 0.0f}, {width, stack.height});
    engine::GameObject& line = P::Child("Question", card);
    P::Place(line, {0.0f, stack.centres[0]}, {width - 40.0f, rows[0]});
    P::Line(line, "Quit the game?", 38.0f).bold = true;
    const glm::vec2 middle{0.0f, stack.centres[1]};
    P::Button(card, "QuitYesButton", middle + pair.first, button, "Yes")
        .onClick.Add(&question, &QuitConfirm::OnClickYes);
    P::Button(card, "QuitNoButton", middle + pair.second, button, "No", P::kGrey)
        .onClick.Add(&question, &QuitConfirm::OnClickNo);
    cover.SetActive(false);
    return cover;
}

}  // namespace

// The panels come after the button, so that they cover it.
void MenuPanelsBuilder::Build(engine::Scene& scene, engine::GameObject& screen) {
    engine::ScreenButton& open = SettingsButton(screen);
    engine::GameObject& settings = AddSettingsPanel(screen, open);
    open.onClick.Add(settings.GetComponent<SettingsPanel>(), &SettingsPanel::Open);
    auto& question =
        engine::World::Current().CreateObjectIn("QuitConfirm", scene).AddComponent<QuitConfirm>();
    question.panel = &AddQuitPanel(screen, question);
    // The progress panel stands over the settings: the back key closes it first.
    question.closeFirst = {&settings};
    if (engine::Transform* progress = screen.transform().Find("ProgressPanel"))
        question.closeFirst.insert(question.closeFirst.begin(), &progress->gameObject());
    if (engine::Transform* quick = screen.transform().Find("QuickPlayPanel/Content"))
        question.closeFirst.emplace_back(&quick->gameObject());
}

}  // namespace aqueduct
