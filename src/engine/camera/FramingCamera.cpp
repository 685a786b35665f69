#include "engine/camera/FramingCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace {

/// How much each wish weighs in the choice of a heading: room in the scenery and the front of whom it faces, then
/// subjects seen side by side, and a little the shorter swing. The front outweighs the room for standing back in a
/// narrow room: a side view from nearer sees who holds the baby, a back view from further off sees only its back.
constexpr float kRoomWeight = 3;
constexpr float kFrontWeight = 2;
constexpr float kApartWeight = 1;
constexpr float kNearWeight = 0.25f;
constexpr float kSightWeight = 2;
/// A way from which the figures overflow their part even through the widest lens, where the room holds the view,
/// counts against itself by the share of them cut off, above all the other wishes together: a side view that sees who
/// holds the baby but shows half of them off the screen's edge is worth less than a view from behind that shows them
/// whole.
constexpr float kWholeWeight = 12;
/// Another thief across the view hides who caught the baby as a wall would, and is walked round by the view.
constexpr float kBystanderWeight = 2;
/// Units: the ball swept from the view to each subject's middle for those in the way.
constexpr float kBystanderRadius = 0.3f;
/// Seconds for a change of the screen offset to close most of the way.
constexpr float kOffsetEase = 0.35f;
/// Seconds the figures may overflow their part through the widest lens, walked up to a view that the room holds
/// near, before it chooses again once.
constexpr float kCrowdedSeconds = 0.5f;
/// Units over the floor the subjects stand on at which the view must see each of them: low, for a baby held in the
/// arms is soon laid down at its catcher's feet, where furniture in the way would hide it.
constexpr float kSightHeight = 1;
/// Units from where the view chose its way beyond which subjects that come to rest stand somewhere else.
constexpr float kMovedOn = 1;
/// Units a second below which the subjects' middle counts as still, and seconds of that for them to be at rest.
constexpr float kStillSpeed = 0.3f;
constexpr float kStillSeconds = 0.5f;
/// Of the line from a subject low down to the view: the share clear of the scenery below which it counts as hidden.
constexpr float kSeenWhole = 0.95f;
/// A way that stands the view among the figures is taken only where every way does.
constexpr float kAmongFiguresWeight = 100;
/// Units a figure reaches out of its body's collider at most: a head drawn big, an arm held out.
constexpr float kFigureReach = 3;
/// Points along a swing at which it is looked at for walls and figures before it is taken.
constexpr int kSwingSamples = 12;
/// Units short of the collision's least distance at which a point of the swing counts as held there.
constexpr float kHeldSlack = 1e-2f;
/// Units apart at which subjects count as standing apart, rather than one holding the other.
constexpr float kApart = 1.5f;
/// Units in front of the view within which a figure's box counts as round the view itself, which no turn fits in.
constexpr float kAmongFigures = 0.5f;
/// Turns towards a fit, each from the one before: the turn across shifts the figures up or down a little.
constexpr int kFitPasses = 3;
/// Units to a side of whom it faces past which the others' figures, together, count as lying on that side.
constexpr float kHeldAside = 0.3f;
/// A wall or a big piece of furniture nearer the view than the subjects across much of the screen fills that side of
/// the picture with a blur of wallpaper: such a way counts against itself as a want of room does, by how much of the
/// screen it fills past the share that a room's side walls fill in any view.
constexpr float kNearSceneryWeight = 3;
constexpr float kNearSceneryAllowed = 0.25f;
/// Of the subjects' depth in the view: scenery on a line across the screen nearer than this counts as in front.
constexpr float kNearerThan = 0.75f;
/// The lines tried across the screen, from -1 to 1: columns at the aim's height and halfway up from it, where the
/// floor in front of the subjects lies beyond them, so only what stands up counts.
constexpr float kLinesAcross[] = {-0.9f, -0.6f, -0.3f, 0, 0.3f, 0.6f, 0.9f};
constexpr float kLinesUp[] = {0, 0.5f};
/// Another's figure nearer the view than the subjects, lying or standing, fills that part of the picture with a
/// coat or an arm: a way counts against itself by how much of the screen they fill, as near scenery does, though
/// none is allowed, and low down too, for a figure lies on the floor, which the lines there see past.
constexpr float kNearFiguresWeight = kNearSceneryWeight;
constexpr float kFigureLines[] = {-0.9f, -0.6f, -0.3f, 0, 0.3f, 0.6f, 0.9f};
/// Another's figure between the view and a subject's, standing a step in front of it or to a side (a baby dressed as a
/// toy chest, a thief fallen at its feet), hides what it stands across: a way counts against itself by the share of
/// the lines out to the subjects' figures that pass through one, as by those a bush's leaves hide. The lines go to
/// points over each figure as the view sees it: its middle and either side, low down and high up, in shares of its
/// box's half sizes.
constexpr float kHiddenWeight = kSightWeight;
constexpr float kHiddenAcross[] = {-0.6f, 0, 0.6f};
constexpr float kHiddenUp[] = {-0.5f, 0.5f};

