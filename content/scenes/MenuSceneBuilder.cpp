// MenuSceneBuilder: "Menu": the backdrop and the holder of the chapter strip.

#include "content/scenes/MenuSceneBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "content/looks/ChapterLooks.h"
#include "content/meshes/FlatMeshes.h"
#include "content/scenes/MakerEntriesBuilder.h"
#include "content/scenes/MenuFocusBuilder.h"
#include "content/scenes/MenuPanelsBuilder.h"
#include "content/scenes/PuzzleEntriesBuilder.h"
#include "content/scenes/ScreenButtonPress.h"
#include "content/templates/menu/ChapterIslandTemplate.h"
#include "content/templates/menu/MenuMaterials.h"
#include "content/templates/menu/MenuSprites.h"
#include "content/templates/menu/SpriteButtonBuilder.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLabel.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/ScreenText.h"
#include "game/board/ChaptersAsset.h"
#include "game/localization/LocalizedScreenText.h"
#include "game/localization/LocalizedTextMesh.h"
#include "game/menu/AnimUtils.h"
#include "game/menu/BackgroundGradient.h"
#include "game/menu/ChangeChapterButton.h"
#include "game/menu/ChapterIndicatorClick.h"
#include "game/menu/ChapterIndicators.h"
#include "game/menu/ChapterSelector.h"
#include "game/menu/Chapters.h"
#include "game/menu/CloudSavesButton.h"
#include "game/menu/MenuArrangement.h"
#include "game/menu/MenuButtons.h"
#include "game/menu/MenuLayout.h"
#include "game/menu/MusicButton.h"
#include "game/menu/OrientedPoses.h"
#include "game/menu/RateButton.h"
#include "game/menu/RateGameTitle.h"
#include "game/rules/Romanizer.h"
#include "game/services/Yinsi.h"

