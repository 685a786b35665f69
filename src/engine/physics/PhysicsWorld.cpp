#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

#include "engine/base/Faults.h"
#include "engine/base/RunStatic.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Joint.h"
#include "engine/physics/ShapeContact.h"
#include "engine/render/MeshData.h"

namespace {

RunStatic<PhysicsWorld> theWorld;

/// How far a box in the broadphase reaches past its shape, in units.
constexpr float kBroadphaseMargin = 0.25f;

/// Contact manifolds, and pair algorithms, held ready in Bullet's pools.
constexpr int kContactPoolSize = 512;

/// Shapes thinner than this confuse the solver, in units.
constexpr float kThinnest = 1e-3f;

enum ReportKind { kEnter, kStay, kExit };

/// Lets the layers, the ignored pairs and the trigger flag decide which pairs the simulation looks at.
class FilteringDispatcher : public btCollisionDispatcher {
public:
    FilteringDispatcher(btCollisionConfiguration* configuration, const PhysicsWorld& world)
        : btCollisionDispatcher(configuration), world_(world) {}

    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return btCollisionDispatcher::needsCollision(a, b) && world_.Meets(a, b);
    }

private:
    const PhysicsWorld& world_;
};

/// The dynamics world, with the step's pass over every object's broadphase box cut short for a still collider: the
/// broadphase already holds the box it was handed when the collider last moved, so it is left alone, and the
/// broadphase in time files it with the things that stand still. The objects whose boxes are worked out at every step
/// are listed, in the order they stand in the world, so that while no object comes or goes and every still collider
/// keeps its box, a step visits only them.
class StillBoxesWorld : public btDiscreteDynamicsWorld {
public:
    StillBoxesWorld(PhysicsWorld& world, btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                    btConstraintSolver* solver, btCollisionConfiguration* configuration)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), world_(world) {}

    void updateAabbs() override {
        if (m_forceUpdateAllAabbs && !objectsChanged_ && !world_.unkeptBoxes) {
            for (btCollisionObject* object : varying_) updateSingleAabb(object);
            return;
        }
        varying_.clear();
        for (int i = 0; i < m_collisionObjects.size(); i++) {
            btCollisionObject* object = m_collisionObjects[i];
            auto* collider = static_cast<ColliderBody*>(object->getUserPointer());
            // Only a collider's own static object: bodies, and controllers that the world moves, vary each step.
            const bool varies = !collider || &collider->object != object || !object->isStaticObject();
            if (varies) varying_.push_back(object);
            if (!m_forceUpdateAllAabbs && !object->isActive()) continue;
            if (varies) {
                updateSingleAabb(object);
                continue;
            }
            if (collider->boxKept) continue;
            updateSingleAabb(object);
            collider->boxKept = true;
        }
        objectsChanged_ = !m_forceUpdateAllAabbs;
        world_.unkeptBoxes = false;
    }

    void addCollisionObject(btCollisionObject* object, int group, int mask) override {
        objectsChanged_ = true;
        btDiscreteDynamicsWorld::addCollisionObject(object, group, mask);
    }
    void removeCollisionObject(btCollisionObject* object) override {
        objectsChanged_ = true;
        btDiscreteDynamicsWorld::removeCollisionObject(object);
    }
    void addRigidBody(btRigidBody* body) override {
        objectsChanged_ = true;
        btDiscreteDynamicsWorld::addRigidBody(body);
    }
    void addRigidBody(btRigidBody* body, int group, int mask) override {
        objectsChanged_ = true;
        btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
    }
    void removeRigidBody(btRigidBody* body) override {
        objectsChanged_ = true;
        btDiscreteDynamicsWorld::removeRigidBody(body);
    }

private:
    PhysicsWorld& world_;
    std::vector<btCollisionObject*> varying_;
    bool objectsChanged_ = true;
};

/// The broadphase, with a collider's move looking for new pairs among the bodies alone. A collider's own object
/// pairs with nothing else: every collider's group is the still one, which its mask leaves out. A move that takes
/// its box out of its tree node would otherwise walk both trees over every other collider's box to find them.
class BodyPairingBroadphase : public btDbvtBroadphase {
public:
    explicit BodyPairingBroadphase(const PhysicsWorld& world) : world_(world) {}