/// The heading, as an orbit counts it, of a way out from the aim point.
float HeadingOf(Vec3 outward) {
    return std::atan2(-outward.x, -outward.z) * kRadToDeg;
}

/// From -180 to 180.
float Wrapped(float degrees) {
    return std::remainder(degrees, 360.0f);
}

Vec3 FlatNormal(Vec3 v) {
    return Normalized(Vec3(v.x, 0, v.z));
}

/// Whether the segment from `from` to `to` passes through the box.
bool Crosses(const Bounds& box, Vec3 from, Vec3 to) {
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float along = to[axis] - from[axis];
        if (std::abs(along) < 1e-6f) {
            if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return false;
            continue;
        }
        float near = (box.min[axis] - from[axis]) / along;
        float far = (box.max[axis] - from[axis]) / along;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

/// Adds to `boxes` the box of each mesh of kind `R` drawn under `root`: of one drawn finer near and coarser far
/// off, the coarsest shape only, which is enough and the cheapest to bend; those not drawn, as the skins not worn,
/// are left out.
template <class R>
void CoarsestBoxes(const SceneObject& root, std::vector<Bounds>& boxes) {
    std::vector<Ref<R>> meshes;
    std::vector<Ref<LodGroup>> details;
    std::vector<const Renderer*> finer;
    root.CollectInChildren(meshes, Search::ActiveOnly);
    root.CollectInChildren(details, Search::ActiveOnly);
    for (const Ref<LodGroup>& detail : details) {
        for (size_t level = 0; level + 1 < detail->levels.size(); ++level) {
            for (const Ref<Renderer>& renderer : detail->levels[level].renderers) finer.push_back(&*renderer);
        }
    }
    for (const Ref<R>& mesh : meshes) {
        if (!mesh->Enabled() || std::find(finer.begin(), finer.end(), &*mesh) != finer.end()) continue;
        const Bounds box = mesh->Bounds();
        if (box.min.x <= box.max.x) boxes.push_back(box);
    }
}

}  // namespace

float FramingCamera::StandBack(std::span<const Bounds> figures, Vec3 aim, Vec3 out, Quat offset) const {
    Vec2 low;
    Vec2 high;
    const Vec3 eye = aim + out * distance_;
    const Vec2 room = RoomHigh() - RoomLow();
    if (room.x <= 0 || room.y <= 0 || !ScreenBox(figures, eye, offset * LookAlong(-out), fieldOfView, low, high)) {
        return distance_;
    }
    // As `BackOff` reckons it: their size on the screen goes as one over their distance.
    const float over = std::max((high.x - low.x) / room.x, (high.y - low.y) / room.y);
    return std::clamp(distance_ * over, distance_, std::max(farthest, distance_));
}

float FramingCamera::WholeShare(std::span<const Bounds> figures, Vec3 eye, Vec3 aim, Quat offset) const {
    Vec2 low;
    Vec2 high;
    const Vec2 room = RoomHigh() - RoomLow();
    if (room.x <= 0 || room.y <= 0 || figures.empty()) return 1;
    if (SqrLength(aim - eye) < 1e-6f ||
        !ScreenBox(figures, eye, offset * LookAlong(aim - eye), std::max(widestFieldOfView, fieldOfView), low, high)) {
        return 0;
    }
    const float over = std::max((high.x - low.x) / room.x, (high.y - low.y) / room.y);
    return over > 1 ? 1 / over : 1;
}

float FramingCamera::FarthestWholeShare() const {
    Vec3 middle;
    if (!Middle(middle)) return 1;
    const Vec3 aim(middle.x, aimY_, middle.z);
    const Vec3 eye = aim + Outward(heading_, pitch) * std::max(farthest, distance_);
    return WholeShare(Figures(), eye, aim, AroundAxis(screenOffset, kUp));
}

Vec3 FramingCamera::Outward(float heading, float pitch) {
    const float down = pitch * kDegToRad;
    return AroundAxis(heading, kUp) * Vec3(0, std::sin(down), -std::cos(down));
}

bool FramingCamera::Middle(Vec3& middle) const {
    Vec3 sum(0);
    int count = 0;
    for (const Ref<SceneObject>& subject : subjects) {
        if (!subject) continue;
        sum += subject->Position();
        ++count;
    }
    if (count == 0) return false;
    middle = sum / static_cast<float>(count);
    return true;
}

