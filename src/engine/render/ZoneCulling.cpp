/*
 * Decides which renderers a view can skip, from box-shaped zones and the openings between them.
 * `BeginView` must run first: it reads the zones afresh, finds the one that holds the eye and
 * spreads outward from it, leaving in `seen_` the part of the screen through which each zone
 * shows. `Draws` then assigns a renderer to a zone and tests its bounds against that part. A
 * renderer that belongs to no zone is drawn. Memberships are kept from view to view until the
 * zones change.
 */
#include "engine/render/ZoneCulling.h"

#include <algorithm>

#include "engine/render/RenderZone.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

namespace {

/// Openings in a row that a view looks through; more would hardly line up.
constexpr int kMostOpeningsInARow = 6;

float Volume(const Bounds& box) {
    const Vec3 size = box.Size();
    return size.x * size.y * size.z;
}

bool Encloses(const Bounds& outer, const Bounds& inner) {
    return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

}  // namespace

// Used to assign renderers only; the eye is tested against the plain box, so a viewer high above a
// zone is not inside it.
Bounds ZoneCulling::Zone::Holding() const {
    Bounds holding = box;
    if (holdsWhatRisesAbove) holding.max.y = kInfinity;
    return holding;
}

void ZoneCulling::Area::Include(const Area& other) {
    if (other.Empty()) return;
    if (Empty()) {
        *this = other;
        return;
    }
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

void ZoneCulling::BeginView(Vec3 eye, std::optional<Mat4> viewProjection, float eyeRadius) {
    viewProjection_ = viewProjection;
    // Built apart from `zones_`, so that the old list is still there to compare with. `sources`
    // runs parallel to it, index for index.
    std::vector<Zone> zones;
    std::vector<Ref<RenderZone>> sources;
    for (const Ref<RenderZone>& ref : Scenes::FindAll<RenderZone>()) {
        const RenderZone& source = *ref;
        if (!source.IsActiveAndEnabled()) continue;
        Zone zone;
        zone.life = source.Life();
        zone.box = source.WorldBox();
        zone.reach = std::max(source.reach, 0.0f);
        zone.seenFromOutside = source.seenFromOutside;
        zone.outdoors = source.outdoors;
        zone.wallsSeenFromEverywhere = source.wallsSeenFromEverywhere;
        zone.holdsWhatRisesAbove = source.holdsWhatRisesAbove;
        const Mat4& toWorld = source.Object().WorldMatrix();
        for (const Vec3& doorway : source.doorways) zone.doorways.emplace_back(toWorld * Vec4(doorway, 1));
        for (const Bounds& overlook : source.overlooks) zone.overlooks.push_back(overlook.Transformed(toWorld));
        for (const Ref<RenderZone>& seen : source.visible) {
            if (seen) zone.visible.push_back(seen.Life());
        }
        zones.push_back(std::move(zone));
        sources.push_back(ref);
    }
    const bool reshaped =
        !std::ranges::equal(zones, zones_, [](const Zone& a, const Zone& b) { return a.SameShape(b); });
    // Memberships hold indexes into `zones_`, which would name the wrong zones once the list
    // differs.
    if (reshaped) members_.clear();
    zones_ = std::move(zones);

    // Each opening joins its zone to the smallest other that its box touches.
    openings_.clear();
    walls_.clear();
    for (int i = 0; i < ZoneCount(); ++i) {
        for (const Ref<Renderer>& wall : sources[i]->walls) {
            // Slots key the map, and the lifetime beside the index tells whether the slot still
            // means this renderer. A wall listed by two zones goes to the later one.
            if (wall) walls_[wall.Life().slot] = {wall.Life(), i};
        }
        const Mat4& toWorld = sources[i]->Object().WorldMatrix();
        for (const Bounds& local : sources[i]->openings) {
            const Bounds box = local.Transformed(toWorld);
            int beyond = -1;
            for (int j = 0; j < ZoneCount(); ++j) {
                if (j == i || !zones_[j].box.Overlaps(box)) continue;
                if (beyond < 0 || Volume(zones_[j].box) < Volume(zones_[beyond].box)) beyond = j;
            }
            // An opening that touches no other zone leads nowhere and is dropped.
            if (beyond >= 0) openings_.push_back({box, i, beyond});
        }
    }

    eyeZone_ = SmallestHolding(eye);

    outside_ = eyeZone_ < 0 || zones_[eyeZone_].outdoors;
    seen_.assign(zones_.size(), Area{});
    // From outside every zone, those marked as seen from outside show in full and the rest stay
    // empty; no opening is followed.
    if (eyeZone_ < 0) {
        for (int i = 0; i < ZoneCount(); ++i) {
            if (zones_[i].seenFromOutside) seen_[i] = Area::Whole();
        }
        return;
    }
    Look(eyeZone_, Area::Whole(), 0);
    // An eye near the edge of its zone may see past it, into the zone of each point that near.
    const Bounds& own = zones_[eyeZone_].box;
    for (int x = -1; x <= 1; ++x) {
        for (int y = -1; y <= 1; ++y) {
            for (int z = -1; z <= 1; ++z) {
                // The steps point to the sides, edges and corners of a cube round the eye. The
                // tiny offset keeps the middle step, all zeros, from being normalized as a zero
                // vector.
                const Vec3 near = eye + Normalized(Vec3(x, y, z) + Vec3(1e-6f)) * eyeRadius;
                if (eyeRadius <= 0 || own.Contains(near)) continue;
                const int zone = SmallestHolding(near);
                if (zone >= 0) {
                    Look(zone, Area::Whole(), 0);
                    continue;
                }
                // A point in no zone looks in as an outside view does.
                for (int i = 0; i < ZoneCount(); ++i) {
                    if (zones_[i].seenFromOutside) Look(i, Area::Whole(), 0);
                }
            }
        }
    }
    // A hole that overlooks the zones below may be seen from anywhere, over their walls.
    for (int i = 0; i < ZoneCount(); ++i) {
        if (i == eyeZone_) continue;
        for (const Bounds& overlook : zones_[i].overlooks) {
            const Area through = OnScreen(overlook);
            if (!through.Empty()) Look(i, through, 0, false);
        }
    }
    for (int i = 0; i < ZoneCount(); ++i) {
        // Set directly rather than through `Look`, so a doorway shows the joined zone whole but
        // opens no further path beyond it.
        if (Joined(eyeZone_, i) || Joined(i, eyeZone_)) seen_[i] = Area::Whole();
    }
    for (const Lifetime seen : zones_[eyeZone_].visible) {
        // A listed zone that is switched off is not in this view's list and gives -1.
        const int index = IndexOf(seen);
        if (index >= 0) seen_[index] = Area::Whole();
    }
}

// Marks a zone as seen through `area` and goes on through its openings, narrowing the area at
// each. It ends where the zone already holds the area, so loops of rooms do not run forever, and
// at the depth limit.
void ZoneCulling::Look(int zone, const Area& area, int depth, bool outOverTheZones) {
    Area& seen = seen_[zone];
    if (seen.Holds(area)) return;
    seen.Include(area);
    if (depth >= kMostOpeningsInARow) return;
    for (const Opening& opening : openings_) {
        const int beyond = opening.from == zone ? opening.to : opening.to == zone ? opening.from : -1;
        if (beyond < 0) continue;
        // Only what shows through both openings counts: an area with x from -0.2 to 0.3 and an
        // opening from -0.5 to 0.1 leave -0.2 to 0.1.
        const Area through = OnScreen(opening.box).Within(area);
        if (!through.Empty()) Look(beyond, through, depth + 1);
    }
    // Out over the zones below, as a view from outside sees them.
    if (!outOverTheZones) return;
    for (const Bounds& overlook : zones_[zone].overlooks) {
        const Area through = OnScreen(overlook).Within(area);
        if (through.Empty()) continue;
        for (int i = 0; i < ZoneCount(); ++i) {
            if (i != zone && zones_[i].seenFromOutside) Look(i, through, depth + 1);
        }
    }
}

ZoneCulling::Area ZoneCulling::OnScreen(const Bounds& box) const {
    if (!viewProjection_) return Area::Whole();
    Area area;
    int behind = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                         corner & 4 ? box.max.z : box.min.z};
        const Vec4 clip = *viewProjection_ * Vec4(point, 1);
        // Dividing by a `w` near zero or below would throw the corner far off or mirror it, so it
        // is only counted.
        if (clip.w <= 1e-4f) {
            ++behind;
            continue;
        }
        const Vec2 device = Vec2(clip) / clip.w;
        area.Include({device, device});
    }
    // Wholly behind the eye, it shows nowhere; partly, it may spread over the whole view.
    if (behind == 8) return {};
    if (behind > 0) return Area::Whole();
    return area.Within(Area::Whole());
}

