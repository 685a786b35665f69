#include "engine/camera/CameraCollision.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

namespace {

/// Units along the line within which a body already touches the ball at the target.
constexpr float kStartsTouching = 1e-3f;
/// Halvings of the line in the search for where its open part ends under furniture: to a 64th of its length.
constexpr int kRoofSearchSteps = 6;
/// Of a hit's normal: a solid met with less of its normal upright than this is a wall, not a top or an underside.
constexpr float kWallNormal = 0.5f;
/// Degrees of the widest swing round to a side.
constexpr float kPastSquare = 120;
/// Units of room the way to where the camera stands may leave short of another's, where neither leaves room enough,
/// before it leaves for that one.
constexpr float kHeldRoom = 0.5f;

}  // namespace

Vec3 CameraCollision::Resolve(Vec3 target, Vec3 wanted, float seconds, bool snap) {
    const float length = glm::distance(target, wanted);
    const Vec3 straight = Normalized(wanted - target);
    if (!enabled || straight == Vec3(0)) {
        pullIn_ = 0;
        turn_ = Vec2(0);
        placed_ = false;
        return wanted;
    }

    // Every cast below looks at the same moment.
    const Physics::QueryRun run;
    cleared_.clear();
    reached_.clear();
    const float enough = std::min(minDistance, length);
    // Where the camera stood last frame counts while it can still be seen from where the target stood then: one that
    // a wall has come between since (a door swung shut) has no side of its own to keep to. That line is the longest
    // cast of a frame in the open, and it is asked only when the answer is wanted: with room enough straight back
    // and the way there reached, the camera stays on the orbit whether it counts or not.
    const bool placed = !snap && placed_;
    const auto steady = [&] { return placed && ReachesOnce(lastTarget_, last_); };
    Vec2 needed(0);
    float neededClear = ClearOnce(target, straight, length);
    bool held = false;
    // Back on the orbit may be on the far side of a wall, as when the target has just gone through a doorway: then
    // the camera turns to a way it reaches from where it stands, and so follows through the doorway rather than
    // cutting through the wall.
    if (neededClear < enough) {
        const bool kept = steady();
        needed = ChooseTurn(target, straight, length, kept, neededClear);
        if (kept) held = Holds(target, straight, length, seconds, needed, neededClear);
    } else if (placed && !ReachesAlong(target, straight, neededClear, length) && steady()) {
        needed = ChooseTurn(target, straight, length, true, neededClear);
        held = Holds(target, straight, length, seconds, needed, neededClear);
    }
    // Held, it stays where it stood: the turn is taken at once, and moves it nowhere.
    if (held || snap || easeOutTime <= 0 || SqrLength(turn_ - needed) < 1e-4f) {
        turn_ = needed;
    } else {
        turn_ = needed + (turn_ - needed) * std::exp(-seconds / easeOutTime);
        // Easing back must not carry the camera through a spot tighter than the one found.
        if (ClearOnce(target, Turned(straight, turn_), length) < std::min(enough, neededClear)) turn_ = needed;
    }
    const Vec3 direction = Turned(straight, turn_);

    // Kept as the shortfall rather than as a distance, so that with nothing in the way the easing has no say in
    // where the camera stands and cannot lag behind the orbit.
    const float blocked = length - OutOfBodies(target, direction, ClearOnce(target, direction, length));
    if (snap || blocked >= pullIn_ || easeOutTime <= 0) {
        pullIn_ = blocked;
    } else {
        pullIn_ = blocked + (pullIn_ - blocked) * std::exp(-seconds / easeOutTime);
    }
    last_ = target + direction * std::max(length - pullIn_, 0.0f);
    lastTarget_ = target;
    placed_ = true;
    return last_;
}