void FramingCamera::Settle(Vec3 aim) {
    std::vector<Vec3> standing;
    for (const Ref<SceneObject>& subject : subjects) {
        if (subject) standing.push_back(subject->Position());
    }
    float span = 0;
    Vec3 apart(0);
    float floor = std::numeric_limits<float>::max();
    for (const Vec3& at : standing) floor = std::min(floor, at.y);
    for (size_t i = 0; i < standing.size(); ++i) {
        for (size_t j = i + 1; j < standing.size(); ++j) {
            const Vec3 between(standing[j].x - standing[i].x, 0, standing[j].z - standing[i].z);
            if (glm::length(between) > span) {
                span = glm::length(between);
                apart = Normalized(between);
            }
        }
    }
    // A baby held in the arms does not widen the picture.
    distance_ = std::clamp(distance + std::max(span - kApart, 0.0f), distance, std::max(distance, maxDistance));

    const std::vector<Bounds> figures = figureMargin > 0 ? FigureBoxes() : std::vector<Bounds>{};
    const Vec3 forward = facing ? FlatNormal(facing->Forward()) : Vec3(0);
    const Vec3 right = facing ? FlatNormal(facing->Right()) : Vec3(0);
    // A baby held in the arms lies curled against the holder's chest, towards one shoulder: from the front on the
    // other side its back hides the holder's face, from that side both faces are seen. The view prefers that side.
    float aside = 0;
    for (const Ref<SceneObject>& subject : subjects) {
        if (!subject || subject == facing || !facing) continue;
        const Bounds figure = FigureOf(*subject);
        const Vec3 middle = figure.min.x <= figure.max.x ? figure.Center() : subject->Position();
        aside += glm::dot(middle - facing->Position(), right);
    }
    const float preferredSide = aside > kHeldAside ? 1.0f : aside < -kHeldAside ? -1.0f : 0.0f;
    const std::vector<Bounds> leafy = SeeThroughScenery(aim);
    const std::vector<Bounds> drawn = Figures();
    std::vector<Bounds> otherFigures;
    for (const Ref<SceneObject>& other : others) {
        if (!other || AmongSubjects(*other)) continue;
        const Bounds figure = DrawnOf(*other);
        if (figure.min.x <= figure.max.x) otherFigures.push_back(figure);
    }
    const Quat offset = AroundAxis(screenOffset, kUp);
    float best = -1e9f;
    const int tried = std::max(headings, 1);
    for (int i = 0; i < tried; ++i) {
        const float heading = -180 + 360.0f * static_cast<float>(i) / static_cast<float>(tried);
        const Vec3 out = Outward(heading, pitch);
        const Vec3 flat = FlatNormal(out);
        // The room is wanted as far out as the view will stand: further than the settled distance where the figures
        // are too big for their part from there, and it stands back for them. Judged short of that, a way that leaves
        // the settled distance but too little for the figures to fit, even through the widest lens, would count as
        // roomy, and be chosen again each time they overflow it.
        const float reach = std::max(StandBack(drawn, aim, out, offset), distance_);
        const float room = collision.ClearDistance(aim, out, reach);
        float score = kRoomWeight * room / reach;
        const Vec3 eye = aim + out * room;
        score -= kWholeWeight * (1 - WholeShare(drawn, eye, aim, offset));
        float seen = 0;
        for (const Vec3& at : standing) {
            seen += SeenShare(Vec3(at.x, floor + kSightHeight, at.z), eye, leafy);
        }
        score += kSightWeight * seen / static_cast<float>(standing.size());
        score -= kNearSceneryWeight * std::max(NearSceneryShare(eye, aim) - kNearSceneryAllowed, 0.0f) /
                 (1 - kNearSceneryAllowed);
        if (bystanders != LayerMask{}) score += kBystanderWeight * ClearOfBystanders(eye);
        if (!otherFigures.empty()) {
            score -= kNearFiguresWeight * NearFiguresShare(eye, aim, otherFigures);
            score -= kHiddenWeight * HiddenShare(eye, otherFigures);
        }
        if (AmongFigures(figures, eye)) score -= kAmongFiguresWeight;
        if (forward != Vec3(0)) {
            const float off = std::acos(std::clamp(glm::dot(flat, forward), -1.0f, 1.0f)) * kRadToDeg;
            // Off to the right counts up from the front, off to the left down. Best three-quarters on, on the side
            // the baby lies towards if it lies to one: the front's own share, either side, and as much again more
            // on that side as on the other, where the baby's back hides the holder's face, less. Behind the
            // profile no face is seen from either side, and the sides draw together towards the back; the other
            // side stays worth more than the back near its profile, where the holder still shows the baby held out
            // in front of it, which its back hides from behind.
            const float across = glm::dot(flat, right) >= 0 ? off : -off;
            const float share = std::cos(off * kDegToRad) * std::cos(sideAngle * kDegToRad);
            const float lean = std::sin(sideAngle * kDegToRad);
            const float aside = lean * (off <= 90 ? std::sin(off * kDegToRad) : 1 + std::cos(off * kDegToRad));
            const float front = preferredSide == 0            ? std::cos((off - sideAngle) * kDegToRad)
                                : across * preferredSide >= 0 ? share + aside
                                                              : share - aside;
            score += kFrontWeight * front;
        }
        if (span > kApart) score += kApartWeight * (1 - glm::dot(flat, apart) * glm::dot(flat, apart));
        score += kNearWeight * std::cos(Wrapped(heading - fromHeading_) * kDegToRad);
        if (score > best) {
            best = score;
            heading_ = heading;
        }
    }
}

