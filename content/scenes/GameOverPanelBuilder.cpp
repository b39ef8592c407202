// GameOverPanelBuilder: the level-end dialog of the level scene, on its own screen layer.

#include "content/scenes/GameOverPanelBuilder.h"

#include <memory>
#include <string>

#include "content/scenes/PuzzleCodeStripBuilder.h"
#include "content/scenes/ScreenButtonPress.h"
#include "content/scenes/ScreenParts.h"
#include "content/templates/menu/MenuSprites.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/World.h"
#include "engine/math/Curve.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "game/hud/LevelScreenLayout.h"
#include "game/localization/LocalizedScreenText.h"
#include "game/rules/CommercialBreak.h"
#include "game/rules/GameOverDialog.h"
#include "game/rules/Star.h"

namespace aqueduct {
namespace {

using Property = engine::AnimationClip::Property;
using P = ScreenParts;

constexpr float kShowSeconds = 0.4f;
// Longer than a star's fade, so the stars have faded out before the content is switched off.
constexpr float kHideSeconds = 0.5f;

engine::ScreenText& Text(engine::GameObject& object, float fontSize, bool bold) {
    auto& text = object.AddComponent<engine::ScreenText>();
    text.color = P::kInk;
    text.fontSize = fontSize;
    text.bold = bold;
    return text;
}

engine::ScreenButton& Button(engine::GameObject& parent, const std::string& name, glm::vec2 offset,
                             glm::vec2 size, const std::string& captionKey) {
    engine::GameObject& object = P::Child(name, parent);
    P::Place(object, offset, size);
    auto& image = object.AddComponent<engine::Image>();
    image.color = {0.36f, 0.62f, 0.86f, 1.0f};
    image.cornerRadius = 20.0f;
    auto& button = object.AddComponent<engine::ScreenButton>();
    button.interactable = false;  // until the show animation has ended
    ScreenButtonPress::Add(object, {0.24f, 0.45f, 0.68f, 1.0f}, image.cornerRadius);
    engine::GameObject& label = P::Child("Label", object);
    P::Stretch(label);
    Text(label, 32.0f, true).color = glm::vec4(1.0f);
    label.AddComponent<LocalizedScreenText>().localizedKey = captionKey;
    return button;
}

engine::GameObject& AddStars(engine::GameObject& content) {
    engine::GameObject& stars = P::Child("StarsBg", content);
    P::Place(stars, {0.0f, 28.0f}, {360.0f, 110.0f});
    const AudioClipEnum sounds[] = {AudioClipEnum::FirstStar, AudioClipEnum::SecondStar,
                                    AudioClipEnum::ThirdStar};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& object = P::Child("Star" + std::to_string(i + 1), stars);
        P::Place(object, {(i - 1) * 120.0f, i == 1 ? 12.0f : 0.0f}, {100.0f, 100.0f});
        auto& image = object.AddComponent<engine::Image>();
        image.sprite = menu::MenuSprites::DialogStar();
        image.color = {1.0f, 1.0f, 1.0f, 1.0f};
        image.SetEnabled(false);
        object.AddComponent<Star>().StarNumber = sounds[i];
    }
    return stars;
}

std::shared_ptr<engine::AnimationClip> Clip(const std::string& name, float length) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    return clip;
}

// The panel is hidden by switching its content off, so the dialog component itself keeps
// running; the group's alpha and the scale carry the fade.
std::shared_ptr<engine::AnimatorController> PanelAnimation() {
    // Tracks find their target by path: "Content" is the child of that name made in Build, and the
    // empty path is the panel that carries the animator. Renaming the child means renaming it in
    // all three clips.
    auto hidden = Clip("hidden", 0.0f);
    hidden->tracks = {{"Content", Property::Active, engine::Curve::Constant(0.0f)},
                      {"", Property::Alpha, engine::Curve::Constant(0.0f)}};
    auto show = Clip("show", kShowSeconds);
    // Content is on from the first moment, because a fade on a switched-off child would not be
    // seen. Meanwhile the panel grows from 0.85 of its size to full size.
    show->tracks = {
        {"Content", Property::Active, engine::Curve::Constant(1.0f)},
        {"", Property::Alpha, engine::Curve::Linear(0.0f, 0.0f, kShowSeconds, 1.0f)},
        {"", Property::ScaleAll, engine::Curve::EaseInOut(0.0f, 0.85f, kShowSeconds, 1.0f)}};
    // The event is looked up by this string, so it must match the handler's name exactly.
    show->events = {{kShowSeconds, "ShowAnimEnd"}};
    auto hide = Clip("hide", kHideSeconds);
    // Each key is time, value and two tangents. Content holds at 1 until 0.49 s and reaches 0 at
    // 0.5 s, while alpha falls evenly: at 0.25 s the panel is half faded with its content still
    // on. Dropping Active any earlier would cut the fade short.
    hide->tracks = {{"Content", Property::Active,
                     engine::Curve({{0.0f, 1.0f, 0.0f, 0.0f},
                                    {kHideSeconds - 0.01f, 1.0f, 0.0f, 0.0f},
                                    {kHideSeconds, 0.0f, 0.0f, 0.0f}})},
                    {"", Property::Alpha, engine::Curve::Linear(0.0f, 1.0f, kHideSeconds, 0.0f)}};
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states = {{"hidden", hidden}, {"show", show}, {"hide", hide}};
    // Each transition uses one word for both its trigger and its target state, so setting "show"
    // leads to the state "show". No source state is given.
    engine::AnimatorController::Transition toShow;
    toShow.to = toShow.trigger = "show";
    engine::AnimatorController::Transition toHide;
    toHide.to = toHide.trigger = "hide";
    controller->transitions = {toShow, toHide};
    return controller;
}

