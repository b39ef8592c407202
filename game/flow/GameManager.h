#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"

namespace aqueduct {

// Runs one level inside the level scene and holds `gameRunning`, the switch that lets the
// player turn pieces. The level start, the win and loss handling, restart and continue are
// added with the level rules; this is the part the board and the water network rely on.
class GameManager : public engine::Component {
public:
    static engine::Ref<GameManager> Instance;

    bool gameRunning = false;
    bool WinGame() const { return winGame_; }

    engine::Event<> RestartEvent{"RestartEvent"};
    engine::Event<> GameWinEvent{"GameWinEvent"};
    engine::Event<> GameLooseEvent{"GameLooseEvent"};

    void OnCreate() override;

private:
    bool winGame_ = false;
};

}  // namespace aqueduct
