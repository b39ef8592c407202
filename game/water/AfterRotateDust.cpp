// AfterRotateDust: a puff of dust under a piece that has just finished turning.

#include "game/water/AfterRotateDust.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/seasons/SeasonsManager.h"

namespace aqueduct {

void AfterRotateDust::OnCreate() {
    if (!ps)
        ps = GetComponent<engine::ParticleSystem>();
    // Snowy dust in the cold seasons.
    if (engine::ParticleSystem* dust = ps.get(); dust && IsWintry(SeasonsManager::Current()))
        dust->startColorChoices = {kSnowWhite, kFrostWhite};
    if (engine::ParticleSystem* dust = ps.get())
        calm_.Keep(*dust);
}

void AfterRotateDust::OnRotateFinish(engine::Component* shape) {
    if (shape)
        PuffAt(shape->transform().position());
}

void AfterRotateDust::PuffAt(const glm::vec3& piecePosition) {
    engine::Transform& placed = transform();
    placed.SetPosition(glm::vec3(piecePosition.x, placed.position().y, piecePosition.z));
    // A puff is one burst. The system has no end of its own, so it is stopped first and every
    // turn gets its burst; the dust of the last turn lives out its time where it rose.
    if (engine::ParticleSystem* dust = ps.get()) {
        dust->Stop();
        calm_.Apply();
        dust->Play();
    }
}

}  // namespace aqueduct