    void setAabb(btBroadphaseProxy* moved, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override {
        auto* proxy = static_cast<btDbvtProxy*>(moved);
        if ((proxy->m_collisionFilterMask & btBroadphaseProxy::StaticFilter) != 0) {
            return btDbvtBroadphase::setAabb(moved, aabbMin, aabbMax, dispatcher);
        }
        // The tree work stays as it is; only the search for pairs is put off, and done here instead.
        const bool fixedBefore = proxy->stage == STAGECOUNT;
        const btDbvtVolume before = proxy->leaf->volume;
        const bool deferred = m_deferedcollide;
        m_deferedcollide = true;
        btDbvtBroadphase::setAabb(moved, aabbMin, aabbMax, dispatcher);
        m_deferedcollide = deferred;
        if (deferred || (!fixedBefore && !NotEqual(before, proxy->leaf->volume))) return;
        for (const RigidbodyBody* body : world_.bodies) {
            auto* other = static_cast<btDbvtProxy*>(body->body->getBroadphaseHandle());
            if (!other || other == proxy || !Intersect(other->leaf->volume, proxy->leaf->volume)) continue;
            m_paircache->addOverlappingPair(other, proxy);
        }
        // The next step's clean-up goes over every pair, as after the walks it used to count for.
        m_newpairs = std::max(m_newpairs, m_paircache->getNumOverlappingPairs());
    }

private:
    const PhysicsWorld& world_;
};

std::unique_ptr<btCollisionShape> BuildShape(const ColliderShape& shape, Vec3 scale, btTriangleMesh*& triangles,
                                             std::unique_ptr<btBvhTriangleMeshShape>& unscaledMesh,
                                             std::unique_ptr<btTriangleMesh>& ownedTriangles) {
    using Kind = ColliderShape::Kind;
    switch (shape.kind) {
        case Kind::Box:
            return std::make_unique<btBoxShape>(ToBt(glm::max(glm::abs(shape.size * scale), kThinnest) * 0.5f));
        case Kind::Sphere: {
            const float largest = std::max({scale.x, scale.y, scale.z});
            return std::make_unique<btSphereShape>(std::max(std::abs(shape.radius) * largest, kThinnest));
        }
        case Kind::Capsule: {
            const int axis = std::clamp(shape.direction, 0, 2);
            const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
            const float radius = std::max(std::abs(shape.radius) * across, kThinnest);
            const float between = std::max(std::abs(shape.height) * scale[axis] - 2 * radius, 0.0f);
            if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, between);
            if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, between);
            return std::make_unique<btCapsuleShape>(radius, between);
        }
        case Kind::Mesh: {
            unscaledMesh.reset();
            ownedTriangles.reset();
            triangles = nullptr;
            if (!shape.mesh || shape.mesh->indices.size() < 3) return std::make_unique<btEmptyShape>();
            ownedTriangles = std::make_unique<btTriangleMesh>();
            const std::vector<Vec3>& positions = shape.mesh->positions;
            const std::vector<uint32_t>& indices = shape.mesh->indices;
            for (size_t i = 0; i + 2 < indices.size(); i += 3) {
                if (indices[i] >= positions.size() || indices[i + 1] >= positions.size() ||
                    indices[i + 2] >= positions.size()) {
                    continue;
                }
                ownedTriangles->addTriangle(ToBt(positions[indices[i]]), ToBt(positions[indices[i + 1]]),
                                            ToBt(positions[indices[i + 2]]));
            }
            if (ownedTriangles->getNumTriangles() == 0) return std::make_unique<btEmptyShape>();
            triangles = ownedTriangles.get();
            unscaledMesh = std::make_unique<btBvhTriangleMeshShape>(triangles, true);
            return std::make_unique<btScaledBvhTriangleMeshShape>(unscaledMesh.get(), ToBt(glm::max(scale, kThinnest)));
        }
    }
    return std::make_unique<btEmptyShape>();
}