namespace aqueduct {
namespace {

using menu::MenuSprites;
using menu::SpriteButtonBuilder;

// Chapter n stands at x = n * kChapterSpacing on the strip.
constexpr float kChapterSpacing = 25.0f;

// Chapters whose first visit invites the player to rate the game.
const std::vector<std::int32_t> kRateChapters{2, 4};

// Loads through the current world's resources, as the rest of this builder does, so a world must
// be current before any picture is asked for.
std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    return engine::World::Current().resources().Load<engine::Sprite>(name);
}

std::shared_ptr<engine::Sprite> IconPicture(MenuSprites::Icon icon, bool pressed) {
    return Picture(MenuSprites::IconName(icon, pressed));
}

engine::GameObject& IconButton(const std::string& name, engine::Transform& parent,
                               const glm::vec3& position, MenuSprites::Icon icon) {
    engine::GameObject& button =
        SpriteButtonBuilder::Build(name, parent, position, IconPicture(icon, false),
                                   IconPicture(icon, true), MenuSprites::kIconSize);
    // The touch area is set apart from the drawn size: the sprite uses kIconSize, the collider
    // kIconTouch. The collider has to be there already from SpriteButtonBuilder, as the result is
    // used without a check.
    button.GetComponent<engine::Collider>()->size = {MenuLayout::kIconTouch, MenuLayout::kIconTouch,
                                                     0.3f};
    return button;
}

// Palette i belongs to chapter i, the same numbering as the islands and the numerals. With no
// chapters the list is empty.
std::vector<GradientPalette> Skies(std::size_t chapters) {
    std::vector<GradientPalette> skies;
    for (std::size_t i = 0; i < chapters; ++i)
        skies.push_back(ChapterLooks::For(static_cast<int>(i)).sky);
    return skies;
}

// A large sheet far behind everything the menu camera sees; its shader colours it by screen
// height, so only its covering the view matters. Its colours come later (AddBackdropColours).
engine::GameObject& AddBackdrop(engine::Scene& scene) {
    engine::World& world = engine::World::Current();
    engine::GameObject& backdrop = world.CreateObjectIn("MenuBackground", scene);
    backdrop.transform().localPosition = {0.0f, -40.0f, 30.0f};
    backdrop.transform().SetLocalEulerAngles({50.0f, 0.0f, 0.0f});
    // The unit quad becomes a sheet of 600 by 600 units.
    backdrop.transform().localScale = {600.0f, 600.0f, 1.0f};
    backdrop.AddComponent<engine::MeshFilter>().mesh = content::meshes::FlatMeshes::UnitQuad();
    auto& renderer = backdrop.AddComponent<engine::MeshRenderer>();
    renderer.sharedMaterial = world.resources().Load<engine::Material>("MenuBackdrop");
    // The sheet is only a background, so it must not throw a shadow over the scene.
    renderer.castShadows = false;
    return backdrop;
}

// The chapter palettes of the backdrop, following the selector whose chapter it shows.
void AddBackdropColours(engine::GameObject& backdrop, ChapterSelector& selector,
                        std::size_t chapters) {
    auto& gradient = backdrop.AddComponent<BackgroundGradient>();
    gradient.animate = true;
    gradient.colors = Skies(chapters);
    gradient.chapterSelector = &selector;
}

void AddIslands(engine::Transform& strip, const ChaptersAsset* chapters,
                MenuArrangement& arrangement) {
    // Without the chapters asset there are no islands, and the arrangement's list stays as it was.
    if (!chapters)
        return;
    for (std::size_t i = 0; i < chapters->Chapters.size(); ++i) {
        const ChapterStruct& chapter = chapters->Chapters[i];
        // The index gives both the chapter number and the place on the strip: with a spacing of
        // 25, chapter 2 stands at x = 50.
        engine::GameObject& island =
            menu::ChapterIslandTemplate::Build(strip, static_cast<std::int32_t>(i), chapter.name,
                                               chapter.levelsCount, kChapterSpacing);
        // Appended in chapter order, so position i in the arrangement's list is chapter i.
        arrangement.islands.emplace_back(island.GetComponent<OrientedPoses>());
    }
}

// Makes one of the two labels of a numeral. It starts fully transparent, so neither the plain nor
// the bold one shows until its colour is changed.
engine::TextLabel& IndicatorLabel(engine::GameObject& indicator, const char* name,
                                  const std::string& text, bool bold) {
    engine::GameObject& object =
        engine::World::Current().CreateObject(name, &indicator.transform());
    auto& label = object.AddComponent<engine::TextLabel>();
    label.text = text;
    label.characterSize = 0.65f;
    label.bold = bold;
    label.color = ChapterIndicators::kTransparent;
    return label;
}

// The numerals stand still: the arrangement lays them all out on the screen.
void AddIndicators(engine::Transform& selector, std::size_t chapters,
                   MenuArrangement& arrangement) {
    engine::World& world = engine::World::Current();
    engine::GameObject& row = world.CreateObject("ChapterIndicators", &selector);
    row.transform().localPosition = {0.0f, 0.5f, -5.9f};
    std::vector<engine::Ref<engine::Transform>> indicators;
    for (std::size_t i = 0; i < chapters; ++i) {
        engine::GameObject& indicator =
            world.CreateObject("ChapterIndicator_" + std::to_string(i), &row.transform());
        // A starting place only, with numeral 0 at the row's origin and each next one a spacing
        // further to the right.
        indicator.transform().localPosition = {
            MenuLayout::kIndicatorSpacing * static_cast<float>(i), 0.0f, 0.0f};
        SpriteButtonBuilder::FaceCamera(indicator);
        // Chapters are numbered as the level titles number them.
        const std::string number = Romanizer::Romanize(static_cast<std::int32_t>(i));
        // Both labels carry the same numeral at the same place, one plain and one bold, so that
        // the current chapter can be shown by colour alone, without moving or rebuilding anything.
        IndicatorLabel(indicator, "Normal", number, false);
        IndicatorLabel(indicator, "Selected", number, true);
        // One collider on the parent serves both labels, so a tap counts whichever of them is
        // visible.
        indicator.AddComponent<engine::Collider>().size = {MenuLayout::kNumeralTouch, 0.3f};
        indicator.AddComponent<ChapterIndicatorClick>().chapterNumber =
            static_cast<std::int32_t>(i);
        indicators.emplace_back(&indicator.transform());
    }
    // The arrangement takes a copy and ChapterIndicators then takes the list itself. The order
    // matters: after the move below, the local list can no longer be relied on.
    arrangement.indicators = indicators;
    auto& component = row.AddComponent<ChapterIndicators>();
    component.indicators = std::move(indicators);
    // The arrangement places the numerals, so the row must not slide them as well.
    component.slides = false;
}

void AddChangeChapterButtons(engine::Transform& selector, ChapterSelector& owner,
                             MenuArrangement& arrangement) {
    // Holds what differs between the two arrows; the loop below does the rest the same way for
    // both.
    struct Side {
        const char* name;
        float x;
        MenuSprites::Icon icon;
        ChangeChapterButtonType type;
    };
    const Side sides[] = {
        {"PrevChapterButton", -8.3f, MenuSprites::Icon::Prev, ChangeChapterButtonType::Prev},
        {"NextChapterButton", 8.3f, MenuSprites::Icon::Next, ChangeChapterButtonType::Next},
    };
    // The last statement of the loop uses the conditional as the target of the assignment, so each
    // arrow is stored in its own slot of the arrangement.
    for (const Side& side : sides) {
        engine::GameObject& object =
            IconButton(side.name, selector, {side.x, 0.6f, -0.4f}, side.icon);
        auto& button = object.AddComponent<ChangeChapterButton>();
        button.buttonType = side.type;
        // The arrows act on this selector, which is why it has to exist before they are made.
        button.chapterSelector = &owner;
        (side.type == ChangeChapterButtonType::Prev ? arrangement.prevArrow
                                                    : arrangement.nextArrow) = &object.transform();
    }
}

// A small caption under a corner button, saying what it does.
void AddButtonLabel(engine::GameObject& button, const char* key) {
    engine::GameObject& object =
        engine::World::Current().CreateObject("Label", &button.transform());
    // Below the button's centre, and slightly off its plane so that the two do not lie in the same
    // place.
    object.transform().localPosition = {0.0f, -0.64f, -0.02f};
    auto& label = object.AddComponent<engine::TextLabel>();
    label.characterSize = 0.24f;
    label.bold = true;
    label.color = {1.0f, 0.97f, 0.88f, 1.0f};
    // The words come from the key; the label's own text is left unset.
    object.AddComponent<LocalizedTextMesh>().localizedKey = key;
}

// Right to left from the top right corner, where the arrangement puts the first of them.
engine::GameObject& AddCornerButtons(engine::Scene& scene, MenuArrangement& arrangement) {
    engine::World& world = engine::World::Current();
    engine::GameObject& holder = world.CreateObjectIn("MenuButtons", scene);
    // The x of the first button; each further one stands a step to the left, at 8.5 - step and 8.5
    // - 2 * step.
    const float y = 0.6f, z = 5.6f, x = 8.5f, step = MenuLayout::kCornerSpacing;
    engine::GameObject& music =
        IconButton("MusicButton", holder.transform(), {x, y, z}, MenuSprites::Icon::MusicOn);
    // The arrangement gets both the holder and the first button, so it can move the whole group by
    // where that button should stand.
    arrangement.cornerButtons = &holder.transform();
    arrangement.firstCornerButton = &music.transform();
    auto& musicButton = music.AddComponent<MusicButton>();
    // Handed over by position: on, on pressed, off, off pressed. Changing the order would show the
    // wrong picture for a state.
    musicButton.sprites = {IconPicture(MenuSprites::Icon::MusicOn, false),
                           IconPicture(MenuSprites::Icon::MusicOn, true),
                           IconPicture(MenuSprites::Icon::MusicOff, false),
                           IconPicture(MenuSprites::Icon::MusicOff, true)};
    engine::GameObject& rate =
        IconButton("RateButton", holder.transform(), {x - step, y, z}, MenuSprites::Icon::Rate);
    rate.AddComponent<RateButton>();
    AddButtonLabel(rate, "Rate Aqueduct");
    IconButton("CloudSavesButton", holder.transform(), {x - 2.0f * step, y, z},
               MenuSprites::Icon::Cloud)
        .AddComponent<CloudSavesButton>();
    // The holder keeps the music button's object, and is returned so that the rate title can be
    // hung under it.
    holder.AddComponent<MenuButtons>().sound = &music;
    return holder;
}

// Swells the title from 1 to 1.08 at 0.8 seconds and back to 1 at 1.6. The last key falls on the
// clip's length and has the value of the first, so the loop joins without a jump.
std::shared_ptr<engine::AnimationClip> TitlePulse() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "RateTitlePulse";
    clip->length = 1.6f;
    clip->loop = true;
    clip->tracks.push_back(
        {"", engine::AnimationClip::Property::ScaleAll,
         engine::Curve(
             {{0.0f, 1.0f, 0.0f, 0.0f}, {0.8f, 1.08f, 0.0f, 0.0f}, {1.6f, 1.0f, 0.0f, 0.0f}})});
    return clip;
}

