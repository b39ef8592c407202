#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include <glm/glm.hpp>

#include "frontends/gl/DrawList.h"
#include "frontends/gl/MaterialLook.h"

namespace desktop {

// Tells the still meshes from the moving ones, by what each renderer showed in the frames
// before: a mesh whose vertices, placement or look changed in the last kSettleFrames frames
// (or that just appeared) is moving. The renderer draws the still ones into a cached layer.
// A mesh of parts is told apart part by part.
class MotionTracker {
  public:
    static constexpr std::uint64_t kSettleFrames = 30;

    void BeginFrame() { ++frame_; }
    bool IsMoving(const DrawList::MeshItem& item);
    // Forgets the renderers that showed nothing this frame.
    void EndFrame();

  private:
    struct Key {
        const void* source = nullptr;
        int part = -1;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            return std::hash<const void*>()(key.source) ^
                   (static_cast<std::size_t>(key.part + 1) * 0x9E3779B97F4A7C15ull);
        }
    };
    struct Seen {
        const engine::Mesh* mesh = nullptr;
        std::uint64_t version = 0;
        glm::mat4 model{1.0f};
        MaterialLook look;
        std::uint64_t changedAt = 0;
        std::uint64_t seenAt = 0;
    };
    std::unordered_map<Key, Seen, KeyHash> seen_;
    std::uint64_t frame_ = 0;
};

}  // namespace desktop