/// Reports whether any point of a contact test lies on or inside both shapes.
struct TouchCallback : btCollisionWorld::ContactResultCallback {
    bool touching = false;

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        if (point.getDistance() <= 0) touching = true;
        return 0;
    }
};

/// `coreA` and `coreB`: their shapes' cores, or null for a shape that has none.
bool Touching(PhysicsWorld& world, ColliderBody& a, ColliderBody& b, const ShapeCore* coreA, const ShapeCore* coreB) {
    btCollisionObject& first = a.Active();
    btCollisionObject& second = b.Active();
    const btCollisionShape* shape1 = first.getCollisionShape();
    const btCollisionShape* shape2 = second.getCollisionShape();
    if (shape1->isConvex() && shape2->isConvex()) {
        // Balls, capsules and boxes mostly settle by closed forms, at a hundredth of the solver's cost.
        if (coreA && coreB) {
            if (const std::optional<bool> touch = CoresTouch(*coreA, *coreB)) return *touch;
        }
        // The solver measures the shapes without their margins: round shapes are their cores then.
        btGjkEpaSolver2::sResults result;
        const bool apart = btGjkEpaSolver2::Distance(
            static_cast<const btConvexShape*>(shape1), first.getWorldTransform(),
            static_cast<const btConvexShape*>(shape2), second.getWorldTransform(), btVector3(1, 0, 0), result);
        return !apart || result.distance - shape1->getMargin() - shape2->getMargin() <= 0;
    }
    if (shape1->getShapeType() == EMPTY_SHAPE_PROXYTYPE || shape2->getShapeType() == EMPTY_SHAPE_PROXYTYPE) {
        return false;
    }
    TouchCallback touch;
    world.world->contactPairTest(&first, &second, touch);
    return touch.touching;
}

/// Whether anything on the collider's object hears contacts of that kind.
bool Heard(ColliderBody& collider, int kind) {
    return kind == kStay ? collider.HearsContactStay() : collider.HearsContacts();
}

/// Tells the components of `self`'s object that hear contacts of that kind.
void Notify(SceneObject& object, ColliderBody& self, Collider& other, int kind) {
    const auto hears = [kind](const Component* c) {
        return kind == kStay ? c->HearsContactStay() : c->HearsContacts();
    };
    const Ref<SceneObject> alive(object);
    const Ref<Collider> selfAlive(self.owner);
    const Ref<Collider> otherAlive(other);
    // By index: a handler may add components, and may destroy either object.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        if (!alive || !selfAlive || !otherAlive || !self.listed || !other.IsInWorld()) return;
        Component& component = *object.Components()[i];
        if (!hears(&component) || !component.IsCreated() || !component.Life().IsAlive()) continue;
        Faults::Guard(typeid(component), [&] {
            if (kind == kEnter) component.OnContact(otherAlive);
            if (kind == kStay) component.OnContactStay(otherAlive);
            if (kind == kExit) component.OnContactEnd(otherAlive);
        });
    }
}

}  // namespace

// ColliderBody

ColliderBody::ColliderBody(Collider& owner) : owner(owner), serial(PhysicsWorld::Get().nextSerial++) {
    object.setUserPointer(this);
}

ColliderBody::~ColliderBody() {
    if (PhysicsWorld* world = PhysicsWorld::IfExists(); world && listed) world->Unlist(*this);
}

btTransform ColliderBody::Pose() const {
    const SceneObject& o = owner.Object();
    const Quat rotation = owner.KeepsUpright() ? Quat() : o.Rotation();
    return ToBt(o.Position() + rotation * (owner.center.Get() * o.WorldScale()), rotation);
}

