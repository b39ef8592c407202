// CalmParticles: confetti and dust as authored, or calmer where less motion is asked for.

#include "game/access/CalmParticles.h"

#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace aqueduct {

// Records the authored settings of a particle tree once, then writes them back, full or reduced,
// each time Apply runs. Keep must come first, and it replaces what an earlier call recorded.
void CalmParticles::Keep(engine::ParticleSystem& root) {
    kept_.clear();
    for (engine::ParticleSystem* system :
         root.gameObject().GetComponentsInChildren<engine::ParticleSystem>())
        kept_.push_back({system, system->burst, system->rateOverTime, system->startSpeed,
                         system->spread, system->gravity});
}

void CalmParticles::Apply() const {
    const bool calm = engine::World::Current().app().display.reducedMotion;
    const float share = calm ? kShare : 1.0f, pace = calm ? kPace : 1.0f;
    // Values are scaled from the kept copy, not from the system's current ones, so repeated calls
    // never shrink them further. A burst of 50 becomes 17 when calm and 50 again afterwards.
    for (const Authored& authored : kept_) {
        engine::ParticleSystem* system = authored.system.get();
        if (!system)
            continue;
        system->burst = static_cast<int>(std::lround(static_cast<float>(authored.burst) * share));
        system->rateOverTime = authored.rate * share;
        system->startSpeed = authored.speed * pace;
        system->spread = authored.spread * pace;
        system->gravity = authored.gravity * pace;
    }
}

}  // namespace aqueduct
