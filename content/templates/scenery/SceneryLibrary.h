#pragma once

namespace engine {
class Resources;
}

namespace aqueduct {

// Offers the scenery to the resource store: the pieces "Scenery/Tree", "Scenery/Windmill",
// "Scenery/Sheep", "Scenery/Pasture", "Scenery/FeedingChannel", "Scenery/OutflowChannel" and
// "Scenery/Christmas", the level sceneries "Levels_environments/level_<chapter>_<level>" of every
// chapter and level (each in its chapter's land), and the scenery materials.
class SceneryLibrary {
  public:
    static void Register(engine::Resources& resources);
};

}  // namespace aqueduct
