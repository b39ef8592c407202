// Taps on pieces through the collider forwarder, with the extra-turns offer up.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenRect.h"
#include "game/device/PowerManager.h"
#include "game/rules/GameModeManager.h"
#include "support/LevelRun.h"

namespace aqueduct::testing_rules {
namespace {

// The offer of extra turns comes up after the first turn of a level that allows eleven. Laid out
// so that it leaves the board free, a finger on a piece still turns nothing and wakes nothing;
// once the offer is declined, the same tap turns the piece.
TEST(ShapeClick, ATapOnAPieceWhileTheExtraTurnsOfferIsUpDoesNothingAtAll) {
    LevelRun run("tap-under-offer", LevelRun::Row({0, 90, 0, 90}, "LimitedSteps", 11, 0));
    ASSERT_TRUE(run.StartPlay());
    ASSERT_TRUE(run.game().RunUntilFaded());
    run.TurnAndWait(1);
    engine::GameObject& offer = *run.referee().videoPanel;
    ASSERT_TRUE(offer.activeInHierarchy());
    // Nothing of the panel under the board: its veil takes no touches, its card stands aside.
    offer.GetComponent<engine::Image>()->touchTarget = false;
    offer.transform().Find("Card")->gameObject().GetComponent<engine::ScreenRect>()->offset = {
        0.0f, 2000.0f};

    PowerManager::Instance->DeepIdle();
    const std::size_t before = run.game().LineCount();
    run.TurnAndWait(3);
    EXPECT_EQ(run.game().Count("RotateStartEvent", {}, before), 0u);
    EXPECT_EQ(run.game().world().app().targetFrameRate, PowerManager::kDeepIdleFrameRate);

    ASSERT_TRUE(run.TapOfferChoice("NoPlayVideoButton"));
    ASSERT_FALSE(offer.activeInHierarchy());
    run.TurnAndWait(3);
    EXPECT_EQ(run.game().Count("RotateStartEvent", {{"cell", 3}}, before), 1u);
}

}  // namespace
}  // namespace aqueduct::testing_rules