bool ZoneCulling::Draws(const Renderer& renderer, const Bounds& bounds) {
    if (zones_.empty()) return true;
    int zone = -1;
    // A listed wall takes its zone from the list, wherever its bounds lie.
    const auto wall = walls_.find(renderer.Life().slot);
    if (wall != walls_.end() && wall->second.first == renderer.Life()) {
        zone = wall->second.second;
        if (outside_ || zones_[zone].wallsSeenFromEverywhere) return true;
    } else {
        Membership& member = members_[renderer.Life().slot];
        // The bounds are compared exactly, so a renderer at rest is placed once and one that moves
        // is placed anew.
        if (member.renderer != renderer.Life() || member.bounds.min != bounds.min || member.bounds.max != bounds.max) {
            member = {renderer.Life(), bounds, ZoneOf(bounds)};
        }
        zone = member.zone;
    }
    if (zone < 0) return true;
    const Area& seen = seen_[zone];
    if (seen.Empty()) return false;
    // A zone seen whole needs no projection of the bounds.
    return seen.IsWhole() || OnScreen(bounds).Meets(seen);
}

// The middle must lie in the zone and the bounds within it grown by `reach`. With x from 0 to 10
// and a reach of 0.5, bounds from 8 to 10.4 belong, while 8 to 11 do not.
int ZoneCulling::ZoneOf(const Bounds& bounds) const {
    const Vec3 middle = bounds.Center();
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < ZoneCount(); ++i) {
        const Zone& zone = zones_[i];
        const Bounds holding = zone.Holding();
        if (!holding.Contains(middle)) continue;
        if (!Encloses({holding.min - zone.reach, holding.max + zone.reach}, bounds)) continue;
        const float distance = glm::distance(holding.ClosestPoint(middle), middle);
        // Volumes come from the plain box, since one raised to infinity could not be ranked by
        // size.
        const bool nearer = best < 0 || distance < bestDistance ||
                            (distance == bestDistance && Volume(zone.box) < Volume(zones_[best].box));
        if (nearer) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

// Where zones nest, the inner one wins; of equal volumes, the first. Gives -1 when none holds the
// point.
int ZoneCulling::SmallestHolding(Vec3 point) const {
    int smallest = -1;
    for (int i = 0; i < ZoneCount(); ++i) {
        if (!zones_[i].box.Contains(point)) continue;
        if (smallest < 0 || Volume(zones_[i].box) < Volume(zones_[smallest].box)) smallest = i;
    }
    return smallest;
}

int ZoneCulling::IndexOf(Lifetime zone) const {
    for (int i = 0; i < ZoneCount(); ++i) {
        if (zones_[i].life == zone) return i;
    }
    return -1;
}

// Looks one way only, from the doorways of `from`, so the caller asks in both directions.
bool ZoneCulling::Joined(int from, int to) const {
    return std::ranges::any_of(zones_[from].doorways, [&](Vec3 doorway) { return zones_[to].box.Contains(doorway); });
}
