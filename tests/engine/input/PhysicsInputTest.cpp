// Tests of ray casts, taps on colliders, the screen layer, touch targets, cancelled touches and
// the back key.

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenButton.h"
#include "engine/ui/ScreenRect.h"
#include "support/TestWorld.h"

using testing_support::Journal;
using testing_support::TestWorld;

namespace {

// Drives a small world through simulated pointer and key input and checks what comes out of it.
// Pointer events are queued on the world's input between steps, and their effects are read after a
// step has run. Colliders report through a component that writes "name.event" lines into a shared
// journal, so one comparison checks which object reacted and in what order; screen buttons add to
// counters instead. The fixtures build the camera, the canvas and the buttons, and the tests turn
// world positions or rectangles into screen points, so that few pixel positions are written out.
struct Tappable : engine::Component {
    // Not owned, and dereferenced unchecked in the callbacks, so it has to be set before a touch
    // can reach the object; Box does that as it adds the component.
    Journal* journal = nullptr;
    void OnPress() override { journal->Add(gameObject().name + ".press"); }
    void OnRelease() override { journal->Add(gameObject().name + ".release"); }
    void OnTap() override { journal->Add(gameObject().name + ".tap"); }
};

struct InputTest : ::testing::Test {
    // Declared before the world, so it is destroyed after it: components in the world hold
    // pointers to this journal.
    Journal j;
    TestWorld t;
    void SetUp() override {
        auto& cam = t.Create("camera");
        cam.transform().localPosition = {0, 10, 0};
        cam.transform().SetLocalEulerAngles({90, 0, 0});  // looking straight down
        auto& c = cam.AddComponent<engine::Camera>();
        // ScreenOf and the ray test dereference Camera::main() without a check, so a main camera
        // must exist before they run.
        c.isMain = true;
        c.orthographicSize = 5;
    }
    engine::GameObject& Box(const std::string& name, glm::vec3 at) {
        auto& o = t.Create(name);
        o.transform().localPosition = at;
        o.AddComponent<engine::Collider>();
        o.AddComponent<Tappable>().journal = &j;
        return o;
    }
    // Drops the depth of the projected point. With the camera looking down the y axis, points that
    // differ only in y land on the same screen position.
    glm::vec2 ScreenOf(glm::vec3 world) {
        auto p = engine::Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // The press and the release are handled in separate frames, one step each. No move is sent
    // between them, so where the finger slid to is known only from the position of the release.
    void Tap(glm::vec2 down, glm::vec2 up) {
        t.world.input().PointerDown(0, down);
        t.Step();
        t.world.input().PointerUp(0, up);
        t.Step();
    }
};

// The boxes stand on one vertical line under the camera at height 10: the centre of "high" is 8
// away and that of "low" 10. "low" is created first, so returning the first collider made would
// fail.
TEST_F(InputTest, ARayThroughAScreenPointFindsTheNearestCollider) {
    Box("low", {0, 0, 0});
    Box("high", {0, 2, 0});
    auto ray = engine::Camera::main()->ScreenPointToRay(ScreenOf({0, 0, 0}));
    auto hit = t.world.physics().Raycast(ray);
    // Stops the test here on a miss, since the next line dereferences the hit.
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name, "high");
}

TEST_F(InputTest, ATapPressesReleasesAndTapsTheSameCollider) {
    Box("piece", {2, 0, 1});
    Tap(ScreenOf({2, 0, 1}), ScreenOf({2, 0, 1}));
    EXPECT_EQ(j.entries, (std::vector<std::string>{"piece.press", "piece.release", "piece.tap"}));
}

// The release is still delivered to the collider that was pressed, although the finger is no
// longer over it; only the tap is withheld.
TEST_F(InputTest, SlidingOffBeforeReleasingIsNoTap) {
    Box("piece", {2, 0, 1});
    Tap(ScreenOf({2, 0, 1}), ScreenOf({-3, 0, -3}));
    EXPECT_EQ(j.entries, (std::vector<std::string>{"piece.press", "piece.release"}));
}

TEST_F(InputTest, TheScreenLayerTakesTouchesBeforeTheWorldUnlessItLetsThemThrough) {
    Box("piece", {0, 0, 0});
    auto& canvas = t.Create("canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& fader = t.Create("fader", &canvas.transform());
    auto& rect = fader.AddComponent<engine::ScreenRect>();
    // Anchors from corner to corner stretch the image over its whole parent, so it lies over the
    // piece wherever that is on the screen.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    fader.AddComponent<engine::Image>();
    auto& group = fader.AddComponent<engine::CanvasGroup>();
    Tap(ScreenOf({0, 0, 0}), ScreenOf({0, 0, 0}));
    EXPECT_TRUE(j.entries.empty());
    // The same image now lets the touch through. The journal was still empty, so the three entries
    // are the press, release and tap of this second touch alone.
    group.blocksTouches = false;
    Tap(ScreenOf({0, 0, 0}), ScreenOf({0, 0, 0}));
    EXPECT_EQ(j.entries.size(), 3u);
}

TEST_F(InputTest, AScreenButtonClicksWhenPressedAndReleasedOnIt) {
    auto& canvas = t.Create("canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& button = t.Create("button", &canvas.transform());
    auto& rect = button.AddComponent<engine::ScreenRect>();
    rect.size = {200, 100};
    auto& b = button.AddComponent<engine::ScreenButton>();
    // Never reset, so the count staying at 1 shows that neither the slide to the corner nor the
    // press on the disabled button clicked.
    int clicks = 0;
    b.onClick.Add(&clicks, [&] { ++clicks; });
    const glm::vec2 centre = rect.ScreenRectangle().Center();
    Tap(centre, centre);
    EXPECT_EQ(clicks, 1);
    Tap(centre, {5, 5});
    EXPECT_EQ(clicks, 1);
    b.interactable = false;
    Tap(centre, centre);
    EXPECT_EQ(clicks, 1);
}

struct TouchTargetTest : InputTest {
    int smallClicks = 0, bigClicks = 0;
    engine::ScreenRect* small = nullptr;
    engine::ScreenRect* big = nullptr;
    // This override replaces the base one, so it calls it first to keep the camera and its place
    // in the order of creation.
    void SetUp() override {
        InputTest::SetUp();
        auto& canvas = t.Create("canvas");
        canvas.AddComponent<engine::Canvas>();
        small = &Button(canvas, "small", {0.0f, 0.0f}, {20.0f, 20.0f}, smallClicks);
        big = &Button(canvas, "big", {70.0f, 0.0f}, {60.0f, 60.0f}, bigClicks);
    }
    // The counter is captured by reference and must outlive the button's clicks. The parent may be
    // any object on the canvas; the card test passes the card itself.
    engine::ScreenRect& Button(engine::GameObject& canvas, const std::string& name,
                               glm::vec2 offset, glm::vec2 size, int& clicks) {
        auto& button = t.Create(name, &canvas.transform());
        auto& rect = button.AddComponent<engine::ScreenRect>();
        rect.offset = offset;
        rect.size = size;
        button.AddComponent<engine::ScreenButton>().onClick.Add(&clicks, [&clicks] { ++clicks; });
        return rect;
    }
};

// A small button takes a finger's touch inside the widened target; an element the touch hits
// exactly keeps it, even where a widened target reaches over it; of two widened targets the
// nearer button takes it.
TEST_F(TouchTargetTest, ASmallButtonTakesTouchesWithinTheSmallestTargetAndNoFurther) {
    const float scale = engine::ScreenRect::Scale();
    const glm::vec2 centre = small->ScreenRectangle().Center();
    // Small covers -10 to 10 on both axes, big 40 to 100 in x. With a target of 60, small reaches
    // 30 each way: 18 hits and 35 misses. With 200 both reach over the gap, and the distance to
    // the centres decides: at x = 28 small is 28 away and big 42, so small wins although big's
    // edge is closer (12 against 18); at 38 it is 38 against 32, so big wins.
    struct Case {
        float minTarget;
        glm::vec2 at;  // from the small button's centre, reference pixels
        int small, big;
    } cases[] = {
        {0.0f, {0.0f, 0.0f}, 1, 0},    {0.0f, {0.0f, 18.0f}, 0, 0},
        {60.0f, {0.0f, 18.0f}, 1, 0},  {60.0f, {-25.0f, -25.0f}, 1, 0},
        {60.0f, {0.0f, 35.0f}, 0, 0},  {60.0f, {42.0f, 0.0f}, 0, 1},
        {200.0f, {42.0f, 0.0f}, 0, 1}, {200.0f, {28.0f, 0.0f}, 1, 0},
        {200.0f, {38.0f, 0.0f}, 0, 1},
    };
    for (const Case& c : cases) {
        // The rows share the two buttons, so clicks of the row before must not count.
        smallClicks = bigClicks = 0;
        // The setting is in screen pixels while the rows are in reference pixels, hence the scale.
        t.world.app().minTouchTarget = c.minTarget * scale;
        const glm::vec2 point = centre + c.at * scale;
        Tap(point, point);
        EXPECT_EQ(smallClicks, c.small) << c.minTarget << " at " << c.at.x << "," << c.at.y;
        EXPECT_EQ(bigClicks, c.big) << c.minTarget << " at " << c.at.x << "," << c.at.y;
    }
}

// A panel's card under a small button does not keep the touches of the widened target for
// itself; a cover drawn over the button does, for the button is hidden.
TEST_F(TouchTargetTest, ACardBelowAButtonLetsItsTargetWidenAndACoverAboveDoesNot) {
    const float scale = engine::ScreenRect::Scale();
    t.world.app().minTouchTarget = 60.0f * scale;
    engine::GameObject& canvas = *t.world.Find("canvas");
    engine::GameObject& card = t.Create("card", &canvas.transform());
    auto& cardRect = card.AddComponent<engine::ScreenRect>();
    cardRect.offset = {0.0f, 200.0f};
    cardRect.size = {300.0f, 200.0f};
    card.AddComponent<engine::Image>();
    int onCard = 0;
    auto& button = Button(card, "onCard", {0.0f, 0.0f}, {20.0f, 20.0f}, onCard);
    // 25 above the centre is outside the drawn button, which ends at 10, but inside the target of
    // 60, which ends at 30, and still on the card, which reaches 100 from its middle.
    const glm::vec2 beside = button.ScreenRectangle().Center() + glm::vec2(0.0f, 25.0f) * scale;
    Tap(beside, beside);
    EXPECT_EQ(onCard, 1);

    // Created last under the canvas, so it is drawn over the card and its button.
    engine::GameObject& cover = t.Create("cover", &canvas.transform());
    auto& coverRect = cover.AddComponent<engine::ScreenRect>();
    coverRect.anchorMin = {0.0f, 0.0f};
    coverRect.anchorMax = {1.0f, 1.0f};
    cover.AddComponent<engine::Image>();
    Tap(beside, beside);
    EXPECT_EQ(onCard, 1);
    EXPECT_EQ(t.world.input().ScreenElementAt(t.world, beside), &cover);
}

TEST_F(TouchTargetTest, TheTargetIsTheButtonsRectangleWidenedAboutItsCentre) {
    // Screen pixels, not scaled here: small (20 reference pixels) is widened and big (60) is
    // already large enough as long as the screen scale lies between about 0.83 and 2.5.
    t.world.app().minTouchTarget = 50.0f;
    const engine::ScreenRect::Rect drawn = small->ScreenRectangle();
    const engine::ScreenRect::Rect target = engine::Input::TouchRectOf(*small);
    EXPECT_EQ(target.Center(), drawn.Center());
    EXPECT_FLOAT_EQ(target.max.x - target.min.x, 50.0f);
    EXPECT_FLOAT_EQ(target.max.y - target.min.y, 50.0f);
    // A rectangle that already reaches the minimum is returned as drawn, neither shrunk nor moved.
    const engine::ScreenRect::Rect wide = engine::Input::TouchRectOf(*big);
    EXPECT_EQ(wide.min, big->ScreenRectangle().min);
    EXPECT_EQ(wide.max, big->ScreenRectangle().max);
}

// The platform took the finger away (a system gesture): what it pressed is released, not tapped.
TEST_F(InputTest, ACancelledTouchReleasesWithoutATap) {
    Box("piece", {2, 0, 1});
    auto& canvas = t.Create("canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& button = t.Create("button", &canvas.transform());
    auto& rect = button.AddComponent<engine::ScreenRect>();
    rect.size = {100, 100};
    int clicks = 0;
    button.AddComponent<engine::ScreenButton>().onClick.Add(&clicks, [&] { ++clicks; });
    // The same cancel is played on a collider and then on a screen button, as each has its own way
    // of reporting a tap or click.
    for (const glm::vec2 point : {ScreenOf({2, 0, 1}), rect.ScreenRectangle().Center()}) {
        t.world.input().PointerDown(1, point);
        t.Step();
        t.world.input().PointerCancel(1);
        t.Step();
        // GetTouch takes a position in the list, not the pointer's id: pointer 1 is the only
        // touch, so it is at 0. The cancelled touch stays listed for one frame as Ended and is
        // gone after the next step.
        EXPECT_EQ(t.world.input().GetTouch(0).phase, engine::TouchPhase::Ended);
        EXPECT_TRUE(t.world.input().GetTouch(0).canceled);
        t.Step();
        EXPECT_EQ(t.world.input().touchCount(), 0);
    }
    EXPECT_EQ(j.entries, (std::vector<std::string>{"piece.press", "piece.release"}));
    EXPECT_EQ(clicks, 0);
}

// Notes the number of the frame in which the key's release is seen, so a release reported for two
// frames would leave two entries.
struct BackKeyWatcher : engine::Component {
    Journal* journal = nullptr;
    void OnFrame() override {
        if (engine::World::Current().input().GetKeyUp(engine::Key::Escape))
            journal->Add(std::to_string(engine::Time::frameCount()));
    }
};

TEST_F(InputTest, TouchesCarryTheirMovementAndTheBackKeyLastsOneFrame) {
    Journal backKeyFrames;
    t.Create("watcher").AddComponent<BackKeyWatcher>().journal = &backKeyFrames;
    t.world.input().PointerDown(3, {10, 10});
    t.Step();
    ASSERT_EQ(t.world.input().touchCount(), 1);
    EXPECT_EQ(t.world.input().GetTouch(0).phase, engine::TouchPhase::Began);
    // The move and the key arrive between steps, so both show in the second frame: the movement is
    // (22, 14) - (10, 10) = (12, 4), and the watcher notes "2".
    t.world.input().PointerMove(3, {22, 14});
    t.world.input().KeyUp(engine::Key::Escape);
    t.Step();
    EXPECT_EQ(t.world.input().GetTouch(0).phase, engine::TouchPhase::Moved);
    EXPECT_EQ(t.world.input().GetTouch(0).deltaPosition, glm::vec2(12, 4));
    EXPECT_EQ(backKeyFrames.entries, (std::vector<std::string>{"2"}));
    // A further step without input must add nothing to the watcher's journal.
    t.Step();
    EXPECT_EQ(backKeyFrames.entries.size(), 1u);
}

}  // namespace
