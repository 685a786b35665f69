#include "gameplay/world/rides/TrackRide.h"

#include "engine/tween/Tweens.h"
#include "gameplay/characters/Character.h"
#include "gameplay/disguise/Effectable.h"

void TrackRide::GetWayPoints() {
    listPos.clear();
    if (!doPath) return;
    for (const ::SceneObject* point : doPath->Children()) listPos.push_back(point->Position());
}

void TrackRide::OnSensedByPlayer(const InteractableEvent::Args& /*args*/, bool usable) {
    SetOutline(usable);
    ShowPanelButton(ButtonType(), usable);
}

void TrackRide::BoardRider(bool tagForCamera, Callback<> seated) {
    ::Character* rider = CharacterOf(effectable);
    if (!rider || !train || !sitPos) return;
    if (tagForCamera) SetTag(effectable, true);
    Board(*rider);
    MovePlayerIn(rider->Object(), train, *sitPos, true, 1, std::move(seated));
}

void TrackRide::Drive(const std::vector<Vec3>& points, Callback<> arrived) {
    if (!train) return;
    ::SceneObject& carriage = *train;
    Tweens::Path(carriage, points, speed, kPathSubdivisions)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .SetLookAhead(kLookAhead)
        .SetOwner(this)
        // The carriage leans into slopes but never rolls.
        .OnUpdate({this,
                   [this] {
                       if (!train) return;
                       const Vec3 angles = train->Euler();
                       train->SetEuler({angles.x, angles.y, 0});
                   }})
        .OnComplete(std::move(arrived));
}

void TrackRide::DropRider() {
    ::Character* rider = CharacterOf(effectable);
    if (!rider || !outPos) return;
    // The slide is free again as its rider hops off: one who boards meanwhile is the use then going on, and the hop's
    // end lets go of the rider who left, not of the one now seated.
    const Ref<Effectable> leaving = effectable;
    const auto hopped = [this, leaving] {
        if (effectable == leaving) {
            EndMoverNClearEffectable();
            return;
        }
        EndMoverNClearEffectable(leaving);
        FinishedInteraction().Raise(this);
    };
    MovePlayerIn(rider->Object(), cacheOldParent, *outPos, false, 2, {this, hopped});
}