void AddRateTitle(engine::Transform& buttons) {
    engine::GameObject& title = engine::World::Current().CreateObject("RateGameTitle", &buttons);
    // The same x as the rate button, and 1.25 less in z (4.35 against 5.6). The 8.5 and 5.6 are
    // plain numbers in AddCornerButtons, so moving the buttons there means changing this line too.
    // As a child of the holder, the title follows when the arrangement moves the group.
    title.transform().localPosition = {8.5f - MenuLayout::kCornerSpacing, 0.6f, 4.35f};
    SpriteButtonBuilder::FaceCamera(title);
    auto& label = title.AddComponent<engine::TextLabel>();
    label.characterSize = 0.34f;
    label.bold = true;
    label.color = {1.0f, 0.92f, 0.55f, 1.0f};
    title.AddComponent<LocalizedTextMesh>().localizedKey = "Rate the game";
    auto& animation = title.AddComponent<engine::Animation>();
    animation.clip = TitlePulse();
    auto& rate = title.AddComponent<RateGameTitle>();
    // Chapter numbers count from 0 here, as everywhere in this builder.
    rate.chapters = kRateChapters;
    // Points to the animation on the same object, so the two live and go together.
    rate.animation = &animation;
}

// Makes the canvas that the menu's screen buttons and panels hang on. Its rectangle is stretched
// from corner to corner, so a child anchored at (0, 0) or (1, 1) sits at a corner of the screen.
engine::GameObject& AddScreenLayer(engine::Scene& scene) {
    engine::GameObject& screen = engine::World::Current().CreateObjectIn("MenuUI", scene);
    screen.AddComponent<engine::Canvas>().sortingOrder = 10;
    auto& screenRect = screen.AddComponent<engine::ScreenRect>();
    screenRect.anchorMin = {0.0f, 0.0f};
    screenRect.anchorMax = {1.0f, 1.0f};
    return screen;
}

