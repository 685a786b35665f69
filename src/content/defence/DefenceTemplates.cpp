#include "content/defence/DefenceTemplates.h"

#include "content/defence/DefenceTemplatesDetail.h"
#include "content/defence/WeaponIcons.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneObject.h"

namespace DefenceTemplates {

SphereCollider& AddTrigger(SceneObject& object, float radius) {
    SphereCollider& sphere = object.Add<SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = radius;
    return sphere;
}

const VoidEvent& UpdateRewardEvent() {
    static const VoidEvent channel;
    return channel;
}

namespace {
std::vector<std::string>& Registered() {
    static std::vector<std::string> names;
    return names;
}
}  // namespace

const std::vector<std::string>& Names() {
    return Registered();
}

void Define() {
    std::vector<std::string>& names = Registered();
    names.clear();
    DefineTowers(names);
    DefineTraps(names);
    DefineSpots(names);
    WeaponIcons::DefineAll();
}

}  // namespace DefenceTemplates
