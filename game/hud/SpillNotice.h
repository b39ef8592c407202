#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace aqueduct {

class GameManager;
class GameModeManager;

// Why a full exit is not yet a win: in the modes whose win waits until no end spills, while the
// exit holds water and a waterfall still pours, a short line says so. It waits a moment before
// it shows, so that a spill that ends by itself (water passing a piece as it turns) says nothing.
class SpillNotice : public engine::Component {
  public:
    static constexpr const char* kLineKey = "Close every spill to finish";
    static constexpr float kPatience = 0.6f;

    engine::Ref<GameManager> gameManager;
    engine::Ref<GameModeManager> referee;
    // The line, shown and hidden.
    engine::Ref<engine::GameObject> line;

    bool shown() const;

    void OnFirstFrame() override;

  private:
    bool SpillKeepsWinBack() const;
    void Show(bool show);
    engine::Task Watch();
};

}  // namespace aqueduct
