// PuzzleEditor: the puzzle editor's screen: the board, the tools, the verdict and the actions.

#include "game/editor/PuzzleEditor.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"
#include "game/board/BoardLayout.h"
#include "game/board/Tags.h"
#include "game/codes/PuzzleCode.h"
#include "game/editor/EditorTile.h"
#include "game/editor/MyPuzzles.h"
#include "game/editor/MyPuzzlesPanel.h"
#include "game/editor/PuzzleSharing.h"
#include "game/flow/LevelLoader.h"
#include "game/localization/LanguageManager.h"
#include "game/puzzles/PuzzleRandom.h"

namespace aqueduct {
namespace {

// Joins the board being edited to the screen: taps, keys and buttons change board_, and Edited
// then announces the change and redraws. Refresh rebuilds the tiles if the size differs, has each
// tile show its cell, colours the chosen tool and mode, and puts the verdict in the status line.
// The board's tie to My puzzles is slot_, which Save and Edit set. LevelLoader carries the board
// and slot across a test play, and Back clears them. Code that changes the board must end in
// Edited, or listeners and tiles fall behind.
const glm::vec4 kChosen{0.36f, 0.62f, 0.86f, 1.0f};
const glm::vec4 kOther{0.62f, 0.7f, 0.78f, 1.0f};

std::string Text(const std::string& key) {
    return LanguageManager::Instance().GetTextValue(key);
}

std::string With(const std::string& key, int n) {
    std::string text = Text(key);
    // Only the first {n} is replaced, the 3 being its length; a text without it comes back
    // unchanged.
    if (const auto at = text.find("{n}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(n));
    return text;
}

// Makes a child object with a rectangle and an image. The rectangle is added first and sized here,
// so callers set just what is special to their part.
engine::Image& Part(engine::GameObject& parent, const std::string& name, glm::vec2 offset,
                    glm::vec2 size) {
    engine::GameObject& object = engine::World::Current().CreateObject(name, &parent.transform());
    auto& rect = object.AddComponent<engine::ScreenRect>();
    rect.offset = offset;
    rect.size = size;
    return object.AddComponent<engine::Image>();
}

}  // namespace

// The board the editor left for a test comes back; otherwise a new one.
void PuzzleEditor::OnFirstFrame() {
    LevelLoader* loader = LevelLoader::Instance.get();
    if (loader && loader->editorBoard) {
        board_.Take(*loader->editorBoard);
        slot_ = loader->editorSlot;
    }
    BuildTiles();
    Edited();
}

void PuzzleEditor::BuildTiles() {
    engine::GameObject* holder = boardHolder.get();
    if (!holder)
        return;
    // The old tiles go at the end of the frame (a tap may still be on its way through one) and
    // take no taps meanwhile.
    for (auto& tile : tiles_)
        if (EditorTile* old = tile.get()) {
            old->gameObject().SetActive(false);
            engine::World::Current().Destroy(&old->gameObject());
        }
    tiles_.clear();
    const int cols = board_.cols(), rows = board_.rows();
    // The ring adds a cell on both sides, hence the + 2. A 6 by 4 board divides the area by 8 and
    // by 6, and the smaller result, from the 8, is used so that both directions fit; kLargestCell
    // keeps small boards from growing too big.
    const float cell = std::min({kBoardArea / static_cast<float>(cols + 2),
                                 kBoardArea / static_cast<float>(rows + 2), kLargestCell});
    // Runs from -1 to cols and rows inclusive, so that the ring's cells get tiles as well; a
    // position that is neither on the board nor on the ring is left as a gap.
    for (int z = -1; z <= rows; ++z)
        for (int x = -1; x <= cols; ++x) {
            const glm::ivec2 at{x, z};
            if (!board_.Inside(at) && !board_.OnRing(at))
                continue;
            // Centres the board, without its ring, on the holder: with 5 columns, x = 0 lies at -2
            // cells, x = 2 at 0 and x = 4 at +2.
            const glm::vec2 offset{
                (static_cast<float>(x) - 0.5f * static_cast<float>(cols - 1)) * cell,
                (static_cast<float>(z) - 0.5f * static_cast<float>(rows - 1)) * cell};
            const std::string name = "EditorTile_" + std::to_string(x) + "_" + std::to_string(z);
            engine::Image& square = Part(*holder, name, offset, glm::vec2(cell * 0.94f));
            square.cornerRadius = cell * 0.12f;
            engine::GameObject& object = square.gameObject();
            auto& tile = object.AddComponent<EditorTile>();
            tile.editor = this;
            tile.cell = at;
            tile.square = &square;
            tile.hub = &Part(object, "Hub", {0.0f, 0.0f}, glm::vec2(cell * 0.34f));
            // An arm is 0.47 of a cell long and centred at half its length, so it runs from the
            // tile's middle to the edge of the 0.94 square.
            const float arm = cell * 0.47f;
            // This order fixes what arm d means: 0 is +y, 1 is +x, 2 is -y and 3 is -x.
            // EditorTile::Show lights arms by the same index, so the two must agree.
            const glm::vec2 along[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
            for (int d = 0; d < 4; ++d) {
                const glm::vec2 dir = along[d];
                const glm::vec2 size =
                    dir.x != 0.0f ? glm::vec2(arm, cell * 0.22f) : glm::vec2(cell * 0.22f, arm);
                tile.arms[static_cast<std::size_t>(d)] =
                    &Part(object, "Arm" + std::to_string(d), dir * (arm * 0.5f), size);
            }
            engine::GameObject& letter =
                engine::World::Current().CreateObject("Mark", &object.transform());
            letter.AddComponent<engine::ScreenRect>().size = glm::vec2(cell);
            auto& mark = letter.AddComponent<engine::ScreenText>();
            mark.fontSize = cell * 0.4f;
            mark.bold = true;
            mark.color = glm::vec4(1.0f);
            tile.mark = &mark;
            object.AddComponent<engine::ScreenButton>().onClick.Add(&tile, &EditorTile::OnClick);
            tiles_.emplace_back(&tile);
        }
    // Refresh compares this with the board's size to decide on a rebuild.
    builtSize_ = {cols, rows};
}

// A winnable board gives its fewest turns, plus the allowance when the mode limits turns or water.
// Otherwise the reason is picked by searching the verdict's problem text, so these phrases must
// match the wording the check produces; an unmatched problem falls through to the general message.
std::string PuzzleEditor::VerdictText() const {
    const PuzzleCheck::Verdict& verdict = board_.verdict();
    if (verdict.winnable) {
        std::string text = With("Can be won in {n} turns", verdict.fewestTurns);
        const LevelFeatures& limits = board_.level().Features;
        if (limits.GameMode == GameModesEnum::LimitedSteps)
            text += " · " + With("Allows {n} turns", limits.StepsNum);
        if (limits.GameMode == GameModesEnum::LimitedWater)
            text += " · " + With("Allows {n} water", limits.WaterNum);
        return text;
    }
    if (verdict.problem.find("before any turn") != std::string::npos)
        return Text("Won before any turn: shuffle it");
    if (verdict.problem.find("too large") != std::string::npos)
        return Text("Too large to tell whether it can be won");
    return Text("No way to win yet");
}

void PuzzleEditor::Edited() {
    const LevelFeatures& limits = board_.level().Features;
    const PuzzleCheck::Verdict& verdict = board_.verdict();
    // Listeners get -1 turns for a board that is not winnable, and a limit of 0 in a mode that
    // limits neither turns nor water.
    PuzzleEditedEvent.Invoke(BoardLayout::Hash(board_.level()),
                             verdict.winnable ? verdict.fewestTurns : -1, limits.GameMode,
                             limits.GameMode == GameModesEnum::LimitedSteps   ? limits.StepsNum
                             : limits.GameMode == GameModesEnum::LimitedWater ? limits.WaterNum
                                                                              : 0);
    Refresh();
}

void PuzzleEditor::Refresh() {
    // Comes before the loop below, since after a resize or an opened puzzle the old tiles stand
    // for the old size's cells.
    if (builtSize_ != glm::ivec2(board_.cols(), board_.rows()))
        BuildTiles();
    for (auto& ref : tiles_)
        if (EditorTile* tile = ref.get())
            tile->Show(board_.At(tile->cell), !board_.Inside(tile->cell), tile->cell == cursor_);
    for (std::size_t i = 0; i < toolImages.size(); ++i)
        if (engine::Image* image = toolImages[i].get())
            image->color = static_cast<int>(i) == static_cast<int>(tool_) ? kChosen : kOther;
    for (std::size_t i = 0; i < modeImages.size(); ++i)
        if (engine::Image* image = modeImages[i].get())
            image->color =
                static_cast<int>(i) == static_cast<int>(board_.mode()) ? kChosen : kOther;
    if (engine::ScreenText* line = sizeLine.get())
        line->text = std::to_string(board_.cols()) + " × " + std::to_string(board_.rows());
    // This overwrites the status line, so a method with its own message must call Say after any
    // refresh; the message lasts until the next one.
    Say(VerdictText());
}

void PuzzleEditor::Say(const std::string& text) {
    if (engine::ScreenText* line = status.get())
        line->text = text;
}

void PuzzleEditor::TapCell(glm::ivec2 cell) {
    // Set before the tool acts, so that the refresh in Edited already marks the tapped cell and
    // the keys go on from there.
    cursor_ = cell;
    switch (tool_) {
        case Tool::Place:
            board_.CyclePiece(cell);
            break;
        case Tool::Turn:
            board_.Turn(cell);
            break;
        case Tool::Remove:
            board_.Remove(cell);
            break;
        case Tool::Source:
            board_.PlaceSource(cell);
            break;
        case Tool::Exit:
            board_.PlaceExit(cell);
            break;
    }
    Edited();
}

void PuzzleEditor::ChooseTool(int tool) {
    tool_ = static_cast<Tool>(std::clamp(tool, 0, kTools - 1));
    // The board is unchanged, so a redraw is enough and no edit is announced.
    Refresh();
}

void PuzzleEditor::ChooseMode(int mode) {
    board_.SetMode(static_cast<GameModesEnum>(std::clamp(mode, 0, 2)));
    Edited();
}

void PuzzleEditor::Resize(int moreCols, int moreRows) {
    board_.Resize(board_.cols() + moreCols, board_.rows() + moreRows);
    // A smaller board could leave the cursor outside it. The range includes the ring: with 5
    // columns, x runs from -1 to 5.
    cursor_ = glm::clamp(cursor_, glm::ivec2(-1), glm::ivec2(board_.cols(), board_.rows()));
    Edited();
}

void PuzzleEditor::Shuffle() {
    // The counter goes up with each press, so repeated shuffles do not start from the same value.
    PuzzleRandom draw(static_cast<std::uint64_t>(shuffles_++), 0x5AFFu);
    board_.Shuffle(draw.NextSeed());
    Edited();
}

void PuzzleEditor::Clear() {
    board_.ClearAllCells();
    Edited();
}

// The test plays the board as a level; the level scene leads back here, to this board.
void PuzzleEditor::Test() {
    LevelLoader* loader = LevelLoader::Instance.get();
    // While a scene switch is under way a second press does nothing.
    if (!loader || loader->SwitchUnderWay())
        return;
    auto level = std::make_shared<LevelAsset>(board_.level());
    std::string error;
    // A board that gives no code can still be tested; it is played with an empty one.
    const std::string code = PuzzleCode::OfBoard(*level, error).value_or("");
    // Left for OnFirstFrame to take up on return. The play gets a separate copy below, so nothing
    // done to that level reaches the board kept here.
    loader->editorBoard = level;
    loader->editorSlot = slot_;
    loader->StartMadePuzzle(std::make_shared<LevelAsset>(*level), LevelLoader::PlayKind::Test,
                            code);
}

void PuzzleEditor::Save() {
    std::string error;
    const auto code = PuzzleCode::OfBoard(board_.level(), error);
    if (!code)
        return Say(error);
    MyPuzzles kept(engine::World::Current().app().persistentDataPath);
    // The number is one more than the entries kept, so with 3 kept it is "Puzzle 4". Keep uses the
    // name only when it adds an entry; saving over an existing slot leaves its name alone.
    const std::string name = With("Puzzle {n}", static_cast<int>(kept.entries().size()) + 1);
    // Remembering the slot makes the next save replace this entry, not add another.
    slot_ = kept.Keep(slot_, *code, name);
    // Keep returns a slot even when the write failed, so the problem text is what tells; the kept
    // event is not sent in that case.
    if (!kept.problem().empty())
        return Say(Text("The puzzle could not be kept") + ": " + kept.problem());
    PuzzleKeptEvent.Invoke(slot_, *code);
    Say(Text("Kept in My puzzles") + ": " + kept.entries()[static_cast<std::size_t>(slot_)].name);
}

// Only a board that can be won is handed on: its code would be refused anywhere else.
void PuzzleEditor::Share() {
    if (!board_.verdict().winnable)
        return Say(Text("Only a puzzle that can be won can be shared"));
    std::string error;
    const std::string code = PuzzleCode::OfBoard(board_.level(), error).value_or("");
    if (engine::ScreenText* line = codeLine.get())
        line->text = code;
    PuzzleSharing::Share(code + "\n" + PuzzleSharing::PuzzleLink(code));
    Say(Text("The code is copied"));
}

void PuzzleEditor::OpenPuzzles() {
    if (MyPuzzlesPanel* panel = puzzles.get())
        panel->Open();
}

void PuzzleEditor::Back() {
    LevelLoader* loader = LevelLoader::Instance.get();
    if (!loader || loader->SwitchUnderWay())
        return;
    // Clearing both makes the next visit to the editor start with a new board, since OnFirstFrame
    // finds nothing to take.
    loader->editorBoard.reset();
    loader->editorSlot = -1;
    loader->OpenScene(Tags::SCENE_MENU);
}

bool PuzzleEditor::Edit(int slot) {
    MyPuzzles kept(engine::World::Current().app().persistentDataPath);
    if (slot < 0 || slot >= static_cast<int>(kept.entries().size()))
        return false;
    std::string error;
    const auto opened =
        PuzzleCode::Read(kept.entries()[static_cast<std::size_t>(slot)].code, error);
    // slot_ changes only after the code has been read and the board has taken the level, so a
    // failed opening does not redirect the next save to another entry.
    if (!opened || !board_.Take(*opened->level))
        return false;
    slot_ = slot;
    Edited();
    return true;
}

void PuzzleEditor::OnFrame() {
    const MyPuzzlesPanel* panel = puzzles.get();
    // An open panel reads Escape, Enter, Backspace and typed letters itself, so the editor leaves
    // the keyboard to it.
    if (!panel || !panel->IsOpen())
        Keys();
}

void PuzzleEditor::Keys() {
    const engine::Input& input = engine::World::Current().input();
    const glm::ivec2 before = cursor_;
    if (input.GetKeyUp(engine::Key::Left))
        --cursor_.x;
    if (input.GetKeyUp(engine::Key::Right))
        ++cursor_.x;
    // Up raises y because BuildTiles gives higher rows larger y offsets.
    if (input.GetKeyUp(engine::Key::Up))
        ++cursor_.y;
    if (input.GetKeyUp(engine::Key::Down))
        --cursor_.y;
    cursor_ = glm::clamp(cursor_, glm::ivec2(-1), glm::ivec2(board_.cols(), board_.rows()));
    // The actions from here on return at once, so at most one is done in a frame. Those that edit
    // redraw everything, including a cursor moved just above.
    if (input.GetKeyUp(engine::Key::Space) || input.GetKeyUp(engine::Key::Enter))
        return TapCell(cursor_);
    if (input.GetKeyUp(engine::Key::Backspace)) {
        board_.Remove(cursor_);
        return Edited();
    }
    if (input.GetKeyUp(engine::Key::Escape))
        return Back();
    for (const char c : input.typedText()) {
        // A letter's position is the tool's number: x is at 2, so it calls ChooseTool(2). Capitals
        // work too, and the first matching letter ends the search.
        const std::string tools = "ptxse";
        const auto at = tools.find(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        if (at != std::string::npos)
            return ChooseTool(static_cast<int>(at));
    }
    // Reached when no action ran: a plain cursor move needs a redraw but is not an edit.
    if (cursor_ != before)
        Refresh();
}

}  // namespace aqueduct
