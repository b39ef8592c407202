#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/board/SharedEnums.h"

namespace aqueduct {

class AbstractShape;

// A decorative channel of the scenery, outside the board: the feeding channel (isIn) stands full
// from the start, the outflow channel behind the exit fills when the level is won. Both carry
// the piece components (a shape, its water surface and filling controller) but take no part in
// the water network.
class SluvetEnvironment : public engine::Component {
  public:
    engine::Ref<AbstractShape> shape;
    bool isIn = false;

    void OnLevelPassed();
    void OnLevelRestart();
    void OnLevelLoose();

    // The mode of the level being played, from its game-mode manager (Simple without one).
    static GameModesEnum CurrentGameMode();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDisable() override;

  private:
    void Subscribe(bool subscribe);
    void Fill();
    void Drain();
    bool subscribed_ = false;
};

}  // namespace aqueduct