Vec2 CameraCollision::ChooseTurn(Vec3 target, Vec3 straight, float length, bool steady, float& clearance) const {
    const float enough = std::min(minDistance, length);
    // With no place stood on before: the first turn in order that leaves room enough, else the one that leaves the
    // most. With one, only the ways it reaches without passing through a wall count, so that it never jumps to the
    // far side of one: of those that leave room enough the one nearest it (the turn it has, while that still does),
    // tipped no more than `steepRaise` if any is, else the one that leaves the most; with none, the turn it has.
    std::vector<Vec2> turns = Turns();
    if (steady) turns.insert(turns.begin(), {turn_, Vec2(0)});
    Vec2 most(0);
    float mostClear = clearance;
    std::optional<Vec2> nearest;
    float nearestClear = 0;
    float nearestGap = kInfinity;
    bool nearestSteep = true;
    std::optional<Vec2> roomiest;
    float roomiestClear = 0;
    for (const Vec2& turn : turns) {
        const Vec3 direction = Turned(straight, turn);
        // A way near the wanted slope goes before a steep one however near: it looks past the target, not down on it.
        const bool steep = std::abs(turn.y) > steepRaise;
        // Once some way is the nearest, the roomiest is no longer taken: a way is cast only if some room enough
        // along it could stand nearer still.
        if (steady && nearest &&
            (steep == nearestSteep ? !MayStandNearer(target, direction, enough, length, nearestGap) : !nearestSteep)) {
            continue;
        }
        const float clear = ClearOnce(target, direction, length);
        if (!steady && clear >= enough) {
            clearance = clear;
            return turn;
        }
        if (clear > mostClear + 1e-3f) {
            most = turn;
            mostClear = clear;
        }
        if (!steady) continue;
        const float gap = glm::distance(target + direction * clear, last_);
        const bool nearer = clear >= enough && (steep == nearestSteep ? gap < nearestGap : nearestSteep);
        const bool roomier = !nearest && (!roomiest || clear > roomiestClear + 1e-3f);
        // Whether it is reached is asked only of a way that would be taken if it is: the casts cost the most.
        if ((!nearer && !roomier) || !ReachesAlong(target, direction, clear, length)) continue;
        if (nearer) {
            nearest = turn;
            nearestClear = clear;
            nearestGap = gap;
            nearestSteep = steep;
        }
        if (roomier) {
            roomiest = turn;
            roomiestClear = clear;
        }
    }
    if (nearest) {
        clearance = nearestClear;
        return *nearest;
    }
    if (roomiest) {
        clearance = roomiestClear;
        return *roomiest;
    }
    if (steady) {
        // Drawn in along the way it looks, rather than cut through a wall.
        clearance = ClearOnce(target, Turned(straight, turn_), length);
        return turn_;
    }
    clearance = mostClear;
    return most;
}

bool CameraCollision::Holds(Vec3 target, Vec3 straight, float length, float seconds, Vec2& needed,
                            float& clearance) const {
    const std::optional<Vec2> stood = TurnTowards(straight, last_ - target);
    if (!stood) return false;
    const Vec3 direction = Turned(straight, *stood);
    const float enough = std::min(minDistance, length);
    const float clear = ClearOnce(target, direction, length);
    // Truly worse there: less than room enough where `needed` leaves it, clearly less room where neither does, or a
    // wall between where it stands and where it would stand.
    if (clear < (clearance >= enough ? enough : clearance - kHeldRoom) ||
        !ReachesAlong(target, direction, clear, length)) {
        return false;
    }
    if (clearance >= enough) {
        // A way with room enough is taken as ever while the camera eases there; only a cut is held back, and not
        // one down to a way tipped less, as from over the head to beside it.
        if (easeOutTime <= 0) return false;
        const Vec2 eased = needed + (turn_ - needed) * std::exp(-seconds / easeOutTime);
        if (ClearOnce(target, Turned(straight, eased), length) >= enough) return false;
        const float tipped = std::abs(stood->y);
        if (std::abs(needed.y) < tipped - raiseStep / 2 || (tipped > steepRaise && std::abs(needed.y) <= steepRaise)) {
            return false;
        }
    }
    needed = *stood;
    clearance = clear;
    return true;
}