CommercialBreak& AddCommercialBreak(engine::GameObject& panel) {
    engine::GameObject& notice = P::Child("CommercialBreak", panel);
    P::Place(notice, {0.0f, 0.0f}, {520.0f, 120.0f});
    auto clip = Clip("commercial", 1.2f);
    clip->loop = true;
    clip->tracks = {
        {"Dots", Property::ScaleAll,
         engine::Curve(
             {{0.0f, 1.0f, 0.0f, 0.0f}, {0.6f, 1.2f, 0.0f, 0.0f}, {1.2f, 1.0f, 0.0f, 0.0f}})}};
    notice.AddComponent<engine::Animation>().clip = clip;
    auto& cover = notice.AddComponent<CommercialBreak>();
    engine::GameObject& line = P::Child("Text", notice);
    P::Place(line, {0.0f, 20.0f}, {520.0f, 50.0f});
    Text(line, 34.0f, false);
    line.AddComponent<LocalizedScreenText>().localizedKey = "Commercial break";
    cover.text = line.GetComponent<engine::ScreenText>();
    engine::GameObject& dots = P::Child("Dots", notice);
    P::Place(dots, {0.0f, -34.0f}, {60.0f, 14.0f});
    auto& image = dots.AddComponent<engine::Image>();
    image.color = P::kInk;
    image.cornerRadius = 7.0f;
    cover.images.emplace_back(&image);
    return cover;
}

}  // namespace

GameOverDialog& GameOverPanelBuilder::Build(engine::Scene& scene) {
    engine::World& world = engine::World::Current();
    engine::GameObject& layer = world.CreateObjectIn("GameOverCanvas", scene);
    layer.AddComponent<engine::Canvas>().sortingOrder = 20;
    P::Stretch(layer);

    engine::GameObject& panel = P::Child("GameOverDialog", layer);
    // Whole on the screen and below the level's buttons and counters (under the top row where the
    // screen is too narrow for them beside the buttons), so that it never covers them.
    engine::ScreenRect& placed = P::Place(panel, {0.0f, 0.0f}, {640.0f, 480.0f});
    placed.keepInside = true;
    constexpr float kBelowControls =
        LevelScreenLayout::kButtonInset + 0.5f * LevelScreenLayout::kButtonSize +
        LevelScreenLayout::kGap + LevelScreenLayout::kCountersSize.y + LevelScreenLayout::kGap;
    placed.insets = {P::kScreenMargin, P::kScreenMargin, P::kScreenMargin, kBelowControls};
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    group.alpha = 0.0f;
    panel.AddComponent<engine::Animator>().controller = PanelAnimation();
    auto& dialog = panel.AddComponent<GameOverDialog>();

    engine::GameObject& content = P::Child("Content", panel);
    P::Stretch(content);
    auto& background = content.AddComponent<engine::Image>();
    background.color = {0.97f, 0.96f, 0.92f, 0.97f};
    background.cornerRadius = 36.0f;
    engine::GameObject& title = P::Child("Title", content);
    P::Place(title, {0.0f, 185.0f}, {600.0f, 64.0f});
    dialog.title = &Text(title, 52.0f, true);
    engine::GameObject& line = P::Child("ChapterAndLevel", content);
    P::Place(line, {0.0f, 128.0f}, {600.0f, 44.0f});
    dialog.chapterAndLevel = &Text(line, 34.0f, false);
    // The loss variant stands higher, so that these take the place of the stars and the next
    // level's button.
    engine::GameObject& reason = P::Child("Reason", content);
    P::Place(reason, {0.0f, 58.0f}, {600.0f, 48.0f});
    dialog.reason = &Text(reason, 40.0f, true);
    dialog.reason->color = {0.78f, 0.32f, 0.22f, 1.0f};
    engine::GameObject& advice = P::Child("Advice", content);
    P::Place(advice, {0.0f, -14.0f}, {600.0f, 80.0f});
    dialog.advice = &Text(advice, 26.0f, false);
    dialog.starsBg = &AddStars(content);
    // After a win the next level is the big choice; restart and the menu stand below it.
    engine::ScreenButton& next =
        Button(content, "NextButton", {0.0f, -88.0f}, {300.0f, 76.0f}, "Next level");
    next.onClick.Add(&dialog, &GameOverDialog::OnClickNext);
    dialog.nextButton = &next.gameObject();
    Button(content, "RestartButton", {-130.0f, -180.0f}, {220.0f, 70.0f}, "Restart")
        .onClick.Add(&dialog, &GameOverDialog::OnClickRestart);
    Button(content, "ContinueButton", {130.0f, -180.0f}, {220.0f, 70.0f}, "Menu")
        .onClick.Add(&dialog, &GameOverDialog::OnClickContinue);
    // A quick play win has no next level: a new puzzle takes its place.
    engine::ScreenButton& newPuzzle =
        Button(content, "NewPuzzleButton", {0.0f, -88.0f}, {300.0f, 76.0f}, "New puzzle");
    newPuzzle.onClick.Add(&dialog, &GameOverDialog::OnClickNewPuzzle);
    newPuzzle.gameObject().SetActive(false);
    dialog.newPuzzleButton = &newPuzzle.gameObject();
    PuzzleCodeStripBuilder::Build(content);
    content.SetActive(false);
    dialog.commercialBreak = &AddCommercialBreak(panel);
    return dialog;
}

}  // namespace aqueduct
