#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Math.h"

class Collider;
class Component;
class Scene;

/// The steps that a component class overrides. The frame loop calls only those.
namespace FrameSteps {

inline constexpr uint8_t kPhysics = 1;
inline constexpr uint8_t kFrame = 2;
inline constexpr uint8_t kLateFrame = 4;
/// Any of the contact reports; the triggers tell only those that hear them.
inline constexpr uint8_t kContacts = 8;
/// The stay report among them: few classes hear it, and it comes every step for every pair that goes on touching.
inline constexpr uint8_t kContactStay = 16;

template <class Method>
concept Inherited = std::same_as<Method, void (Component::*)()>;
template <class Method>
concept InheritedContact = std::same_as<Method, void (Component::*)(Ref<Collider>)>;

template <class T>
inline constexpr uint8_t kOf = (requires { requires Inherited<decltype(&T::OnPhysicsStep)>; } ? 0 : kPhysics) |
                               (requires { requires Inherited<decltype(&T::OnFrame)>; } ? 0 : kFrame) |
                               (requires { requires Inherited<decltype(&T::OnLateFrame)>; } ? 0 : kLateFrame) |
                               (requires {
                                   requires InheritedContact<decltype(&T::OnContact)>;
                                   requires InheritedContact<decltype(&T::OnContactStay)>;
                                   requires InheritedContact<decltype(&T::OnContactEnd)>;
                               }
                                    ? 0
                                    : kContacts) |
                               (requires { requires InheritedContact<decltype(&T::OnContactStay)>; } ? 0
                                                                                                     : kContactStay);

}  // namespace FrameSteps

/// `dynamic_cast<T*>(component)`, answered for each class of component from a table once it has been asked: a
/// frame asks the same few questions of the same classes thousands of times, and a cast that fails walks the
/// class tree comparing names.
template <class T, class C>
T* ComponentAs(C* component) {
    if constexpr (std::is_base_of_v<C, T>) {
        // The classes met lately sit in slots by their type's address, ahead of the table, whose look-up divides.
        struct Seen {
            const std::type_info* type = nullptr;
            bool isOne = false;
        };
        static Seen recent[64];
        static std::unordered_map<const std::type_info*, bool> isOne;
        const std::type_info* type = &typeid(*component);
        Seen& slot = recent[(reinterpret_cast<uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> 58];
        if (slot.type != type) {
            auto known = isOne.find(type);
            if (known == isOne.end()) known = isOne.emplace(type, dynamic_cast<T*>(component) != nullptr).first;
            slot = {type, known->second};
        }
        return slot.isOne ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

/// Whether a search looks at inactive objects too.
enum class Search { ActiveOnly, IncludeInactive };

/// A node of a scene's tree: a transform, a layer, a tag, an active flag and components.
/// A plain reference to one stays usable to the end of the frame; keep a `Ref` for longer.
class SceneObject final : public Tracked {
public:
    /// An empty root in the active scene.
    static SceneObject& Create(std::string name);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string_view tag) { tag_ = tag; }
    /// Children do not take over their parent's layer.
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool IsActive() const { return active_; }
    bool IsActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    /// Destroys it with its children at the end of the frame.
    void Destroy();
    void DestroyNow();

    // The tree.

    SceneObject& AddChild(std::string name, Vec3 localPosition = {});
    Ref<SceneObject> Parent() const { return parent_; }
    SceneObject& Root();
    Scene& OwningScene() const;
    /// Copy the list before a loop that adds, moves or at once destroys children.
    const std::vector<SceneObject*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    SceneObject& Child(int index) const { return *children_.at(index); }
    /// The first descendant of that name, depth first, or none.
    Ref<SceneObject> Find(std::string_view name) const;
    /// True for `ancestor` itself too.
    bool IsUnder(const SceneObject& ancestor) const;

    /// Becomes the last child of `parent`, in that one's scene; with none, a root of the scene it is in.
    void SetParent(Ref<SceneObject> parent, bool keepWorldTransform = true);
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);
    void MoveToLast() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    // The transform.

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalEuler() const { return ToEuler(localRotation_); }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const { return World().rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the local scales, which ignores any shear.
    Vec3 WorldScale() const { return World().scale; }
    const Mat4& WorldMatrix() const { return World().matrix; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    /// Both leave the rotation alone when there is no direction to face.
    void SetForward(Vec3 direction, Vec3 up = kUp);
    void LookAt(Vec3 point, Vec3 up = kUp) { SetForward(point - Position(), up); }
    /// Turns further about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation_ * FromEuler(degrees)); }

    Vec3 PointToWorld(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 PointToLocal(Vec3 world) const;
    Vec3 DirectionToWorld(Vec3 local) const { return Rotation() * local; }
    Vec3 DirectionToLocal(Vec3 world) const { return glm::conjugate(Rotation()) * world; }

    /// Differs from the last reading whenever the world transform may have changed since.
    uint32_t TransformVersion() const { return World().version; }

    /// Set by the object each time its world transform goes stale: one who keeps a reading of the version can tell
    /// from the mark alone, without coming back to the object, that the version still reads the same.
    struct StaleMark {
        bool set = true;
        StaleMark* next = nullptr;
        /// Told, with `holder`, each time the mark goes from clear to set, when given.
        void (*onSet)(void* holder) = nullptr;
        void* holder = nullptr;
    };
    /// The mark is set at once, and then each time the transform goes stale until it is taken off again. It must be
    /// taken off before it goes away.
    void PutMark(StaleMark& mark);
    void TakeMark(StaleMark& mark);

    // Components.

    /// Outside a recipe, the component is created and activated before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(component, FrameSteps::kOf<T>);
        return *component;
    }

    /// In the order they were added.
    const std::vector<Component*>& Components() const { return components_; }

    /// The first component of that class or interface, or none.
    template <class T>
    Ref<T> Get() const {
        for (Component* component : components_) {
            if (T* match = ComponentAs<T>(component)) return match;
        }
        return {};
    }

    /// Looks at this object, then at its ancestors.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent_ ? own : parent_->GetInParents<T>();
    }

    /// Looks at this object, then at its descendants, depth first.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        if (const Ref<T> own = Get<T>()) return own;
        for (const SceneObject* child : children_) {
            if (search == Search::ActiveOnly && !child->active_) continue;
            if (const Ref<T> found = child->GetInChildren<T>(search)) return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> found;
        CollectInChildren(found, search);
        return found;
    }

    template <class T>
    void CollectInChildren(std::vector<Ref<T>>& found, Search search) const {
        for (Component* component : components_) {
            if (T* match = ComponentAs<T>(component)) found.emplace_back(match);
        }
        for (const SceneObject* child : children_) {
            if (search == Search::IncludeInactive || child->active_) child->CollectInChildren(found, search);
        }
    }

private:
    friend class Scene;
    friend class LifeCycle;

    struct WorldTransform {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
        uint32_t version = 0;
    };

    explicit SceneObject(std::string name);

    const WorldTransform& World() const {
        if (worldIsStale_) RefreshWorld();
        return world_;
    }
    void RefreshWorld() const;
    void MarkWorldStale();

    void Attach(Component* component, uint8_t steps);
    /// The list that holds, and owns, this object.
    std::vector<SceneObject*>& Siblings() const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    mutable bool worldIsStale_ = true;
    StaleMark* marks_ = nullptr;

    /// Kept up to date on roots only.
    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<Component*> components_;

    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable WorldTransform world_;
};