std::optional<Vec2> CameraCollision::TurnTowards(Vec3 straight, Vec3 toward) {
    const Vec2 from(straight.x, straight.z);
    const Vec2 to(toward.x, toward.z);
    if (SqrLength(from) < 1e-8f || SqrLength(to) < 1e-8f) return std::nullopt;
    const float swing = std::atan2(from.y * to.x - from.x * to.y, glm::dot(from, to)) * kRadToDeg;
    const float slope = std::asin(std::clamp(Normalized(toward).y, -1.0f, 1.0f)) * kRadToDeg;
    const float wanted = std::asin(std::clamp(straight.y, -1.0f, 1.0f)) * kRadToDeg;
    return Vec2(swing, slope - wanted);
}

bool CameraCollision::MayStandNearer(Vec3 target, Vec3 direction, float from, float to, float gap) const {
    // The nearest point of that stretch of the line, less a margin far wider than the rounding of a distance.
    const float along = std::clamp(glm::dot(last_ - target, direction), from, to);
    const float margin = 1e-4f * (1 + to + glm::distance(target, last_));
    return glm::distance(target + direction * along, last_) - margin < gap;
}

bool CameraCollision::ReachesAlong(Vec3 target, Vec3 direction, float clear, float length) const {
    // Where it would stand, and where it stands this frame if it is still easing back out.
    return ReachesOnce(last_, target + direction * clear) &&
           ReachesOnce(last_, target + direction * std::min(clear, length - pullIn_));
}

float CameraCollision::ClearOnce(Vec3 target, Vec3 direction, float length) const {
    for (const Cleared& cast : cleared_) {
        if (SameBits(cast.target, target) && SameBits(cast.direction, direction) && SameBits(cast.length, length))
            return cast.clear;
    }
    const float clear = ClearDistance(target, direction, length);
    cleared_.push_back({target, direction, length, clear});
    return clear;
}

bool CameraCollision::ReachesOnce(Vec3 from, Vec3 to) const {
    for (const Reached& line : reached_) {
        if (SameBits(line.from, from) && SameBits(line.to, to)) return line.reaches;
    }
    const bool reaches = Reaches(from, to);
    reached_.push_back({from, to, reaches});
    return reaches;
}

bool CameraCollision::Reaches(Vec3 from, Vec3 to) const {
    const float distance = glm::distance(from, to);
    if (distance < 1e-4f) return true;
    for (const RaycastHit& hit :
         Physics::RaycastAll({from, (to - from) / distance}, distance, collideAgainst, QueryTriggers::Ignore)) {
        if (Blocks(hit) && std::abs(hit.normal.y) < kWallNormal) return false;
    }
    return true;
}

float CameraCollision::OutOfBodies(Vec3 target, Vec3 direction, float distance) const {
    if (keepOutOf == LayerMask{} || distance <= 0) return distance;
    // Nearest first. A body the ball already touches at the target (the target's own, or one close beside it) is no
    // help to stand in front of: it is passed over.
    const std::vector<RaycastHit> hits =
        Physics::SphereCastAll({target, direction}, bodyMargin, distance, keepOutOf, QueryTriggers::Ignore);
    // Drawn in before the nearest body the camera's ball overlaps; there it may touch one standing nearer still.
    for (size_t step = 0; step < hits.size(); ++step) {
        const std::vector<Ref<Collider>> around =
            Physics::OverlapSphere(target + direction * distance, bodyMargin, keepOutOf, QueryTriggers::Ignore);
        const auto inside = std::find_if(hits.begin(), hits.end(), [&](const RaycastHit& hit) {
            return hit.distance > kStartsTouching && hit.distance < distance && hit.collider &&
                   hit.collider->Object().Tag() != ignoreTag && !HoldsFollowed(hit.collider->Object()) &&
                   std::find(around.begin(), around.end(), hit.collider) != around.end();
        });
        if (inside == hits.end()) break;
        distance = inside->distance;
    }
    return distance;
}

bool CameraCollision::HoldsFollowed(const SceneObject& body) const {
    for (Ref<SceneObject> at = followed; at; at = at->Parent()) {
        if (&*at == &body) return true;
    }
    return false;
}