CameraPose FramingCamera::ComputePose(float seconds, bool snap) {
    Vec3 middle;
    if (!Middle(middle)) return last_;
    // Subjects left out or taken in move the middle at once, by up to half the way between them: it chooses again,
    // and eases there from where it stands, as for a walk off.
    std::vector<const SceneObject*> framed;
    for (const Ref<SceneObject>& subject : subjects) {
        if (subject) framed.push_back(&*subject);
    }
    const bool regrouped = framed != framed_;
    framed_ = std::move(framed);
    const bool walkedOff = !snap && (regrouped || glm::length(Flat(middle - settledMiddle_)) > resettleDistance);
    if (snap || walkedOff) {
        resighted_ = false;
        roomed_ = false;
        cornered_ = false;
    }
    const float before = still_;
    still_ = !snap && glm::distance(middle, lastMiddle_) <= kStillSpeed * seconds ? still_ + seconds : 0;
    lastMiddle_ = middle;
    const bool cameToRest = before < kStillSeconds && still_ >= kStillSeconds;
    // Come to rest elsewhere than where the view chose its way, as a catcher who carries the baby a few steps to lay
    // it down: the room along that way may be gone there, so the view may look again for room once more.
    if (cameToRest && glm::length(Flat(middle - settledMiddle_)) > kMovedOn) roomed_ = false;
    // Once settled, a subject that comes to rest out of sight (a baby laid down behind a bush) is looked for once
    // from elsewhere; if none of the ways sees it either, the view stays.
    const bool hidden =
        !snap && !walkedOff && !resighted_ && cameToRest && swung_ >= swingSeconds && LowDownHidden(last_.position);
    if (hidden) resighted_ = true;
    // Once settled, figures that come up to a view the room holds near, and fill it even through the widest lens,
    // are looked at once from elsewhere, where the room may leave more.
    const bool crowded =
        !snap && !walkedOff && !hidden && !roomed_ && crowded_ >= kCrowdedSeconds && swung_ >= swingSeconds;
    if (crowded) roomed_ = true;
    const bool strayed = walkedOff || hidden || crowded;
    if (snap) backOff_ = 0;
    if (snap || strayed) {
        // The height is kept from then on: a baby laid down from the arms would otherwise lower the view into what
        // it made room over.
        aimY_ = middle.y + aimHeight;
        settledMiddle_ = middle;
    }
    const Vec3 aim(middle.x, aimY_, middle.z);
    offset_ = snap ? screenOffset : screenOffset + (offset_ - screenOffset) * std::exp(-seconds / kOffsetEase);
    const Quat offset = AroundAxis(offset_, kUp);

    bool cut = crowded;
    if (snap || strayed) {
        // From the view as it stands, so that neither the cut to this camera nor a new choice shows.
        swung_ = swingSeconds;
        const Ref<Camera> main = Camera::Main();
        const Vec3 from = strayed ? last_.position : (main ? main->Object().Position() : aim);
        const Vec3 out = from - aim;
        if (SqrLength(out) > 1e-4f) {
            fromHeading_ = HeadingOf(out);
            fromPitch_ = std::asin(std::clamp(out.y / glm::length(out), -1.0f, 1.0f)) * kRadToDeg;
            fromDistance_ = glm::length(out);
            fromRotation_ = strayed ? last_.rotation : main->Object().Rotation();
            swung_ = 0;
        }
        Settle(aim);
        // Cut rather than swung: the way round from a view the room holds near passes through the walls.
        if (crowded) swung_ = swingSeconds;
        if (swingOnlyWhereClear && swung_ < swingSeconds && !SwingClear(aim)) {
            swung_ = swingSeconds;
            cut = true;
        }
    } else {
        swung_ += seconds;
    }

    Vec3 position = Place(aim, seconds, snap || cut);
    // Figures come up to the view, or walls that draw it in among them: it looks from elsewhere in this frame,
    // before one shows them from so near; from the end of its swing, else from the way round that keeps clear of
    // them. Where none does, it stays until they walk off.
    if (figureMargin > 0 && !cornered_) {
        const std::vector<Bounds> boxes = FigureBoxes();
        if (AmongFigures(boxes, position) && swung_ < swingSeconds) {
            swung_ = swingSeconds;
            position = Place(aim, seconds, true);
        }
        if (AmongFigures(boxes, position)) {
            settledMiddle_ = middle;
            Settle(aim);
            position = Place(aim, seconds, true);
            cornered_ = AmongFigures(boxes, position);
        }
    }
    const Swung swing = SwungAt(swung_);
    const Vec3 view = aim - position;
    const std::vector<Bounds> figures = Figures();
    const Quat fitted = Fitted(
        figures, position, offset * LookAlong(SqrLength(view) > 1e-6f ? view : -Outward(swing.heading, swing.down)));
    const Quat rotation = swing.along < 1 ? Slerp(fromRotation_, fitted, swing.along) : fitted;
    BackOff(figures, position, fitted, aim, seconds);
    Widen(figures, position, fitted, seconds, snap);

    Object().SetPosition(position);
    Object().SetRotation(rotation);
    last_ = {position, rotation, Lens()};
    return last_;
}

