// Which meshes moved lately, so the still scene can be drawn once and kept.
#include "frontends/gl/MotionTracker.h"

namespace desktop {

bool MotionTracker::IsMoving(const DrawList::MeshItem& item) {
    const MaterialLook look = MaterialLook::Of(item.material);
    const std::uint64_t version = item.Share().version;
    auto [found, added] = seen_.try_emplace(Key{item.source, item.part});
    Seen& seen = found->second;
    if (added || seen.mesh != item.mesh.get() || seen.version != version ||
        seen.model != item.model || !(seen.look == look)) {
        seen.mesh = item.mesh.get();
        seen.version = version;
        seen.model = item.model;
        seen.look = look;
        seen.changedAt = frame_;
    }
    seen.seenAt = frame_;
    // A change in frame 100 keeps the mesh moving through frame 129; in frame 130 the difference
    // reaches 30 and it counts as still.
    return frame_ - seen.changedAt < kSettleFrames;
}

void MotionTracker::EndFrame() {
    // A renderer absent for even one frame loses its entry, so on its return it is new again and
    // has to settle from the start.
    std::erase_if(seen_, [this](const auto& entry) { return entry.second.seenAt != frame_; });
}

}  // namespace desktop
