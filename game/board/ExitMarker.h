#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/resources/Template.h"

namespace aqueduct {

class BoardManager;

// Marks the exit apart from the channel pieces: a flag stands by the exit's outer end (its final
// connector), beside the channel, put there whenever a board has been built. It stands
// beside the board, so the board's merged mesh never takes it in.
class ExitMarker : public engine::Component {
  public:
    // How far inside the outer end the flag stands, so that it is seen wherever the exit piece
    // is (the camera frames the ring's pieces whole, not what lies beyond them).
    static constexpr float kInsideEnd = 0.3f;
    // And how far to the side of the channel.
    static constexpr float kBesideChannel = 0.42f;

    engine::Ref<BoardManager> board;
    std::shared_ptr<engine::Template> flagTemplate;

    // The flag as it stands now; none before a board with an exit was built.
    engine::GameObject* flag() const { return flag_.get(); }

    void OnFirstFrame() override;
    void OnDisable() override;

  private:
    void PlaceFlag();
    engine::Ref<engine::GameObject> flag_;
    engine::Ref<BoardManager> subscribed_;
};

}  // namespace aqueduct