FramingCamera::Swung FramingCamera::SwungAt(float seconds) const {
    const float t = swingSeconds > 0 ? Clamp01(seconds / swingSeconds) : 1;
    // Eased at both ends.
    const float along = t * t * (3 - 2 * t);
    return {along, fromHeading_ + Wrapped(heading_ - fromHeading_) * along,
            along >= 1 ? pitch : Lerp(fromPitch_, pitch, along),
            (along >= 1 ? distance_ : Lerp(fromDistance_, distance_, along)) + backOff_};
}

Vec3 FramingCamera::Place(Vec3 aim, float seconds, bool snap) {
    const Swung swing = SwungAt(swung_);
    Vec3 middle;
    const bool settled = !snap && swung_ >= swingSeconds && Middle(middle);
    if (!settled || glm::length(Flat(middle - heldMiddle_)) > kMovedOn) held_ = kInfinity;
    Vec3 position = collision.Resolve(aim, aim + Outward(swing.heading, swing.down) * swing.away, seconds, snap);
    const float out = glm::distance(aim, position);
    const float before = drawnOut_;
    drawnOut_ = out;
    if (!settled) return position;
    // The collision eases back out as ever; the view stays where the scenery drew it in to. Still easing out from
    // where it was drawn in along its swing, it goes on.
    if (out > held_) {
        position = aim + (position - aim) * (held_ / out);
        drawnOut_ = held_;
    } else if (collision.PullIn() > 0 && out < before - kHeldSlack) {
        if (held_ == kInfinity) heldMiddle_ = middle;
        held_ = out;
    }
    return position;
}

bool FramingCamera::SwingClear(Vec3 aim) const {
    const std::vector<Bounds> figures = FigureBoxes();
    // Where it stands along the swing, from the view as it stood to the way chosen: held in by the scenery, but not
    // turned.
    std::vector<Vec3> eyes{aim + Outward(fromHeading_, fromPitch_) * fromDistance_};
    for (int step = 1; step <= kSwingSamples; ++step) {
        const Swung swing = SwungAt(swingSeconds * static_cast<float>(step) / kSwingSamples);
        const Vec3 out = Outward(swing.heading, swing.down);
        const float clear = collision.ClearDistance(aim, out, swing.away);
        // Held nearer than the collision keeps it, which it would turn up over the walls or aside along them.
        if (clear < std::min(collision.minDistance, swing.away) - kHeldSlack) return false;
        eyes.push_back(aim + out * clear);
    }
    const std::vector<Bounds> leafy = SeeThroughScenery(aim);
    const auto behindLeaves = [&](Vec3 eye) {
        return std::any_of(leafy.begin(), leafy.end(), [&](const Bounds& box) {
            return box.Contains(eye) || std::any_of(figures.begin(), figures.end(), [&](const Bounds& figure) {
                       return Crosses(box, eye, figure.Center());
                   });
        });
    };
    for (size_t at = 1; at < eyes.size(); ++at) {
        // Through the wall from the point before, or out of the room through a doorway or a window, with the wall
        // between it and where the swing ends; in among the figures, or in or behind the leaves of a plant.
        if (!collision.Reaches(eyes[at - 1], eyes[at]) || !collision.Reaches(eyes[at], eyes.back()) ||
            AmongFigures(figures, eyes[at]) || behindLeaves(eyes[at])) {
            return false;
        }
    }
    return true;
}

float FramingCamera::SeenShare(Vec3 low, Vec3 eye, const std::vector<Bounds>& leafy) const {
    // Nothing fades what the view looks through: a bush's leaves would hide a baby laid down behind them.
    if (std::any_of(leafy.begin(), leafy.end(), [&](const Bounds& box) { return Crosses(box, low, eye); })) return 0;
    const float length = glm::distance(low, eye);
    return length > 1e-3f ? collision.ClearDistance(low, (eye - low) / length, length) / length : 1;
}

