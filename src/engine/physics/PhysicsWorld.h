#pragma once

// The collision library stays behind this header: only the physics sources include it.

#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeContact.h"
#include "engine/scene/LayerMask.h"

class Joint;

inline btVector3 ToBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 ToVec3(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat ToQuat(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform ToBt(Vec3 position, Quat rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

/// A collider's side of the world: its shape, built for the object's scale, and its own collision object, which is
/// in the world unless a body carries the shape instead.
struct ColliderBody {
    explicit ColliderBody(Collider& owner);
    ~ColliderBody();

    /// Where the shape stands: the object's pose with the centre offset.
    btTransform Pose() const;
    /// Rebuilds the shape when the collider's fields or its object's scale changed. True when it did.
    bool RefreshShape();
    /// What stands for it in the world: its body's, or its own.
    btCollisionObject& Active();
    const btCollisionObject& Active() const;
    /// Follows the object's transform and the trigger flag.
    void Sync();
    /// The object's transform version, as `TransformVersion` reads it; while listed, read from the object again only
    /// once its transform has gone stale.
    uint32_t ObjectVersion() {
        if (!watched) return owner.Object().TransformVersion();
        if (objectStale.set) {
            seenVersion = watched->TransformVersion();
            objectStale.set = false;
        }
        return seenVersion;
    }
    void WatchObject();
    void UnwatchObject();

    // What every sync looks at comes first, together, ahead of the large collision object.
    Collider& owner;
    uint32_t serial;
    ColliderShape built;
    Vec3 builtScale{0};
    /// The object's transform version that `builtScale` was last found true at: the scale holds while it does.
    uint32_t scaleVersion = 0;
    uint32_t version = 0;
    /// Its shape or pose changed since the last trigger report, so what it touched then says nothing of now.
    bool moved = true;
    bool trigger = false;
    /// Its owner is a character controller, which the world moves as a kinematic object; found once on listing.
    bool controller = false;
    /// Active and enabled: it meets things and is found.
    bool listed = false;
    /// Its own collision object is in the world.
    bool placed = false;
    /// The body it gives its shape to.
    Rigidbody* rigidbody = nullptr;
    /// The object watched while listed, its mark, and the version read when the mark was last taken down.
    SceneObject* watched = nullptr;
    SceneObject::StaleMark objectStale;
    uint32_t seenVersion = 0;
    /// Among the world's pending colliders, which the next sync visits.
    bool pending = false;
    /// How many of the world's ignored pairs name it: with none, no pair of it need be looked up.
    uint32_t ignoredPairs = 0;
    /// Whether anything on its object hears a contact's begin and end, or its stay. Components only ever join an
    /// object, so only those that joined since the last look are asked.
    bool HearsContacts() { return HeardUpToDate().contacts; }
    bool HearsContactStay() { return HeardUpToDate().stays; }
    struct Heard {
        size_t upTo = 0;
        bool contacts = false;
        bool stays = false;
    };
    /// Most of the time no component has joined since the last look, which is told here without a call.
    const Heard& HeardUpToDate() {
        return heard.upTo == owner.Object().Components().size() ? heard : LookAtJoinedComponents();
    }
    const Heard& LookAtJoinedComponents();
    Heard heard;
    /// The centre its own object was last placed with.
    Vec3 placedCenter{0};

    /// Where its body stood at the last trigger report: a body that has not moved since changes no contact.
    btTransform reportedPose = btTransform::getIdentity();
    /// Its own object's box in the broadphase is the one its shape and pose give, and stays so until either changes:
    /// the step need not work it out again.
    bool boxKept = false;
    btCollisionObject object;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> unscaledMesh;
};

struct RigidbodyBody {
    explicit RigidbodyBody(Rigidbody& owner);
    ~RigidbodyBody();

    /// Takes the shape of the first solid collider of its object, or keeps the one it has.
    void BindShape();
    void ReleaseShape();
    void ApplyMassProperties();
    void ApplyGravityFlag();
    btTransform Pose() const;
    /// Before a step: kinematic bodies follow their objects, others are moved there when the object was moved.
    void SyncIn();
    /// After a step: the object stands where the body is. True when it was moved there.
    bool WriteBack();
    Vec3 ShapeCenterOffset() const;

    Rigidbody& owner;
    uint32_t serial;
    btEmptyShape empty;
    std::unique_ptr<btRigidBody> body;
    ColliderBody* shapeOwner = nullptr;
    const btCollisionShape* boundShape = nullptr;
    uint32_t version = 0;
    bool placed = false;
};

struct JointLink {
    std::unique_ptr<btTypedConstraint> constraint;
    Rigidbody* a = nullptr;
    Rigidbody* b = nullptr;
};

/// A pair of colliders that touch, one of them a trigger. `a` entered the world first.
struct ContactPair {
    uint32_t a = 0;
    uint32_t b = 0;
    Ref<Collider> first;
    Ref<Collider> second;

    bool operator<(const ContactPair& other) const { return a != other.a ? a < other.a : b < other.b; }
    bool SameAs(const ContactPair& other) const { return a == other.a && b == other.b; }
};

struct PhysicsWorld {
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The run's world, made on first use.
    static PhysicsWorld& Get();
    /// Null once the run has ended.
    static PhysicsWorld* IfExists();

    // Membership.
    void List(ColliderBody& collider);
    /// Its own collision object is in the world while it is listed and no body carries its shape.
    void UpdatePlacement(ColliderBody& collider);
    void Unlist(ColliderBody& collider);
    void Place(RigidbodyBody& body);
    void Unplace(RigidbodyBody& body);
    void ListJoint(Joint& joint);
    void UnlistJoint(Joint& joint);
    void Unlink(Joint& joint);
    void UnlinkJointsOf(const Rigidbody& body);
    void LinkPendingJoints();

    /// Whether the two may touch at all: neither disabled, not on the same object, not ignored.
    bool Meets(const ColliderBody& a, const ColliderBody& b) const;
    bool Meets(const btCollisionObject* a, const btCollisionObject* b) const;
    bool LayersMeet(int layer1, int layer2) const { return (layerMatrix[layer1] >> layer2 & 1) != 0; }
    bool PairIgnored(uint32_t serial1, uint32_t serial2) const;

    /// Has the next sync visit the collider, which must be listed.
    void Pend(ColliderBody& collider);
    /// Brings every collider along, but for the triggers on layers outside `triggerLayers`: those may wait for a
    /// later sync, as nothing but a query that can find them, or the trigger report, looks at where they stand.
    void SyncAll(uint32_t triggerLayers = ~0u);
    /// What a query does first: SyncAll, for the layers whose triggers it can find, once only within a run of
    /// queries; a later query of the run that can find triggers on other layers brings those triggers along too.
    void SyncForQuery(uint32_t triggerLayers);
    /// The colliders' part of SyncAll.
    void SyncColliders(uint32_t triggerLayers);
    void Simulate(float seconds);
    /// `justSimulated`: called straight after Simulate, so that since its sync only the bodies have moved.
    void ReportTriggers(bool justSimulated = false);

    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;

    Vec3 gravity = kGravity;
    std::array<uint32_t, kLayerCount> layerMatrix;
    /// Serial pairs, smaller first, sorted.
    std::vector<std::pair<uint32_t, uint32_t>> ignoredPairs;
    uint32_t nextSerial = 1;

    /// By serial, so that everything is walked in the same order in every run.
    std::vector<ColliderBody*> colliders;
    /// The listed colliders whose objects have gone stale, or that a sync passed over, since they were last synced:
    /// while no collider's fields have changed, these are all that a sync need visit. In no order.
    std::vector<ColliderBody*> pending;
    std::vector<ColliderBody*> syncing;
    /// The count of collider edits as of the last sync that looked at every collider.
    uint64_t editsSeen = ~uint64_t{0};
    std::vector<RigidbodyBody*> bodies;
    std::vector<Joint*> joints;

    // Trigger contacts, as of the last step.
    std::vector<ContactPair> contacts;
    /// Reused from step to step so that a warm step allocates nothing.
    std::vector<ContactPair> freshContacts;
    /// The pairs whose shapes were measured against each other at the last report, and whether they touched: a
    /// pair where neither has moved since is not measured again.
    struct PairTest {
        /// The pair's two serials, the smaller in the high half: pairs order by it as by their serials, in one
        /// comparison.
        uint64_t pair;
        bool touching;
        /// Within the report that made it: where the pair's two stand in the sweep, the smaller serial first.
        uint32_t sweptA = 0;
        uint32_t sweptB = 0;
        static uint64_t Of(uint32_t a, uint32_t b) { return uint64_t{a} << 32 | b; }
        uint32_t A() const { return static_cast<uint32_t>(pair >> 32); }
        uint32_t B() const { return static_cast<uint32_t>(pair); }
        bool operator<(const PairTest& other) const { return pair < other.pair; }
    };
    std::vector<PairTest> tested;
    std::vector<PairTest> freshTested;
    /// The colliders that are triggers, carried by bodies or characters' capsules, by serial: the only ones a report
    /// looks at. Made again once `moversStale` says that a collider came, went or became or stopped being one.
    std::vector<ColliderBody*> movers;
    bool moversStale = true;
    /// The movers of a report with their broadphase boxes, by the boxes' low x; kept for the next report, which starts
    /// from this order, until the movers change.
    struct Swept {
        btVector3 min;
        btVector3 max;
        uint32_t serial;
        bool trigger;
        ColliderBody* body;
    };
    std::vector<Swept> sweep;
    /// The sweep's cores, as far as a report has made them, and for each whether it has: 0 not yet, 1 made, 2 none.
    std::vector<ShapeCore> cores;
    std::vector<uint8_t> coreMade;
    struct Report {
        ContactPair pair;
        int kind;
    };
    std::vector<Report> reports;
    std::vector<RigidbodyBody*> writeOrder;
    /// Some collider's box in the broadphase may not be the one its shape and pose give: the next step looks at
    /// every collider rather than at those that vary alone.
    bool unkeptBoxes = true;
    /// The last step moved the object of some body, and so perhaps colliders under it.
    bool wroteBack = false;
    bool reporting = false;
    /// Runs of queries open, and whether one of them has synced.
    int queryRuns = 0;
    bool syncedForRun = false;
    /// The layers whose triggers the run has brought along.
    uint32_t runTriggerLayers = 0;
};

/// The collider that a collision object stands for, when it is listed.
const ColliderBody* ListedCollider(const btCollisionObject* object);
