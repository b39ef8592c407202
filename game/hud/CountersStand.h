#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace aqueduct {

// The stand that carries the level's counters, their labels and the mode sign (its children),
// kept in the counters' area of the level screen (LevelScreenLayout) as the main camera moves:
// it faces the camera, one unit of it is as tall on screen as the area, and it stands well in
// front of the ground along the line of sight, so that neither the scenery nor the board ever
// covers it and nothing of it sinks into the ground. It follows the camera every frame, through
// the flights, pans and zooms and the window's changes of shape. A level without limits shows
// no counters, and the stand puts itself away.
class CountersStand : public engine::Component {
  public:
    // How far in front of the ground, along the line of sight, the stand stands.
    float distanceFromGround = 5.0f;

    void OnFirstFrame() override;
    void OnFrame() override;

  private:
    void Place();

    engine::Ref<engine::Camera> camera_;  // the main camera, found once
};

}  // namespace aqueduct
