/*
 * Lays tweens out on a sequence's time line by adding children to its record, each with a start in
 * seconds, and stretching the record's duration to hold them. Every builder call comes down to
 * Place, Shift or a longer duration, and TweenCore::PlaceChildren later plays the children in list
 * order. A call on an ended sequence changes nothing.
 */
#include "engine/tween/TweenSequence.h"

#include "engine/tween/TweenRecord.h"
#include "engine/tween/Tweens.h"

namespace {

/// Puts the tween in at `start`, after the others or, for one put in front, before them; false when either has
/// ended or the tween cannot go in. Parts due at the same moment play in that order.
bool Place(TweenId sequence, Tween tween, double start, bool inFront = false) {
    TweenRecord* r = TweenCore::Find(sequence);
    const TweenRecord* child = TweenCore::Find(tween.Id());
    if (!r || !child || child->started || child->nested || tween.Id() == sequence) return false;
    TweenCore::Nest(tween.Id());
    r->children.insert(inFront ? r->children.begin() : r->children.end(), {tween.Id(), start});
    r->lastChildStart = start;
    // The length is read now, so a delay or loops must be set on the tween before it goes in. On a
    // line of 1.2 s, a 0.3 s tween put at 1.2 makes it 1.5; put at 0.5 it leaves 1.2.
    r->duration = std::max(r->duration, static_cast<float>(start + child->Length()));
    return true;
}

/// Moves everything in the sequence `seconds` later.
void Shift(TweenId sequence, double seconds) {
    TweenRecord* r = TweenCore::Find(sequence);
    if (!r) return;
    for (TweenChild& child : r->children) child.start += seconds;
    r->duration += static_cast<float>(seconds);
}

}  // namespace

TweenSequence& TweenSequence::Append(Tween tween) {
    if (const TweenRecord* r = TweenCore::Find(id_)) Place(id_, tween, r->duration);
    return *this;
}

TweenSequence& TweenSequence::Join(Tween tween) {
    if (const TweenRecord* r = TweenCore::Find(id_)) Place(id_, tween, r->lastChildStart);
    return *this;
}

TweenSequence& TweenSequence::Prepend(Tween tween) {
    const TweenRecord* child = TweenCore::Find(tween.Id());
    // Refused before the shift, since Place would turn such a tween down only after the others had
    // moved.
    if (!TweenCore::Find(id_) || !child || child->started || child->nested) return *this;
    Shift(id_, child->Length());
    Place(id_, tween, 0, true);
    return *this;
}

TweenSequence& TweenSequence::Insert(float seconds, Tween tween) {
    Place(id_, tween, std::max(seconds, 0.0f));
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    // lastChildStart stays as it is, so a Join after the gap still starts with the tween put in
    // last.
    if (TweenRecord* r = TweenCore::Find(id_)) r->duration += std::max(seconds, 0.0f);
    return *this;
}

TweenSequence& TweenSequence::PrependInterval(float seconds) {
    Shift(id_, std::max(seconds, 0.0f));
    return *this;
}

TweenSequence& TweenSequence::AppendCallback(Callback<> callback) {
    if (const TweenRecord* r = TweenCore::Find(id_)) InsertCallback(r->duration, std::move(callback));
    return *this;
}

TweenSequence& TweenSequence::InsertCallback(float seconds, Callback<> callback) {
    const TweenRecord* r = TweenCore::Find(id_);
    if (!r) return *this;
    const Tween call = Tweens::Delay(r->owner, 0).OnComplete(std::move(callback));
    // Left out of the sequence, the delay would stay on the running list and call back by itself.
    if (!Place(id_, call, std::max(seconds, 0.0f))) call.Kill();
    return *this;
}
