// MenuPalettes: the colours of each chapter: its sky gradient and its island.

#include "content/templates/menu/MenuPalettes.h"

#include <array>

namespace aqueduct::menu {
namespace {

// Sizes both tables below. Raising it without adding rows still compiles and leaves the new
// entries at their default values, so the tables have to grow with it.
constexpr std::size_t kLooks = 5;

// Chapters past the last look start again from the first: chapter 7 uses look 2. Negative numbers
// become 0 before the cast, which would otherwise turn them into huge unsigned values and pick an
// unrelated look.
std::size_t Index(int chapter) {
    return static_cast<std::size_t>(chapter < 0 ? 0 : chapter) % kLooks;
}

}  // namespace

// The table is built on the first call and the caller gets a copy, so changing the result doesn't
// affect later calls.
GradientPalette MenuPalettes::Sky(int chapter) {
    static const std::array<GradientPalette, kLooks> skies{{
        {{0.36f, 0.62f, 0.88f, 1.0f}, {0.66f, 0.83f, 0.96f, 1.0f}, {0.9f, 0.96f, 0.92f, 1.0f}},
        {{0.22f, 0.5f, 0.76f, 1.0f}, {0.5f, 0.77f, 0.9f, 1.0f}, {0.8f, 0.93f, 0.95f, 1.0f}},
        {{0.55f, 0.45f, 0.7f, 1.0f}, {0.84f, 0.68f, 0.74f, 1.0f}, {0.98f, 0.88f, 0.78f, 1.0f}},
        {{0.9f, 0.55f, 0.38f, 1.0f}, {0.97f, 0.78f, 0.56f, 1.0f}, {1.0f, 0.93f, 0.8f, 1.0f}},
        {{0.3f, 0.4f, 0.62f, 1.0f}, {0.6f, 0.7f, 0.85f, 1.0f}, {0.9f, 0.93f, 0.98f, 1.0f}},
    }};
    return skies[Index(chapter)];
}

// Each row gives grass, earth and rock by position, in the order of the fields in
// IslandMesh::Look. It uses the same index as Sky, so rows at the same place in the two tables
// belong together.
IslandMesh::Look MenuPalettes::Island(int chapter) {
    static const std::array<IslandMesh::Look, kLooks> islands{{
        {{0.48f, 0.74f, 0.36f, 1.0f}, {0.58f, 0.43f, 0.3f, 1.0f}, {0.52f, 0.46f, 0.42f, 1.0f}},
        {{0.36f, 0.68f, 0.42f, 1.0f}, {0.5f, 0.4f, 0.32f, 1.0f}, {0.46f, 0.44f, 0.45f, 1.0f}},
        {{0.62f, 0.66f, 0.4f, 1.0f}, {0.66f, 0.56f, 0.44f, 1.0f}, {0.66f, 0.6f, 0.54f, 1.0f}},
        {{0.7f, 0.7f, 0.34f, 1.0f}, {0.7f, 0.48f, 0.32f, 1.0f}, {0.62f, 0.46f, 0.36f, 1.0f}},
        {{0.9f, 0.94f, 0.98f, 1.0f}, {0.6f, 0.62f, 0.7f, 1.0f}, {0.5f, 0.52f, 0.6f, 1.0f}},
    }};
    return islands[Index(chapter)];
}

}  // namespace aqueduct::menu