bool ColliderBody::RefreshShape() {
    const ColliderShape wanted = owner.Shape();
    const SceneObject& at = owner.Object();
    // Most colliders, most of the time: neither the fields nor the object changed since the last look.
    const uint32_t now = ObjectVersion();
    if (shape && now == scaleVersion && wanted == built) return false;
    const Vec3 scale = glm::abs(at.WorldScale());
    scaleVersion = now;
    if (shape && wanted == built && scale == builtScale) return false;
    built = wanted;
    builtScale = scale;

    // The old shape lives until nothing holds it any more.
    btTriangleMesh* triangles = nullptr;
    std::unique_ptr<btBvhTriangleMeshShape> oldMesh = std::move(unscaledMesh);
    std::unique_ptr<btTriangleMesh> oldTriangles = std::move(this->triangles);
    std::unique_ptr<btCollisionShape> old = std::move(shape);
    shape = BuildShape(wanted, scale, triangles, unscaledMesh, this->triangles);
    object.setCollisionShape(shape.get());
    boxKept = false;
    PhysicsWorld& world = PhysicsWorld::Get();
    world.unkeptBoxes = true;
    if (placed) {
        world.broadphase->getOverlappingPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(),
                                                                         world.dispatcher.get());
    }
    if (rigidbody) rigidbody->body_->BindShape();
    return true;
}

btCollisionObject& ColliderBody::Active() {
    return rigidbody ? *rigidbody->body_->body : object;
}

const btCollisionObject& ColliderBody::Active() const {
    return rigidbody ? *rigidbody->body_->body : object;
}