template <class Near>
float FramingCamera::ShareOfLines(Vec3 eye, Vec3 aim, std::span<const float> ups, std::span<const float> acrosses,
                                  Near near) const {
    const Vec3 view = aim - eye;
    if (SqrLength(view) < 1e-6f) return 0;
    const Ref<Camera> camera = Camera::Main();
    const float tanUp = std::tan(fieldOfView * 0.5f * kDegToRad);
    const Vec2 tangents(tanUp * (camera ? camera->Aspect() : 1), tanUp);
    // As it will look once settled: turned aside by the screen offset.
    const Quat rotation = AroundAxis(screenOffset, kUp) * LookAlong(view);
    const Vec3 forward = rotation * Vec3(0, 0, 1);
    const float depth = glm::dot(view, forward);
    if (depth <= 0) return 0;
    int lines = 0;
    int nearer = 0;
    for (const float up : ups) {
        for (const float across : acrosses) {
            const Vec3 way = Normalized(rotation * Vec3(across * tangents.x, up * tangents.y, 1));
            ++lines;
            // As far along the line as the subjects stand deep in the view.
            if (near(way, depth / glm::dot(way, forward))) ++nearer;
        }
    }
    return static_cast<float>(nearer) / static_cast<float>(lines);
}

float FramingCamera::NearSceneryShare(Vec3 eye, Vec3 aim) const {
    return ShareOfLines(eye, aim, kLinesUp, kLinesAcross, [&](Vec3 way, float reach) {
        return collision.ClearDistance(eye, way, reach) < reach * kNearerThan;
    });
}

float FramingCamera::NearFiguresShare(Vec3 eye, Vec3 aim, const std::vector<Bounds>& figures) const {
    return ShareOfLines(eye, aim, kFigureLines, kFigureLines, [&](Vec3 way, float reach) {
        const Vec3 end = eye + way * (reach * kNearerThan);
        return std::any_of(figures.begin(), figures.end(),
                           [&](const Bounds& figure) { return Crosses(figure, eye, end); });
    });
}

float FramingCamera::HiddenShare(Vec3 eye, const std::vector<Bounds>& figures) const {
    int lines = 0;
    int hidden = 0;
    for (const Ref<SceneObject>& subject : subjects) {
        if (!subject) continue;
        const Bounds figure = FigureOf(*subject);
        if (figure.min.x > figure.max.x) continue;
        const Vec3 middle = figure.Center();
        const Vec3 half = figure.Size() * 0.5f;
        // Across the view, and how far the box reaches that way from its middle.
        const Vec3 across = FlatNormal(glm::cross(middle - eye, kUp));
        const float wide = std::abs(across.x) * half.x + std::abs(across.z) * half.z;
        for (const float up : kHiddenUp) {
            for (const float side : kHiddenAcross) {
                const Vec3 at = middle + across * (side * wide) + kUp * (up * half.y);
                ++lines;
                if (std::any_of(figures.begin(), figures.end(),
                                [&](const Bounds& other) { return Crosses(other, eye, at); })) {
                    ++hidden;
                }
            }
        }
    }
    return lines > 0 ? static_cast<float>(hidden) / static_cast<float>(lines) : 0;
}

bool FramingCamera::LowDownHidden(Vec3 eye) const {
    Vec3 middle;
    if (!Middle(middle)) return false;
    float floor = std::numeric_limits<float>::max();
    for (const Ref<SceneObject>& subject : subjects) {
        if (subject) floor = std::min(floor, subject->Position().y);
    }
    const std::vector<Bounds> leafy = SeeThroughScenery(middle);
    for (const Ref<SceneObject>& subject : subjects) {
        if (!subject) continue;
        const Vec3 at = subject->Position();
        if (SeenShare(Vec3(at.x, floor + kSightHeight, at.z), eye, leafy) < kSeenWhole) return true;
    }
    return false;
}

std::vector<Bounds> FramingCamera::SeeThroughScenery(Vec3 aim) const {
    std::vector<Bounds> boxes;
    std::vector<const SceneObject*> pieces;
    for (const Ref<Collider>& solid : Physics::OverlapSphere(aim, std::max(distance_, maxDistance),
                                                             collision.collideAgainst, QueryTriggers::Ignore)) {
        if (!solid || solid->Object().Tag() != collision.ignoreTag) continue;
        // The piece the solid belongs to, drawn whole: leaves and branches reach well outside the solid.
        const SceneObject* piece = solid->Object().Parent() ? solid->Object().Parent().Get() : &solid->Object();
        if (AmongSubjects(*piece) || std::find(pieces.begin(), pieces.end(), piece) != pieces.end()) continue;
        pieces.push_back(piece);
        const Bounds box = DrawnBounds(*piece);
        if (box.min.x <= box.max.x) boxes.push_back(box);
    }
    return boxes;
}

