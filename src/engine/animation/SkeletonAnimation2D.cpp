/*
 * Plays several keyed animations at once on a flat figure and works out where each slot is drawn.
 * StepAll hands the frame's time to the active players; Update moves the track clocks on, and Pose
 * then rebuilds the whole result from the set-up values, the tracks in rising order and the bones'
 * parents. SetAnimation and ClearTrack only change tracks, so their effect shows at the next
 * Update. Tracks and posed sprites point into the skeleton, so after it is replaced Update does
 * nothing until Initialise has run again, directly or through SetAnimation.
 */
#include "engine/animation/SkeletonAnimation2D.h"

#include <algorithm>
#include <cmath>

#include "engine/base/ActiveList.h"
#include "engine/base/Faults.h"
#include "engine/base/Log.h"
#include "engine/base/RunStatic.h"
#include "engine/time/Time.h"

namespace {

RunStatic<ActiveList<SkeletonAnimation2D>> players;

// The key in force at `time`, with `share` set to how far it is towards the next. The share is 0
// outside the keys, so a share above 0 promises that a next key exists. The list must not be
// empty.
template <class Value>
const Skeleton2D::Key<Value>* Before(const std::vector<Skeleton2D::Key<Value>>& keys, float time, float& share) {
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Skeleton2D::Key<Value>& key) { return t < key.time; });
    share = 0;
    if (after == keys.begin()) return &keys.front();
    if (after == keys.end()) return &keys.back();
    const auto before = after - 1;
    const float span = after->time - before->time;
    // Keys at 1 and 3 give a time of 1.5 the share 0.5 / 2 = 0.25.
    share = span > 0 ? (time - before->time) / span : 1;
    return &*before;
}

template <class Value>
Value Sample(const std::vector<Skeleton2D::Key<Value>>& keys, float time) {
    float share = 0;
    const Skeleton2D::Key<Value>* before = Before(keys, time, share);
    if (share <= 0) return before->value;
    // Rotations are mixed as plain numbers of degrees: half way from 350 to 10 is 180, while a key
    // at 370 carries on forward through 360.
    return before->value + ((before + 1)->value - before->value) * share;
}

Color SampleColor(const std::vector<Skeleton2D::Key<Color>>& keys, float time) {
    float share = 0;
    const Skeleton2D::Key<Color>* before = Before(keys, time, share);
    return share <= 0 ? before->value : before->value + ((before + 1)->value - before->value) * share;
}

// Scales first, then turns, then moves: at 90 degrees, scale (2, 1) and position (5, 0), the point
// (1, 0) lands on (5, 2).
glm::mat3 Compose(Vec2 position, float degrees, Vec2 scale) {
    const float c = std::cos(degrees * kDegToRad);
    const float s = std::sin(degrees * kDegToRad);
    // Columns: the turned and scaled axes, then the position.
    return glm::mat3(glm::vec3(c * scale.x, s * scale.x, 0), glm::vec3(-s * scale.y, c * scale.y, 0),
                     glm::vec3(position, 1));
}

}  // namespace

void SkeletonAnimation2D::Initialise() {
    // The tracks point at animations inside the skeleton they were set from, so none may outlive a
    // change of skeleton.
    tracks_.clear();
    // Kept only to be compared with the current skeleton, never to be read through.
    initialisedFor_ = skeleton.get();
    initialised_ = skeleton != nullptr;
    Pose();
}

void SkeletonAnimation2D::SetAnimation(int track, std::string_view animation, bool loop) {
    if (track < 0) return;
    // Must come before the track is written, as Initialise clears them all.
    if (!HasState()) Initialise();
    // Lower tracks not yet used are made empty: setting track 2 first leaves 0 and 1 playing
    // nothing.
    if (tracks_.size() <= static_cast<size_t>(track)) tracks_.resize(track + 1);
    const Skeleton2D::Animation* found = skeleton ? skeleton->Find(animation) : nullptr;
    if (!found) Log::Warning("{}: no 2D animation \"{}\"", Object().Name(), animation);
    tracks_[track] = {found, loop, 0};
}

void SkeletonAnimation2D::ClearTrack(int track) {
    if (track >= 0 && static_cast<size_t>(track) < tracks_.size()) tracks_[track] = {};
}

std::string_view SkeletonAnimation2D::Current(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size() || !tracks_[track].animation) return {};
    return tracks_[track].animation->name;
}