// The privacy-policy button in the lower left corner of the screen layer.
void AddPrivacyButton(engine::GameObject& screen) {
    engine::World& world = engine::World::Current();
    engine::GameObject& button = world.CreateObject("PrivacyButton", &screen.transform());
    auto& rect = button.AddComponent<engine::ScreenRect>();
    rect.anchorMin = rect.anchorMax = {0.0f, 0.0f};
    // As high as the settings button in the other corner: a fingertip's target stays on the screen.
    rect.offset = {96.0f, MenuLayout::kSettingsInset};
    rect.size = {160.0f, 48.0f};
    auto& image = button.AddComponent<engine::Image>();
    image.color = {1.0f, 1.0f, 1.0f, 0.75f};
    // Half of the height of 48, which makes the ends fully round.
    image.cornerRadius = 24.0f;
    // The click handler below is a method of this component, so it is added before the button that
    // calls it.
    auto& privacy = button.AddComponent<Yinsi>();
    button.AddComponent<engine::ScreenButton>().onClick.Add(&privacy, &Yinsi::Click_Yinsi);
    // Reads the image's corner radius, so it comes after the line that sets it.
    ScreenButtonPress::Add(button, {0.75f, 0.87f, 1.0f, 1.0f}, image.cornerRadius);

    engine::GameObject& caption = world.CreateObject("Caption", &button.transform());
    auto& captionRect = caption.AddComponent<engine::ScreenRect>();
    // Stretched over the whole button, so the caption needs no size of its own.
    captionRect.anchorMin = {0.0f, 0.0f};
    captionRect.anchorMax = {1.0f, 1.0f};
    auto& text = caption.AddComponent<engine::ScreenText>();
    text.fontSize = 24.0f;
    text.color = {0.1f, 0.3f, 0.5f, 1.0f};
    caption.AddComponent<LocalizedScreenText>().localizedKey = "Privacy";
}

}  // namespace

