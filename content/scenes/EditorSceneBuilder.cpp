// EditorSceneBuilder: "PuzzleEditor", the scene where players make boards of their own.

#include "content/scenes/EditorSceneBuilder.h"

#include <string>

#include "content/scenes/KeyPadBuilder.h"
#include "content/scenes/ScreenParts.h"
#include "engine/core/World.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "game/editor/MyPuzzlesPanel.h"
#include "game/editor/PuzzleEditor.h"

namespace aqueduct {
namespace {

constexpr float kColumn = 390.0f;  // the middle of the controls
constexpr float kStep = 110.0f;    // between three buttons of a row
const glm::vec2 kButton{106.0f, 46.0f};

engine::ScreenText& Words(engine::GameObject& parent, const std::string& name, glm::vec2 at,
                          glm::vec2 size, float fontSize, const std::string& key = "") {
    engine::GameObject& object = ScreenParts::Child(name, parent);
    ScreenParts::Place(object, at, size);
    if (!key.empty())
        return ScreenParts::Line(object, key, fontSize);
    auto& text = object.AddComponent<engine::ScreenText>();
    text.fontSize = fontSize;
    text.color = ScreenParts::kInk;
    return text;
}

engine::ScreenButton& Small(engine::GameObject& parent, const std::string& name,
                            const std::string& key, glm::vec2 at, glm::vec2 size = kButton) {
    engine::ScreenButton& button = ScreenParts::Button(parent, name, at, size, key);
    button.gameObject()
        .transform()
        .GetChild(1)
        ->gameObject()
        .GetComponent<engine::ScreenText>()
        ->fontSize = 18.0f;
    return button;
}

engine::Image& ImageOf(engine::ScreenButton& button) {
    return *button.gameObject().GetComponent<engine::Image>();
}

void AddSizeRow(engine::GameObject& screen, PuzzleEditor& editor) {
    editor.sizeLine = &Words(screen, "EditorSize", {kColumn, 250.0f}, {300.0f, 40.0f}, 30.0f);
    editor.sizeLine->bold = true;
    struct Change {
        const char* name;
        const char* key;
        int cols;
        int rows;
        glm::vec2 at;
    };
    const Change changes[] = {
        {"EditorColsLess", "− column", -1, 0, {kColumn - 60.0f, 204.0f}},
        {"EditorColsMore", "+ column", 1, 0, {kColumn + 60.0f, 204.0f}},
        {"EditorRowsLess", "− row", 0, -1, {kColumn - 60.0f, 152.0f}},
        {"EditorRowsMore", "+ row", 0, 1, {kColumn + 60.0f, 152.0f}},
    };
    for (const Change& c : changes) {
        const int cols = c.cols, rows = c.rows;
        Small(screen, c.name, c.key, c.at, {112.0f, 44.0f})
            .onClick.Add(&editor, [&editor, cols, rows] { editor.Resize(cols, rows); });
    }
}

void AddTools(engine::GameObject& screen, PuzzleEditor& editor) {
    const char* const keys[PuzzleEditor::kTools] = {"Place", "Turn", "Remove", "Source", "Exit"};
    for (int t = 0; t < PuzzleEditor::kTools; ++t) {
        const glm::vec2 at{kColumn + kStep * static_cast<float>(t % 3 - 1),
                           92.0f - 52.0f * static_cast<float>(t / 3)};
        engine::ScreenButton& button =
            Small(screen, "EditorTool_" + std::to_string(t), keys[t], at);
        button.onClick.Add(&editor, [&editor, t] { editor.ChooseTool(t); });
        editor.toolImages.emplace_back(&ImageOf(button));
    }
}

void AddModes(engine::GameObject& screen, PuzzleEditor& editor) {
    const char* const keys[3] = {"No limit", "Turns", "Water"};
    for (int m = 0; m < 3; ++m) {
        engine::ScreenButton& button = Small(screen, "EditorMode_" + std::to_string(m), keys[m],
                                             {kColumn + kStep * static_cast<float>(m - 1), -22.0f});
        button.onClick.Add(&editor, [&editor, m] { editor.ChooseMode(m); });
        editor.modeImages.emplace_back(&ImageOf(button));
    }
}

void AddActions(engine::GameObject& screen, PuzzleEditor& editor) {
    struct Action {
        const char* name;
        const char* key;
        void (PuzzleEditor::*act)();
    };
    const Action actions[] = {
        {"EditorTestButton", "Test", &PuzzleEditor::Test},
        {"EditorShuffleButton", "Shuffle", &PuzzleEditor::Shuffle},
        {"EditorClearButton", "Clear", &PuzzleEditor::Clear},
        {"EditorSaveButton", "Save", &PuzzleEditor::Save},
        {"EditorShareButton", "Share", &PuzzleEditor::Share},
        {"EditorPuzzlesButton", "My puzzles", &PuzzleEditor::OpenPuzzles},
    };
    for (int i = 0; i < 6; ++i)
        Small(screen, actions[i].name, actions[i].key,
              {kColumn + kStep * static_cast<float>(i % 3 - 1),
               -150.0f - 54.0f * static_cast<float>(i / 3)})
            .onClick.Add(&editor, actions[i].act);
    Small(screen, "EditorBackButton", "Menu", {kColumn, -262.0f}, {150.0f, 46.0f})
        .onClick.Add(&editor, &PuzzleEditor::Back);
}

void AddPuzzleRows(engine::GameObject& card, MyPuzzlesPanel& panel) {
    struct RowButton {
        const char* name;
        const char* key;
        void (MyPuzzlesPanel::*act)(int);
        float x;
    };
    const RowButton buttons[] = {
        {"PuzzleEdit_", "Edit", &MyPuzzlesPanel::EditRow, 40.0f},
        {"PuzzleShare_", "Share", &MyPuzzlesPanel::ShareRow, 140.0f},
        {"PuzzleRename_", "Rename", &MyPuzzlesPanel::RenameRow, 240.0f},
        {"PuzzleDelete_", "Delete", &MyPuzzlesPanel::DeleteRow, 340.0f},
    };
    for (int row = 0; row < MyPuzzlesPanel::kRows; ++row) {
        engine::GameObject& line = ScreenParts::Child("PuzzleRow_" + std::to_string(row), card);
        ScreenParts::Place(line, {0.0f, 210.0f - 58.0f * static_cast<float>(row)}, {780.0f, 52.0f});
        panel.rows.emplace_back(&line);
        auto& name = Words(line, "Name", {-230.0f, 0.0f}, {300.0f, 44.0f}, 24.0f);
        name.align = engine::TextAlign::Left;
        panel.names.emplace_back(&name);
        for (const RowButton& b : buttons) {
            auto act = b.act;
            Small(line, b.name + std::to_string(row), b.key, {b.x, 0.0f}, {92.0f, 44.0f})
                .onClick.Add(&panel, [&panel, act, row] { (panel.*act)(row); });
        }
    }
}

MyPuzzlesPanel& AddPuzzlesPanel(engine::GameObject& screen, PuzzleEditor& editor) {
    engine::GameObject& holder = ScreenParts::Child("MyPuzzlesPanel", screen);
    ScreenParts::Stretch(holder);
    auto& panel = holder.AddComponent<MyPuzzlesPanel>();
    panel.editor = &editor;
    engine::GameObject& content = ScreenParts::Child("Content", holder);
    ScreenParts::Stretch(content);
    content.AddComponent<engine::Image>().color = {0.1f, 0.14f, 0.2f, 0.45f};
    engine::GameObject& card = ScreenParts::Card("Card", content, {0.0f, 0.0f}, {840.0f, 680.0f});
    Words(card, "Title", {0.0f, 290.0f}, {600.0f, 52.0f}, 38.0f, "My puzzles").bold = true;
    AddPuzzleRows(card, panel);
    panel.pageLine = &Words(card, "Page", {0.0f, -300.0f}, {300.0f, 36.0f}, 22.0f);
    Small(card, "PuzzlesPrevious", "◀", {-200.0f, -300.0f}, {70.0f, 44.0f})
        .onClick.Add(&panel, [&panel] { panel.Page(-1); });
    Small(card, "PuzzlesNext", "▶", {200.0f, -300.0f}, {70.0f, 44.0f})
        .onClick.Add(&panel, [&panel] { panel.Page(1); });
    Small(card, "PuzzlesCloseButton", "Close", {350.0f, 290.0f}, {104.0f, 46.0f})
        .onClick.Add(&panel, &MyPuzzlesPanel::Close);
    panel.keys =
        &KeyPadBuilder::Build(card, {0.0f, -140.0f}, &panel,
                              {[&panel](const std::string& c) { panel.Type(c); },
                               [&panel] { panel.Erase(); }, [&panel] { panel.ConfirmName(); }});
    panel.content = &content;
    return panel;
}

}  // namespace

// The editor is made first, so that its first frame (which lays out the board's tiles) comes
// before its list's, which switches the list off.
void EditorSceneBuilder::Build(engine::Scene& scene) {
    engine::World& world = engine::World::Current();
    engine::GameObject& screen = world.CreateObjectIn("EditorUI", scene);
    screen.AddComponent<engine::Canvas>().sortingOrder = 10;
    ScreenParts::Stretch(screen);
    screen.AddComponent<engine::Image>().color = {0.82f, 0.9f, 0.93f, 1.0f};
    auto& editor = screen.AddComponent<PuzzleEditor>();
    Words(screen, "EditorTitle", {kColumn, 310.0f}, {420.0f, 52.0f}, 38.0f, "Make a puzzle").bold =
        true;
    engine::GameObject& board = ScreenParts::Child("EditorBoard", screen);
    ScreenParts::Place(board, {-220.0f, 0.0f},
                       glm::vec2(PuzzleEditor::kBoardArea, PuzzleEditor::kBoardArea));
    editor.boardHolder = &board;
    AddSizeRow(screen, editor);
    AddTools(screen, editor);
    AddModes(screen, editor);
    editor.status = &Words(screen, "EditorStatus", {kColumn, -80.0f}, {470.0f, 56.0f}, 20.0f);
    AddActions(screen, editor);
    editor.codeLine = &Words(screen, "EditorCode", {-220.0f, -318.0f}, {760.0f, 34.0f}, 22.0f);
    editor.puzzles = &AddPuzzlesPanel(screen, editor);
}

}  // namespace aqueduct