float SkeletonAnimation2D::TrackTime(int track) const {
    return track >= 0 && static_cast<size_t>(track) < tracks_.size() ? tracks_[track].time : 0;
}

bool SkeletonAnimation2D::IsComplete(int track) const {
    // An empty track counts as complete, so waiting on an animation that was not found ends at
    // once.
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size() || !tracks_[track].animation) return true;
    const Track& playing = tracks_[track];
    return !playing.loop && playing.time >= playing.animation->length;
}

void SkeletonAnimation2D::Update(float seconds) {
    if (!HasState()) return;
    for (Track& track : tracks_) {
        // The time is left unwrapped for TrackTime and IsComplete; Pose wraps or clamps its own
        // copy.
        if (track.animation) track.time += seconds * timeScale_;
    }
    Pose();
}

void SkeletonAnimation2D::Pose() {
    posed_.clear();
    if (!skeleton) return;
    const Skeleton2D& figure = *skeleton;

    bones_.resize(figure.bones.size());
    // Starting again from the set-up values lets a bone fall back to them once no track keys it
    // any more.
    for (size_t i = 0; i < figure.bones.size(); ++i) {
        bones_[i] = {figure.bones[i].position, figure.bones[i].rotation, figure.bones[i].scale};
    }
    posed_.resize(figure.slots.size());
    for (size_t i = 0; i < figure.slots.size(); ++i) {
        posed_[i].sprite = figure.slots[i].sprite;
        posed_[i].color = figure.slots[i].color;
    }

    for (const Track& track : tracks_) {
        if (!track.animation) continue;
        // The small floor keeps an animation of length 0 from being wrapped by zero.
        const float length = std::max(track.animation->length, 1e-4f);
        const float time = track.loop ? Wrap(track.time, length) : std::min(track.time, length);
        for (const Skeleton2D::BoneTimeline& timeline : track.animation->bones) {
            if (timeline.bone < 0 || static_cast<size_t>(timeline.bone) >= bones_.size()) continue;
            Local& bone = bones_[timeline.bone];
            // Values are replaced, not blended, which is what lets a later track win.
            if (!timeline.positions.empty()) bone.position = Sample(timeline.positions, time);
            if (!timeline.rotations.empty()) bone.rotation = Sample(timeline.rotations, time);
            if (!timeline.scales.empty()) bone.scale = Sample(timeline.scales, time);
        }
        for (const Skeleton2D::SlotTimeline& timeline : track.animation->slots) {
            if (timeline.slot < 0 || static_cast<size_t>(timeline.slot) >= posed_.size()) continue;
            if (!timeline.sprites.empty()) {
                float share = 0;
                // Names cannot be mixed, so the share is ignored and the key holds until the next.
                posed_[timeline.slot].sprite = Before(timeline.sprites, time, share)->value;
            }
            if (!timeline.colors.empty()) posed_[timeline.slot].color = SampleColor(timeline.colors, time);
        }
    }

    // Parents come before their children, so one pass gives every bone its place in the figure.
    world_.resize(bones_.size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        const glm::mat3 local = Compose(bones_[i].position, bones_[i].rotation, bones_[i].scale);
        const int parent = figure.bones[i].parent;
        // Only an earlier parent has its matrix ready in this pass; a bone with any other parent
        // index is placed as a root.
        world_[i] = parent >= 0 && static_cast<size_t>(parent) < i ? world_[parent] * local : local;
    }
    for (size_t i = 0; i < posed_.size(); ++i) {
        const int bone = figure.slots[i].bone;
        // A slot without a valid bone is drawn at the figure's origin, unturned and unscaled.
        posed_[i].transform = bone >= 0 && static_cast<size_t>(bone) < world_.size() ? world_[bone] : glm::mat3(1);
    }
}

void SkeletonAnimation2D::OnActivated() {
    players->Add(this);
}

void SkeletonAnimation2D::OnDeactivated() {
    // The list holds plain pointers, so a player has to leave it here.
    players->Remove(this);
}

void SkeletonAnimation2D::StepAll() {
    // Read once, so that every player moves on by the same time.
    const float seconds = Time::Delta();
    players->ForEach([&](SkeletonAnimation2D& player) {
        Faults::Guard(typeid(SkeletonAnimation2D), [&] { player.Update(seconds); });
    });
}