// Creation order matters for the first frames: the islands (their chapters read the saved
// progress on their first frame) come before the selector, whose first frame selects the saved
// chapter and switches the other islands off; the backdrop's colours come after the selector,
// so that their first frame shows the selected chapter's palette at once instead of blending to
// it from chapter 0's. The backdrop's sheet itself is still the first object of the scene.
void MenuSceneBuilder::Build(engine::Scene& scene) {
    engine::World& world = engine::World::Current();
    // Stays alive until Build returns, so it spans everything made below, including what the other
    // builders add.
    engine::ConstructionScope construction;
    auto chapters = world.resources().Load<ChaptersAsset>("Chapters");
    // A missing asset counts as no chapters: there are then no islands, numerals or palettes, but
    // the rest of the menu is still built.
    const std::size_t count = chapters ? chapters->Chapters.size() : 0;

    engine::GameObject& backdrop = AddBackdrop(scene);
    engine::GameObject& root = world.CreateObjectIn("ChapterSelector", scene);
    // Before the selector, whose first frame sees the menu laid out for the screen.
    auto& arrangement = root.AddComponent<MenuArrangement>();
    // The islands hang on this strip, while the numerals and arrows hang on the root. Scrolling
    // the strip therefore moves the islands and leaves the controls in place.
    engine::GameObject& strip = world.CreateObject("Scrollable", &root.transform());
    AddIslands(strip.transform(), chapters.get(), arrangement);
    AddIndicators(root.transform(), count, arrangement);
    auto& selector = root.AddComponent<ChapterSelector>();
    AddChangeChapterButtons(root.transform(), selector, arrangement);
    root.AddComponent<Chapters>();
    // The selector's fields are filled in after AddComponent, so they must all be set before its
    // first frame.
    selector.scrollable = &strip.transform();
    // The same constant that spaces the islands, so the sticking distance is exactly one chapter,
    // 25 units. Using a separate number here would let the two drift apart.
    selector.stickingDist = kChapterSpacing;
    // Runs from 0 to 1 over a time of 0 to 1.
    selector.easeCurve = engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    selector.scrollSpeed = 1.4f;
    AddBackdropColours(backdrop, selector, count);

    // The title is made under the corner buttons' holder, so the buttons have to come first.
    AddRateTitle(AddCornerButtons(scene, arrangement).transform());
    engine::GameObject& screen = AddScreenLayer(scene);
    AddPrivacyButton(screen);
    // The two entry builders first add their buttons and return the one that opens a panel. The
    // panels follow only when both sets of buttons exist, so that they lie on top of them.
    engine::ScreenButton& quick = PuzzleEntriesBuilder::Build(screen);
    engine::ScreenButton& enter = MakerEntriesBuilder::Build(screen);
    PuzzleEntriesBuilder::BuildPanel(screen, quick);
    MakerEntriesBuilder::BuildPanel(screen, enter);
    // Looks up "QuickPlayPanel/Content" on the screen by path, to close it before the quit
    // question is asked. If that panel were not there yet, it would be left out without a word.
    MenuPanelsBuilder::Build(scene, screen);
    // Comes after all the panels for two reasons: it finds its preferred buttons by path in the
    // settings, quit and quick-play panels and skips those it cannot find, and its ring has to be
    // the screen's last child to be drawn over them.
    MenuFocusBuilder::Build(scene, screen, selector);
    world.CreateObjectIn("AnimUtils", scene).AddComponent<AnimUtils>();
}

}  // namespace aqueduct
