#include "engine/render/ZoneCulling.h"

#include <algorithm>

#include "engine/render/RenderZone.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace {

float Volume(const Bounds& box) {
    const Vec3 size = box.Size();
    return size.x * size.y * size.z;
}

bool Encloses(const Bounds& outer, const Bounds& inner) {
    return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

}  // namespace

void ZoneCulling::BeginView(Vec3 eye) {
    std::vector<Zone> zones;
    for (const Ref<RenderZone>& ref : Scenes::FindAll<RenderZone>()) {
        const RenderZone& source = *ref;
        if (!source.IsActiveAndEnabled()) continue;
        Zone zone;
        zone.life = source.Life();
        zone.box = source.WorldBox();
        zone.reach = std::max(source.reach, 0.0f);
        zone.seenFromOutside = source.seenFromOutside;
        const Mat4& toWorld = source.Object().WorldMatrix();
        for (const Vec3& doorway : source.doorways) zone.doorways.emplace_back(toWorld * Vec4(doorway, 1));
        for (const Ref<RenderZone>& seen : source.visible) {
            if (seen) zone.visible.push_back(seen.Life());
        }
        zones.push_back(std::move(zone));
    }
    const bool reshaped =
        !std::ranges::equal(zones, zones_, [](const Zone& a, const Zone& b) { return a.SameShape(b); });
    if (reshaped) members_.clear();
    zones_ = std::move(zones);

    // The smallest of the boxes that hold the eye, should they overlap.
    eyeZone_ = -1;
    for (int i = 0; i < ZoneCount(); ++i) {
        if (!zones_[i].box.Contains(eye)) continue;
        if (eyeZone_ < 0 || Volume(zones_[i].box) < Volume(zones_[eyeZone_].box)) eyeZone_ = i;
    }

    drawn_.assign(zones_.size(), false);
    for (int i = 0; i < ZoneCount(); ++i) {
        if (eyeZone_ < 0) {
            drawn_[i] = zones_[i].seenFromOutside;
        } else {
            drawn_[i] = i == eyeZone_ || Joined(eyeZone_, i) || Joined(i, eyeZone_);
        }
    }
    if (eyeZone_ >= 0) {
        for (const Lifetime seen : zones_[eyeZone_].visible) {
            const int index = IndexOf(seen);
            if (index >= 0) drawn_[index] = true;
        }
    }
}

bool ZoneCulling::Draws(const Renderer& renderer, const Bounds& bounds) {
    if (zones_.empty()) return true;
    Membership& member = members_[renderer.Life().slot];
    if (member.renderer != renderer.Life() || member.bounds.min != bounds.min || member.bounds.max != bounds.max) {
        member = {renderer.Life(), bounds, ZoneOf(bounds)};
    }
    return member.zone < 0 || drawn_[member.zone];
}

int ZoneCulling::ZoneOf(const Bounds& bounds) const {
    const Vec3 middle = bounds.Center();
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < ZoneCount(); ++i) {
        const Zone& zone = zones_[i];
        if (!Encloses({zone.box.min - zone.reach, zone.box.max + zone.reach}, bounds)) continue;
        const float distance = glm::distance(zone.box.ClosestPoint(middle), middle);
        const bool nearer = best < 0 || distance < bestDistance ||
                            (distance == bestDistance && Volume(zone.box) < Volume(zones_[best].box));
        if (nearer) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

int ZoneCulling::IndexOf(Lifetime zone) const {
    for (int i = 0; i < ZoneCount(); ++i) {
        if (zones_[i].life == zone) return i;
    }
    return -1;
}

bool ZoneCulling::Joined(int from, int to) const {
    return std::ranges::any_of(zones_[from].doorways, [&](Vec3 doorway) { return zones_[to].box.Contains(doorway); });
}
