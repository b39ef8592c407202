// LevelControlsBuilder: the level screen's tools, keyboard cursor, hint panel and lines.

#include "content/scenes/LevelControlsBuilder.h"

#include "content/scenes/ScreenButtonPress.h"
#include "content/scenes/ScreenParts.h"
#include "content/templates/menu/MenuSprites.h"
#include "engine/app/Application.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "game/flow/GameManager.h"
#include "game/hud/BoardCursor.h"
#include "game/hud/LevelControls.h"
#include "game/hud/LevelScreenLayout.h"
#include "game/hud/SpillNotice.h"
#include "game/localization/LocalizedScreenText.h"
#include "game/rules/GameModeManager.h"
#include "game/tutorial/LevelHint.h"
#include "game/tutorial/TutorialManager.h"

namespace aqueduct {
namespace {

using menu::MenuSprites;
using P = ScreenParts;

// A tool button in its slot of the level screen's layout (a row in the top right corner).
engine::ScreenButton& ToolButton(engine::GameObject& screen, const char* name,
                                 LevelScreenLayout::Area slot, MenuSprites::Icon icon) {
    engine::GameObject& object = P::Child(name, screen);
    const engine::Application& app = engine::World::Current().app();
    // The slot is worked out once, from the screen size at the time of building; nothing here
    // recomputes it if the size changes later.
    const LevelScreenLayout::Placement place =
        LevelScreenLayout::PlacementOf(slot, app.screenWidth, app.screenHeight);
    auto& rect = object.AddComponent<engine::ScreenRect>();
    // Both anchors share one point, so the button keeps the slot's fixed size instead of
    // stretching with the screen.
    rect.anchorMin = rect.anchorMax = place.anchor;
    rect.offset = place.offset;
    rect.size = place.size;
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = MenuSprites::IconPicture(icon, false);
    image.color = {1.0f, 1.0f, 1.0f, 0.95f};
    // The white tint and zero radius leave the look to the pictures: the icon's second variant is
    // supplied here, next to the plain one set on the image above.
    ScreenButtonPress::Add(object, glm::vec4(1.0f), 0.0f, MenuSprites::IconPicture(icon, true));
    object.AddComponent<engine::CanvasGroup>();  // greys the button out
    return object.AddComponent<engine::ScreenButton>();
}

engine::GameObject& AddHintCaption(engine::GameObject& button);

void AddTools(engine::GameObject& screen, LevelControls& controls) {
    engine::ScreenButton& restart = ToolButton(
        screen, "RestartLevelButton", LevelScreenLayout::Area::Restart, MenuSprites::Icon::Restart);
    restart.onClick.Add(&controls, &LevelControls::Restart);
    engine::ScreenButton& undo =
        ToolButton(screen, "UndoButton", LevelScreenLayout::Area::Undo, MenuSprites::Icon::Undo);
    undo.onClick.Add(&controls, &LevelControls::Undo);
    engine::ScreenButton& hint =
        ToolButton(screen, "HintButton", LevelScreenLayout::Area::Hint, MenuSprites::Icon::Hint);
    hint.onClick.Add(&controls, &LevelControls::Hint);
    controls.restartButton = &restart;
    controls.undoButton = &undo;
    controls.hintButton = &hint;
    controls.hintCaption = &AddHintCaption(screen);
}

// A small card just under the hint button, in its area of the layout: what a hint costs.
engine::GameObject& AddHintCaption(engine::GameObject& screen) {
    engine::GameObject& caption = P::Child("HintCaption", screen);
    const engine::Application& app = engine::World::Current().app();
    const LevelScreenLayout::Placement place = LevelScreenLayout::PlacementOf(
        LevelScreenLayout::Area::HintCaption, app.screenWidth, app.screenHeight);
    auto& rect = caption.AddComponent<engine::ScreenRect>();
    rect.anchorMin = rect.anchorMax = place.anchor;
    rect.offset = place.offset;
    rect.size = place.size;
    auto& background = caption.AddComponent<engine::Image>();
    background.color = {0.97f, 0.96f, 0.92f, 0.92f};
    background.cornerRadius = 17.0f;
    background.touchTarget = false;
    engine::GameObject& line = P::Child("Line", caption);
    P::Stretch(line);
    P::Line(line, LevelControls::kHintCaptionKey, 19.0f).bold = true;
    caption.SetActive(false);
    return caption;
}

// A card in the middle of the screen: the reason, a restart and a close.
void AddHintPanel(engine::GameObject& screen, LevelHint& hint) {
    engine::GameObject& card = P::Card("HintPanel", screen, {0.0f, -190.0f}, {620.0f, 200.0f});
    engine::GameObject& line = P::Child("Reason", card);
    P::Place(line, {0.0f, 45.0f}, {580.0f, 50.0f});
    P::Line(line, LevelHint::kNoWayKey, 30.0f);
    // Must follow P::Line, which gives the object its localized text; before that call there would
    // be no component to fetch. The hint keeps it so that the reason shown can be changed from its
    // initial key.
    hint.noWayLine = line.GetComponent<LocalizedScreenText>();
    // Both buttons report to the hint, not to the level controls, so the panel's restart goes
    // through LevelHint::OnClickRestart.
    P::Button(card, "HintRestartButton", {-130.0f, -45.0f}, {220.0f, 70.0f}, "Restart")
        .onClick.Add(&hint, &LevelHint::OnClickRestart);
    P::Button(card, "HintCloseButton", {130.0f, -45.0f}, {220.0f, 70.0f}, "Close", P::kGrey)
        .onClick.Add(&hint, &LevelHint::HidePanel);
    hint.noWayPanel = &card;
}

// Two lines on a soft card, which the lesson places beside the piece to turn.
engine::ScreenRect& AddLessonLines(engine::GameObject& screen) {
    engine::GameObject& card = P::Child("LessonLines", screen);
    engine::ScreenRect& rect = P::Place(card, {0.0f, 0.0f}, {420.0f, 110.0f});
    auto& background = card.AddComponent<engine::Image>();
    background.color = {0.97f, 0.96f, 0.92f, 0.9f};
    background.cornerRadius = 22.0f;
    // The card lies close to the piece the player is asked to turn, so it must let taps through to
    // the board.
    background.touchTarget = false;
    const char* keys[] = {TutorialManager::kTapLineKey, TutorialManager::kWaterLineKey};
    for (int i = 0; i < 2; ++i) {
        // Index 0 is the tap line, bold and 24 units above the centre; index 1 is the water line,
        // plain and 24 below. The keys array must keep that order, or the texts and the object
        // names would no longer agree.
        engine::GameObject& line = P::Child(i == 0 ? "TapLine" : "WaterLine", card);
        P::Place(line, {0.0f, i == 0 ? 24.0f : -24.0f}, {400.0f, 44.0f});
        P::Line(line, keys[i], 30.0f).bold = i == 0;
    }
    card.SetActive(false);
    // The rectangle is returned, not the card, because the lesson moves the card by it; the zero
    // offset given above is only a starting value.
    return rect;
}

void AddSpillNotice(engine::GameObject& screen, SpillNotice& notice) {
    engine::GameObject& card = P::Child("SpillNotice", screen);
    auto& rect = P::Place(card, {0.0f, 80.0f}, {560.0f, 64.0f});
    // Set after Place so that these anchors are the ones that remain. Anchored to the middle of
    // the bottom edge, the offset of 80 measures up from that edge rather than from the screen's
    // centre.
    rect.anchorMin = rect.anchorMax = {0.5f, 0.0f};
    auto& background = card.AddComponent<engine::Image>();
    background.color = {0.1f, 0.2f, 0.35f, 0.78f};
    background.cornerRadius = 24.0f;
    // The notice appears during play, so it must not swallow taps meant for what lies beneath it.
    background.touchTarget = false;
    engine::GameObject& line = P::Child("Line", card);
    P::Stretch(line);
    P::Line(line, SpillNotice::kLineKey, 30.0f, glm::vec4(1.0f));
    // The field receives the whole card, so switching it on or off takes the background along with
    // the text.
    notice.line = &card;
}

// A bright frame over the cell under the cursor, lying flat above the pieces' rims.
void AddCursor(engine::Scene& scene, BoardCursor& cursor) {
    // Two objects share the work: the outer marker carries the position and the inner frame the
    // rotation, so the cursor can move the marker without disturbing the tilt.
    engine::GameObject& marker = engine::World::Current().CreateObjectIn("BoardCursorFrame", scene);
    engine::GameObject& flat = P::Child("Frame", marker);
    // A sprite stands in the x-y plane; a quarter turn about x lays it in the board's x-z plane.
    flat.transform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    auto& sprite = flat.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = MenuSprites::CursorFrame();
    sprite.castShadows = false;
    sprite.sortingOrder = 2;
    // Starts hidden; the cursor component holds the marker and can switch it on when it is needed.
    marker.SetActive(false);
    cursor.marker = &marker;
}

}  // namespace

void LevelControlsBuilder::Build(engine::Scene& scene, engine::GameObject& screen,
                                 GameManager& game, GameModeManager& referee,
                                 TutorialManager& tutorial) {
    engine::World& world = engine::World::Current();
    engine::GameObject& holder = world.CreateObjectIn("LevelControls", scene);
    auto& hint = holder.AddComponent<LevelHint>();
    hint.gameManager = &game;
    hint.referee = &referee;
    auto& controls = holder.AddComponent<LevelControls>();
    controls.gameManager = &game;
    controls.referee = &referee;
    controls.hint = &hint;
    AddTools(screen, controls);
    hint.bulb = controls.hintButton->gameObject().GetComponent<engine::Image>();
    AddHintPanel(screen, hint);
    tutorial.lessonLines = &AddLessonLines(screen);
    auto& notice = holder.AddComponent<SpillNotice>();
    notice.gameManager = &game;
    notice.referee = &referee;
    AddSpillNotice(screen, notice);
    auto& cursor = holder.AddComponent<BoardCursor>();
    cursor.gameManager = &game;
    AddCursor(scene, cursor);
}

}  // namespace aqueduct
