#pragma once

class SceneObject;

/// The cottage's self-running props: its doors, the puddle, a vent from the bedroom to the yard, the safe zones, a
/// pond, the house's quiet inside and the nursery's lamps. Built after the house and the level's places.
namespace CottageFixtures {

void Build(SceneObject& level);

}  // namespace CottageFixtures