std::vector<Vec2> CameraCollision::Turns() const {
    std::vector<Vec2> turns;
    if (raiseStep <= 0) return turns;
    // A little up first, as over a low piece of furniture or off the floor; then round to either side, level and
    // then raised, as along a wall the target has its back to, and past square out of a corner; then steeply up
    // over the target, as in a small room; only then down, as under a low roof.
    float up = raiseStep;
    for (; up <= std::min(steepRaise, maxRaise) + 1e-3f; up += raiseStep) turns.push_back({0, up});
    for (const float side : {30.0f, 60.0f, 90.0f}) {
        for (const float raised : {0.0f, 30.0f}) {
            turns.push_back({side, raised});
            turns.push_back({-side, raised});
        }
    }
    turns.push_back({kPastSquare, 0});
    turns.push_back({-kPastSquare, 0});
    for (; up <= maxRaise + 1e-3f; up += raiseStep) turns.push_back({0, up});
    for (float down = raiseStep; down <= maxRaise + 1e-3f; down += raiseStep) turns.push_back({0, -down});
    return turns;
}

Vec3 CameraCollision::Turned(Vec3 direction, Vec2 turn) {
    if (turn == Vec2(0)) return direction;
    const Vec3 flat = AroundAxis(turn.x, kUp) * Vec3(direction.x, 0, direction.z);
    if (SqrLength(flat) < 1e-8f) return direction;
    const float slope = std::asin(std::clamp(direction.y, -1.0f, 1.0f)) * kRadToDeg;
    const float turned = std::clamp(slope + turn.y, kTopMargin - 90, 90 - kTopMargin) * kDegToRad;
    return Normalized(flat) * std::cos(turned) + kUp * std::sin(turned);
}

bool CameraCollision::Blocks(const RaycastHit& hit) const {
    if (!hit.collider || hit.collider->Object().Tag() == ignoreTag) return false;
    const Vec3 size = hit.collider->WorldBounds().Size();
    return std::max({size.x, size.y, size.z}) > ignoreSmallerThan;
}

float CameraCollision::ClearDistance(Vec3 target, Vec3 direction, float length) const {
    float clear = length;
    // Nearest first; the ball starts at the target, so what the target stands inside is not hit.
    for (const RaycastHit& hit :
         Physics::SphereCastAll({target, direction}, radius, length, collideAgainst, QueryTriggers::Ignore)) {
        if (!Blocks(hit)) continue;
        clear = std::min(hit.distance, length);
        break;
    }
    // Nor is a wall that the target stands closer to than the ball's radius, which the ball would then pass
    // through: a line sees it, and the camera stops where it is still a radius off the wall's face, which for a
    // line that grazes the wall is near the target (and a turn is looked for).
    for (const RaycastHit& hit :
         Physics::RaycastAll({target, direction}, clear + radius, collideAgainst, QueryTriggers::Ignore)) {
        if (!Blocks(hit)) continue;
        const float facing = std::max(-glm::dot(direction, hit.normal), 0.05f);
        clear = std::min(clear, std::max(hit.distance - radius / facing, 0.0f));
        break;
    }
    // Under a table the line meets nothing, for it runs below the top and between the legs. Only the open part is
    // kept, unless the target is under there too; the line leaves the open part once, so halving finds its end.
    const float top = target.y + headroom;
    if (headroom > 0 && clear > 0 && Roofed(target + direction * clear, top) && !Roofed(target, top)) {
        float open = 0;
        float roofed = clear;
        for (int step = 0; step < kRoofSearchSteps; ++step) {
            const float middle = (open + roofed) / 2;
            (Roofed(target + direction * middle, top) ? roofed : open) = middle;
        }
        clear = open;
    }
    return clear;
}

bool CameraCollision::Roofed(Vec3 point, float top) const {
    if (point.y >= top) return false;
    for (const RaycastHit& hit :
         Physics::RaycastAll({point, kUp}, top - point.y, collideAgainst, QueryTriggers::Ignore)) {
        if (Blocks(hit)) return true;
    }
    return false;
}
