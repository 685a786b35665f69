#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"
#include "engine/tween/Tween.h"

class Renderer;

/// On the camera rig: fades the scenery between the camera and the player, what the player stands inside, and the
/// pieces the camera passes through that the eye stands in or beside, to nearly transparent, and fades it back once
/// it no longer hides the player.
class OccludedObjectsFader : public Component {
public:
    /// Which mesh renderers of a found collider fade: those of the object it stands for (the collider's own, or
    /// the nearest one above a bare collider that draws, with every level of its detail), or those and its
    /// children's.
    enum class MeshDetectionType : int { OnlyTheObjectThatHits = 0, IncludeChildren = 1 };

    MeshDetectionType meshDetectionType = MeshDetectionType::OnlyTheObjectThatHits;
    /// Frames between two checks.
    int frameFrequency = 3;
    /// Room of the hit and collider buffers: at most this many occluders a check.
    int maxCheckColliderCount = 5;
    /// Seconds a fade takes.
    float time = 0.3f;
    float minimalOpacity = 0.1f;
    LayerMask layerMask = LayerMask::All();
    /// The player, set by the camera; nothing is checked without one.
    Ref<SceneObject> PlayerTransform;

    int _lastCheckedFrame = 0;
    std::vector<RaycastHit> _raycastHit;
    std::vector<Ref<Collider>> _colliders;
    /// The mesh renderers found by the last check, and the bent bodies of the figures among them.
    std::vector<Ref<Renderer>> _newMeshes;
    /// Materials by identity: the renderers' own copies.
    std::set<MaterialPtr> _oldMaterials;
    std::set<MaterialPtr> _newMaterials;

    /// One check, as the physics step runs it when it is due.
    void Check();

    /// A collider switched off while what it stands for still stands in the way, as the wing of an open door that
    /// bodies walk through: no cast meets it any more, so each check tries the ray against its shape. Forgotten
    /// once its object is gone; only tried while it is off and its object active.
    /// With `notAroundThePlayer`, a piece the player stands or sits inside is left as it is: the gondola the baby
    /// rides in hides nothing of it. A capsule stands for a figure, as a felled thief's: it is tried by the box
    /// round the body bent on its bones below it, which fades with it.
    static void WatchSwitchedOff(Ref<Collider> collider, bool notAroundThePlayer = false);

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;

private:
    int FindOccluders();
    /// Adds the watched colliders the ray from `from` to `to` passes through to the first `count` occluders.
    int AddSwitchedOff(Vec3 from, Vec3 to, int count);
    void CollectRenderers(int occluders);
    void FadeOut();
    void FadeBack();
    Tween FadeTo(const MaterialPtr& material, float opacity);
    void StopFade(const MaterialPtr& material);

    /// The running fade of each material.
    std::map<Material*, Tween> fades_;
    struct Watched {
        Ref<Collider> collider;
        bool notAroundThePlayer = false;
    };
    static std::vector<Watched> switchedOff_;
};

/// On a moving piece that bodies and the camera pass through, such as a ride's gondola, beside a collider of its
/// shape switched off: the camera's fader still fades the piece while it stands between the camera and the player.
class FadesInTheWay : public Component {
protected:
    void OnStarted() override;
};