bool FramingCamera::AmongSubjects(const SceneObject& object) const {
    for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
        for (const Ref<SceneObject>& subject : subjects) {
            if (subject && &*subject == at) return true;
        }
    }
    return false;
}

float FramingCamera::ClearOfBystanders(Vec3 eye) const {
    int lines = 0;
    int clear = 0;
    for (const Ref<SceneObject>& subject : subjects) {
        if (!subject) continue;
        const Bounds figure = FigureOf(*subject);
        const Vec3 middle = figure.min.x <= figure.max.x ? figure.Center() : subject->Position();
        const float length = glm::distance(eye, middle);
        ++lines;
        if (length < 1e-3f) {
            ++clear;
            continue;
        }
        bool blocked = false;
        for (const RaycastHit& hit : Physics::SphereCastAll({eye, (middle - eye) / length}, kBystanderRadius, length,
                                                            bystanders, QueryTriggers::Ignore)) {
            if (hit.collider && !AmongSubjects(hit.collider->Object())) {
                blocked = true;
                break;
            }
        }
        clear += blocked ? 0 : 1;
    }
    return lines > 0 ? static_cast<float>(clear) / static_cast<float>(lines) : 1;
}

void FramingCamera::MeshBoxes(const SceneObject& subject, std::vector<Bounds>& boxes) {
    // As bent: the bones' culling box is loose, twice a baby's width. The pose is bent once a frame for drawing
    // whoever asks first.
    CoarsestBoxes<SkinnedMeshRenderer>(subject, boxes);
}

Bounds FramingCamera::FigureOf(const SceneObject& subject) {
    std::vector<Bounds> boxes;
    MeshBoxes(subject, boxes);
    Bounds figure = Bounds::Empty();
    for (const Bounds& box : boxes) {
        figure.Include(box.min);
        figure.Include(box.max);
    }
    return figure;
}

Bounds FramingCamera::DrawnOf(const SceneObject& other) {
    const Bounds figure = FigureOf(other);
    if (figure.min.x <= figure.max.x) return figure;
    // Dressed as a prop, its figure put away: the prop's meshes, the coarsest of each, as for a figure.
    std::vector<Bounds> boxes;
    CoarsestBoxes<MeshRenderer>(other, boxes);
    Bounds drawn = Bounds::Empty();
    for (const Bounds& box : boxes) {
        drawn.Include(box.min);
        drawn.Include(box.max);
    }
    return drawn;
}

std::vector<Bounds> FramingCamera::FigureBoxes() const {
    std::vector<Bounds> boxes;
    for (const Ref<SceneObject>& subject : subjects) {
        if (!subject) continue;
        const Bounds figure = FigureOf(*subject);
        if (figure.min.x <= figure.max.x) boxes.push_back(figure);
    }
    return boxes;
}

bool FramingCamera::AmongFigures(const std::vector<Bounds>& figures, Vec3 eye) const {
    if (figureMargin <= 0) return false;
    const auto within = [&](const Bounds& figure) {
        return glm::distance(eye, glm::clamp(eye, figure.min, figure.max)) < figureMargin;
    };
    if (std::any_of(figures.begin(), figures.end(), within)) return true;
    // Nor nearer anyone else's figure, who walks up to the view as the catcher does.
    if (bystanders == LayerMask{}) return false;
    for (const Ref<Collider>& body :
         Physics::OverlapSphere(eye, figureMargin + kFigureReach, bystanders, QueryTriggers::Ignore)) {
        if (!body || AmongSubjects(body->Object())) continue;
        const Bounds figure = FigureOf(body->Object());
        if (figure.min.x <= figure.max.x && within(figure)) return true;
    }
    return false;
}

std::vector<Bounds> FramingCamera::Figures() const {
    std::vector<Bounds> boxes;
    for (const Ref<SceneObject>& subject : subjects) {
        if (subject) MeshBoxes(*subject, boxes);
    }
    return boxes;
}

bool FramingCamera::ScreenBox(std::span<const Bounds> figures, Vec3 position, Quat rotation, Vec2& low,
                              Vec2& high) const {
    return ScreenBox(figures, position, rotation, Lens(), low, high);
}

bool FramingCamera::ScreenBox(std::span<const Bounds> figures, Vec3 position, Quat rotation, float lens, Vec2& low,
                              Vec2& high) const {
    if (figures.empty()) return false;
    const Ref<Camera> camera = Camera::Main();
    const float tanUp = std::tan(lens * 0.5f * kDegToRad);
    const Vec2 tangents(tanUp * (camera ? camera->Aspect() : 1), tanUp);
    const Quat inverse = glm::inverse(rotation);
    low = Vec2(kInfinity);
    high = Vec2(-kInfinity);
    // Each box on its own: the corners of one box round them all stand well out past the figure, where a head and
    // an arm held out reach different ways.
    for (const Bounds& box : figures) {
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 at(corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                          corner & 4 ? box.max.z : box.min.z);
            const Vec3 local = inverse * (at - position);
            if (local.z < kAmongFigures) return false;
            const Vec2 screen = Vec2(local.x, local.y) / (local.z * tangents);
            low = glm::min(low, screen);
            high = glm::max(high, screen);
        }
    }
    return true;
}