void ColliderBody::Sync() {
    if (!listed) return;
    const bool rebuilt = RefreshShape();
    if (owner.isTrigger != trigger) {
        trigger = owner.isTrigger;
        version = 0;
        PhysicsWorld::Get().moversStale = true;
        btCollisionObject& active = Active();
        const int flags = active.getCollisionFlags();
        active.setCollisionFlags(trigger ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE
                                         : flags & ~btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    if (rigidbody) {
        // The report sees whether the body's step moved it.
        moved = moved || rebuilt;
        return;
    }
    const uint32_t now = ObjectVersion();
    if (now == version && !rebuilt && owner.center.Get() == placedCenter) return;
    moved = true;
    version = now;
    placedCenter = owner.center;
    object.setWorldTransform(Pose());
    boxKept = placed;
    if (placed) PhysicsWorld::Get().world->updateSingleAabb(&object);
}

const ColliderBody::Heard& ColliderBody::LookAtJoinedComponents() {
    const std::vector<Component*>& components = owner.Object().Components();
    for (; heard.upTo < components.size(); ++heard.upTo) {
        const Component& component = *components[heard.upTo];
        heard.contacts = heard.contacts || component.HearsContacts();
        heard.stays = heard.stays || component.HearsContactStay();
    }
    return heard;
}

void ColliderBody::WatchObject() {
    if (watched) return;
    watched = &owner.Object();
    objectStale.onSet = [](void* holder) {
        if (PhysicsWorld* world = PhysicsWorld::IfExists()) world->Pend(*static_cast<ColliderBody*>(holder));
    };
    objectStale.holder = this;
    watched->PutMark(objectStale);
}

void ColliderBody::UnwatchObject() {
    if (!watched) return;
    watched->TakeMark(objectStale);
    watched = nullptr;
}

const ColliderBody* ListedCollider(const btCollisionObject* object) {
    const auto* collider = static_cast<const ColliderBody*>(object->getUserPointer());
    return collider && collider->listed ? collider : nullptr;
}

// PhysicsWorld

PhysicsWorld::PhysicsWorld() {
    // The broadphase keeps each box this much larger than its shape, so that a character walking a few frames within
    // it moves no tree nodes and looks for no new pairs. Queries test the shapes themselves, so they find the same.
    gDbvtMargin = kBroadphaseMargin;
    layerMatrix.fill(~0u);
    // Pools of contact manifolds and pair algorithms sized for the few hundred pairs a level has at most; past them
    // Bullet takes more from the heap. Its defaults of 4096 each held 4 MiB from the start.
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kContactPoolSize;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kContactPoolSize;
    configuration = std::make_unique<btDefaultCollisionConfiguration>(pools);
    dispatcher = std::make_unique<FilteringDispatcher>(configuration.get(), *this);
    broadphase = std::make_unique<BodyPairingBroadphase>(*this);
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world =
        std::make_unique<StillBoxesWorld>(*this, dispatcher.get(), broadphase.get(), solver.get(), configuration.get());
    world->setGravity(ToBt(gravity));
}

PhysicsWorld::~PhysicsWorld() {
    // Whatever outlives the run only lets go of its handles.
    for (Joint* joint : joints) {
        if (joint->link_->constraint) world->removeConstraint(joint->link_->constraint.get());
        joint->link_->constraint.reset();
    }
    for (RigidbodyBody* body : bodies) {
        world->removeRigidBody(body->body.get());
        body->placed = false;
    }
    for (ColliderBody* collider : colliders) {
        if (collider->placed) world->removeCollisionObject(&collider->object);
        collider->placed = false;
        collider->listed = false;
        collider->UnwatchObject();
    }
}

PhysicsWorld& PhysicsWorld::Get() {
    return *theWorld;
}

PhysicsWorld* PhysicsWorld::IfExists() {
    return theWorld.Exists() ? &*theWorld : nullptr;
}

namespace {

template <class T>
void InsertBySerial(std::vector<T*>& list, T& item) {
    const auto at = std::ranges::lower_bound(list, item.serial, {}, [](const T* t) { return t->serial; });
    if (at == list.end() || *at != &item) list.insert(at, &item);
}

}  // namespace

void PhysicsWorld::UpdatePlacement(ColliderBody& collider) {
    PhysicsWorld& world = *this;
    const bool wanted = collider.listed && !collider.rigidbody;
    if (wanted == collider.placed) return;
    collider.placed = wanted;
    if (!wanted) return world.world->removeCollisionObject(&collider.object);
    collider.object.setCollisionFlags(
        (collider.controller ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT) |
        (collider.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    collider.object.setWorldTransform(collider.Pose());
    collider.boxKept = false;
    world.world->addCollisionObject(&collider.object, btBroadphaseProxy::StaticFilter,
                                    btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    collider.version = 0;
}

void PhysicsWorld::List(ColliderBody& collider) {
    if (collider.listed) return;
    collider.listed = true;
    collider.WatchObject();
    collider.controller = dynamic_cast<const CharacterController*>(&collider.owner) != nullptr;
    collider.trigger = collider.owner.isTrigger;
    collider.version = 0;
    InsertBySerial(colliders, collider);
    moversStale = true;
    collider.RefreshShape();
    UpdatePlacement(collider);
    collider.Sync();
    // A body already on the object may have been waiting for a shape.
    if (const Ref<Rigidbody> body = collider.owner.Object().Get<Rigidbody>(); body && body->body_->placed) {
        body->body_->BindShape();
    }
}

void PhysicsWorld::Unlist(ColliderBody& collider) {
    if (!collider.listed) return;
    collider.listed = false;
    collider.UnwatchObject();
    UpdatePlacement(collider);
    std::erase(colliders, &collider);
    moversStale = true;
    if (collider.pending) std::erase(pending, &collider);
    collider.pending = false;
    // Its contacts end without a word.
    std::erase_if(contacts,
                  [&](const ContactPair& pair) { return pair.a == collider.serial || pair.b == collider.serial; });
}

void PhysicsWorld::Place(RigidbodyBody& body) {
    if (body.placed) return;
    body.BindShape();
    const btTransform pose = body.Pose();
    body.body->setWorldTransform(pose);
    body.body->setInterpolationWorldTransform(pose);
    body.version = body.owner.Object().TransformVersion();
    body.ApplyMassProperties();
    world->addRigidBody(body.body.get());
    body.ApplyGravityFlag();
    body.placed = true;
    InsertBySerial(bodies, body);
}

void PhysicsWorld::Unplace(RigidbodyBody& body) {
    if (!body.placed) return;
    UnlinkJointsOf(body.owner);
    world->removeRigidBody(body.body.get());
    body.placed = false;
    std::erase(bodies, &body);
    body.ReleaseShape();
}

void PhysicsWorld::ListJoint(Joint& joint) {
    if (std::ranges::find(joints, &joint) == joints.end()) joints.push_back(&joint);
}

void PhysicsWorld::UnlistJoint(Joint& joint) {
    Unlink(joint);
    std::erase(joints, &joint);
}

void PhysicsWorld::Unlink(Joint& joint) {
    JointLink& link = *joint.link_;
    if (link.constraint) world->removeConstraint(link.constraint.get());
    link.constraint.reset();
    link.a = link.b = nullptr;
}

void PhysicsWorld::UnlinkJointsOf(const Rigidbody& body) {
    for (Joint* joint : joints) {
        if (joint->link_->a == &body || joint->link_->b == &body) Unlink(*joint);
    }
}

bool PhysicsWorld::PairIgnored(uint32_t serial1, uint32_t serial2) const {
    if (ignoredPairs.empty()) return false;
    return std::ranges::binary_search(ignoredPairs, std::pair(std::min(serial1, serial2), std::max(serial1, serial2)));
}

bool PhysicsWorld::Meets(const ColliderBody& a, const ColliderBody& b) const {
    if (!a.listed || !b.listed) return false;
    const SceneObject& first = a.owner.Object();
    const SceneObject& second = b.owner.Object();
    return &first != &second && LayersMeet(first.Layer() & 31, second.Layer() & 31) &&
           (a.ignoredPairs == 0 || b.ignoredPairs == 0 || !PairIgnored(a.serial, b.serial));
}

bool PhysicsWorld::Meets(const btCollisionObject* a, const btCollisionObject* b) const {
    const ColliderBody* first = ListedCollider(a);
    const ColliderBody* second = ListedCollider(b);
    if (!first || !second || first->trigger || second->trigger || !Meets(*first, *second)) return false;
    // A body does not push against the colliders that hang under it.
    if (first->rigidbody && second->owner.Object().IsUnder(first->owner.Object())) return false;
    if (second->rigidbody && first->owner.Object().IsUnder(second->owner.Object())) return false;
    return true;
}

namespace {

/// A trigger as the world knows it and as its fields say, on a layer outside `triggerLayers`: a sync may leave it
/// for later. One about to become solid is brought along.
bool MayWait(const ColliderBody& collider, uint32_t triggerLayers) {
    return collider.trigger && collider.owner.isTrigger &&
           (triggerLayers >> (collider.owner.Object().Layer() & 31) & 1) == 0;
}

/// In the order of the walk over every collider. Those that a sync left waiting stand in that order already, and a run
/// of syncs that finds only them need not sort them again.
void SortBySerial(std::vector<ColliderBody*>& list) {
    if (!std::ranges::is_sorted(list, {}, &ColliderBody::serial)) std::ranges::sort(list, {}, &ColliderBody::serial);
}

}  // namespace

void PhysicsWorld::Pend(ColliderBody& collider) {
    if (collider.pending) return;
    collider.pending = true;
    pending.push_back(&collider);
}

void PhysicsWorld::SyncColliders(uint32_t triggerLayers) {
    if (editsSeen != ColliderEdits::count) {
        // Some collider's fields have changed, and only a look at each tells whose.
        editsSeen = ColliderEdits::count;
        for (ColliderBody* collider : pending) collider->pending = false;
        pending.clear();
        for (ColliderBody* collider : colliders) {
            if (MayWait(*collider, triggerLayers)) {
                Pend(*collider);
            } else {
                collider->Sync();
            }
        }
        return;
    }
    if (pending.empty()) return;
    // In the order of the walk over every collider, which they would be brought along in there.
    syncing.swap(pending);
    SortBySerial(syncing);
    for (ColliderBody* collider : syncing) {
        if (MayWait(*collider, triggerLayers)) {
            pending.push_back(collider);
            continue;
        }
        collider->pending = false;
        collider->Sync();
    }
    syncing.clear();
}

void PhysicsWorld::SyncAll(uint32_t triggerLayers) {
    SyncColliders(triggerLayers);
    for (RigidbodyBody* body : bodies) body->SyncIn();
}

void PhysicsWorld::SyncForQuery(uint32_t triggerLayers) {
    if (queryRuns > 0 && syncedForRun) {
        const uint32_t missing = triggerLayers & ~runTriggerLayers;
        if (missing == 0) return;
        runTriggerLayers |= missing;
        // Only the triggers of those layers: the rest stands as the run first looked at it.
        const auto brought = [&](const ColliderBody& collider) {
            return collider.trigger && collider.owner.isTrigger &&
                   (missing >> (collider.owner.Object().Layer() & 31) & 1) != 0;
        };
        if (editsSeen != ColliderEdits::count) {
            for (ColliderBody* collider : colliders) {
                if (brought(*collider)) collider->Sync();
            }
            return;
        }
        syncing.swap(pending);
        SortBySerial(syncing);
        for (ColliderBody* collider : syncing) {
            if (!brought(*collider)) {
                pending.push_back(collider);
                continue;
            }
            collider->pending = false;
            collider->Sync();
        }
        syncing.clear();
        return;
    }
    SyncAll(triggerLayers);
    syncedForRun = queryRuns > 0;
    runTriggerLayers = triggerLayers;
}

void PhysicsWorld::Simulate(float seconds) {
    SyncAll();
    LinkPendingJoints();
    world->stepSimulation(seconds, 0, seconds);

    // Parents first, so that a child's world pose is written under its parent's new one.
    writeOrder.assign(bodies.begin(), bodies.end());
    const auto depth = [](const RigidbodyBody* body) {
        int levels = 0;
        for (Ref<SceneObject> up = body->owner.Object().Parent(); up; up = up->Parent()) ++levels;
        return levels;
    };
    // By insertion, which keeps equals in order and, unlike a stable sort, needs no buffer.
    for (size_t i = 1; i < writeOrder.size(); ++i) {
        RigidbodyBody* body = writeOrder[i];
        const int levels = depth(body);
        size_t j = i;
        for (; j > 0 && depth(writeOrder[j - 1]) > levels; --j) writeOrder[j] = writeOrder[j - 1];
        writeOrder[j] = body;
    }
    wroteBack = false;
    for (RigidbodyBody* body : writeOrder) wroteBack = body->WriteBack() || wroteBack;
    for (RigidbodyBody* body : writeOrder) body->version = body->owner.Object().TransformVersion();
}

void PhysicsWorld::ReportTriggers(bool justSimulated) {
    // No code has run to change a collider's fields since the step's own sync, so only those whose objects the
    // bodies have moved have anything to bring along, and when no body moved, none has.
    if (!justSimulated || wroteBack) SyncColliders(~0u);

    const auto before = [](const Swept& a, const Swept& b) {
        const float x1 = a.min.x();
        const float x2 = b.min.x();
        return x1 != x2 ? x1 < x2 : a.serial < b.serial;
    };
    const bool fresh = moversStale;
    if (moversStale) {
        movers.clear();
        for (ColliderBody* collider : colliders) {
            // What the collider's IsMover tells of a listed one, read off its body alone.
            if (collider->trigger || collider->rigidbody || collider->controller) movers.push_back(collider);
        }
        moversStale = false;
        sweep.clear();
        for (ColliderBody* collider : movers) sweep.push_back({{}, {}, collider->serial, false, collider});
    }
    // The same movers as at the last report stand in the order they stood in then.
    for (Swept& swept : sweep) {
        ColliderBody* collider = swept.body;
        if (collider->rigidbody && !(collider->Active().getWorldTransform() == collider->reportedPose)) {
            collider->moved = true;
        }
        // The boxes are copied along, so that sorting and sweeping compare them without going back to each body.
        const btBroadphaseProxy& box = *collider->Active().getBroadphaseHandle();
        swept.min = box.m_aabbMin;
        swept.max = box.m_aabbMax;
        swept.trigger = collider->trigger;
    }
    if (fresh) {
        std::ranges::sort(sweep, before);
    } else {
        // Things move a little from step to step: by insertion, the order of the last report is put right in a pass.
        for (size_t i = 1; i < sweep.size(); ++i) {
            if (!before(sweep[i], sweep[i - 1])) continue;
            const Swept moving = sweep[i];
            size_t j = i;
            for (; j > 0 && before(moving, sweep[j - 1]); --j) sweep[j] = sweep[j - 1];
            sweep[j] = moving;
        }
    }

    // Each mover's core, made when a pair of it is first measured in this report.
    cores.resize(sweep.size());
    coreMade.assign(sweep.size(), 0);
    const auto coreAt = [&](size_t index) -> const ShapeCore* {
        if (coreMade[index] == 0) {
            const btCollisionObject& active = sweep[index].body->Active();
            coreMade[index] = CoreOf(*active.getCollisionShape(), active.getWorldTransform(), cores[index]) ? 1 : 2;
        }
        return coreMade[index] == 1 ? &cores[index] : nullptr;
    };
    freshContacts.clear();
    freshTested.clear();
    // Read through locals: the walk passes over most boxes on the first look, and the lists it adds to along the
    // way would otherwise have the sweep's own list read anew at every box.
    const Swept* const boxes = sweep.data();
    const size_t count = sweep.size();
    for (size_t i = 0; i < count; ++i) {
        const Swept& boxA = boxes[i];
        ColliderBody& a = *boxA.body;
        for (size_t j = i + 1; j < count; ++j) {
            const Swept& boxB = boxes[j];
            if (boxB.min.x() > boxA.max.x()) break;
            if (!boxA.trigger && !boxB.trigger) continue;
            if (boxB.min.y() > boxA.max.y() || boxB.max.y() < boxA.min.y() || boxB.min.z() > boxA.max.z() ||
                boxB.max.z() < boxA.min.z()) {
                continue;
            }
            ColliderBody& b = *boxB.body;
            if (!Meets(a, b)) continue;
            ColliderBody& first = a.serial < b.serial ? a : b;
            ColliderBody& second = a.serial < b.serial ? b : a;
            const bool aFirst = a.serial < b.serial;
            PairTest test{PairTest::Of(first.serial, second.serial), false, static_cast<uint32_t>(aFirst ? i : j),
                          static_cast<uint32_t>(aFirst ? j : i)};
            // A pair where either has moved is measured again whatever it was before.
            const auto earlier =
                a.moved || b.moved ? tested.end() : std::lower_bound(tested.begin(), tested.end(), test);
            if (earlier != tested.end() && earlier->pair == test.pair) {
                test.touching = earlier->touching;
            } else {
                test.touching = Touching(*this, a, b, coreAt(i), coreAt(j));
            }
            freshTested.push_back(test);
        }
    }
    // The pairs that touch, in the order of the measured ones: sorted once, with no references to move about.
    std::sort(freshTested.begin(), freshTested.end());
    for (const PairTest& test : freshTested) {
        if (!test.touching) continue;
        freshContacts.push_back({test.A(), test.B(), sweep[test.sweptA].body->owner, sweep[test.sweptB].body->owner});
    }
    tested.swap(freshTested);
    for (const Swept& swept : sweep) {
        ColliderBody* collider = swept.body;
        collider->moved = false;
        if (collider->rigidbody) collider->reportedPose = collider->Active().getWorldTransform();
    }

    reports.clear();
    size_t was = 0;
    size_t is = 0;
    while (was < contacts.size() || is < freshContacts.size()) {
        if (is == freshContacts.size() || (was < contacts.size() && contacts[was] < freshContacts[is])) {
            reports.push_back({contacts[was++], kExit});
        } else if (was == contacts.size() || freshContacts[is] < contacts[was]) {
            reports.push_back({freshContacts[is++], kEnter});
        } else {
            reports.push_back({freshContacts[is++], kStay});
            ++was;
        }
    }
    contacts.swap(freshContacts);

    // What the colliders' IsInWorld tells, read off their bodies, which every collider has.
    const auto inWorld = [](const Collider& collider) { return collider.body_->listed; };
    for (const Report& report : reports) {
        Collider* first = report.pair.first.Get();
        Collider* second = report.pair.second.Get();
        if (!first || !second || !inWorld(*first) || !inWorld(*second)) continue;
        // Most objects that touch have nothing on them to hear it; then there is nobody to tell.
        if (Heard(*first->body_, report.kind)) {
            Notify(first->Object(), *first->body_, *second, report.kind);
            // Its handlers may have destroyed either, or taken the second out of the world.
            if (!report.pair.first || !report.pair.second || !inWorld(*second)) continue;
        }
        if (Heard(*second->body_, report.kind)) Notify(second->Object(), *second->body_, *first, report.kind);
    }
}