Quat FramingCamera::Fitted(std::span<const Bounds> figures, Vec3 position, Quat rotation) const {
    const Ref<Camera> camera = Camera::Main();
    const float tanUp = std::tan(Lens() * 0.5f * kDegToRad);
    const Vec2 tangents(tanUp * (camera ? camera->Aspect() : 1), tanUp);
    const Vec2 lowest = RoomLow();
    const Vec2 highest = RoomHigh();
    for (int pass = 0; pass < kFitPasses; ++pass) {
        Vec2 low;
        Vec2 high;
        if (!ScreenBox(figures, position, rotation, low, high)) return rotation;
        // Across, whole where they fit, else centred in their part; up and down, whole where they fit, else the heads
        // at the top. Each as the screen point that must move (an edge, or the middle) and where it goes: under
        // perspective an edge far out moves further than the middle for the same turn, so the turn is reckoned from
        // the edge.
        Vec2 from = (low + high) * 0.5f;
        Vec2 to = from;
        if (high.x - low.x > highest.x - lowest.x) {
            to.x = (lowest.x + highest.x) * 0.5f;
        } else if (low.x < lowest.x) {
            from.x = low.x;
            to.x = lowest.x;
        } else if (high.x > highest.x) {
            from.x = high.x;
            to.x = highest.x;
        }
        if (high.y > highest.y || high.y - low.y > highest.y - lowest.y) {
            from.y = high.y;
            to.y = highest.y;
        } else if (low.y < lowest.y) {
            from.y = low.y;
            to.y = lowest.y;
        }
        const Vec2 shift = to - from;
        if (std::abs(shift.x) < 1e-4f && std::abs(shift.y) < 1e-4f) break;
        // Turned right, the view shows what it sees further left; tipped down, higher up.
        const float right = std::atan(from.x * tangents.x) - std::atan(to.x * tangents.x);
        const float down = std::atan(to.y * tangents.y) - std::atan(from.y * tangents.y);
        rotation = AroundAxis(right * kRadToDeg, kUp) * rotation * AroundAxis(down * kRadToDeg, kRight);
    }
    return rotation;
}

void FramingCamera::BackOff(std::span<const Bounds> figures, Vec3 position, Quat rotation, Vec3 aim, float seconds) {
    Vec2 low;
    Vec2 high;
    if (!ScreenBox(figures, position, rotation, fieldOfView, low, high)) return;
    const Vec2 room = RoomHigh() - RoomLow();
    if (room.x <= 0 || room.y <= 0) return;
    // The figures' size on the screen goes as one over their distance: from here, the distance at which they fill
    // their part, beyond the settled one.
    const float over = std::max((high.x - low.x) / room.x, (high.y - low.y) / room.y);
    const float wanted =
        std::clamp(glm::distance(position, aim) * over - distance_, 0.0f, std::max(farthest - distance_, 0.0f));
    backOff_ = wanted + (backOff_ - wanted) * std::exp(-seconds / kOffsetEase);
}

void FramingCamera::Widen(std::span<const Bounds> figures, Vec3 position, Quat rotation, float seconds, bool snap) {
    float wanted = fieldOfView;
    Vec2 low;
    Vec2 high;
    const Vec2 room = RoomHigh() - RoomLow();
    if (widestFieldOfView > fieldOfView && room.x > 0 && room.y > 0 && !figures.empty()) {
        if (ScreenBox(figures, position, rotation, fieldOfView, low, high)) {
            // Where the view stands, as near as the scenery lets it: how much bigger than their part the figures
            // are through the lens as it is meant to be, and the lens that many times wider across.
            const float over = std::max((high.x - low.x) / room.x, (high.y - low.y) / room.y);
            const float tanUp = std::tan(fieldOfView * 0.5f * kDegToRad);
            wanted = 2 * std::atan(tanUp * over) * kRadToDeg;
        } else {
            // The view stands among the figures: no lens takes them in.
            wanted = kInfinity;
        }
    }
    crowded_ = !snap && wanted > widestFieldOfView && widestFieldOfView > fieldOfView ? crowded_ + seconds : 0;
    wanted = std::clamp(wanted, fieldOfView, std::max(widestFieldOfView, fieldOfView));
    const float now = Lens();
    lens_ = snap ? wanted : wanted + (now - wanted) * std::exp(-seconds / kOffsetEase);
}
