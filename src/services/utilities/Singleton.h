#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/RunStatic.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "services/utilities/SingletonAttribute.h"

namespace SingletonSupport {

/// "Quenda.UI.UiLose": the name that an instance built from its resource is given.
std::string DottedTypeName(const std::type_info& type);

}  // namespace SingletonSupport

/// A component of which the game wants one copy, reached through `T::Instance()`. T derives from `Singleton<T>`.
///
///     class SoundManager : public Singleton<SoundManager> {
///     public:
///         static constexpr SingletonAttribute kSingleton{"SoundManager", true};
///     };
///
/// The instance is looked up on the first read and cached until a copy of T is destroyed. A subclass with a
/// creation step of its own calls `Singleton<T>::OnCreated()` first; one that overrides `OnDisposed` without calling
/// the base's keeps the cached instance after its destruction, and reads then give none.
template <class T>
class Singleton : public Component {
public:
    /// The first active T in the scenes, every other copy being destroyed at once; else one built from the
    /// resource that T's attribute names; else none, and the next read looks again.
    static Ref<T> Instance() {
        State& state = *state_;
        if (state._instantiated) [[likely]]
            return state._instance;
        return Resolve();
    }

    static bool Instantiated() { return state_->_instantiated; }

    /// The creation step: a copy that finds another of its class in the scenes removes itself.
    virtual void EnsureUnique() {
        isDestroy = false;
        if (Scenes::FindAll<T>().size() > 1) {
            isDestroy = true;
            Object().Destroy();
        }
        OnAwake();
    }

    /// Not called by the base: each class says who sets it up.
    virtual void Init() {}

protected:
    /// Called at the end of `EnsureUnique`.
    virtual void OnAwake() {}

    void OnCreated() override { EnsureUnique(); }
    /// Any copy going, a duplicate that removed itself included, makes the next read search anew.
    void OnDisposed() override { state_->_instantiated = false; }

    /// This copy found another in its creation step and removed its object.
    bool isDestroy = false;

private:
    struct State {
        Ref<T> _instance;
        bool _instantiated = false;
    };

    static constexpr const SingletonAttribute* Attribute() {
        if constexpr (requires { T::kSingleton; }) {
            return &T::kSingleton;
        } else {
            return nullptr;
        }
    }

    static void SetInstantiated(Ref<T> value) {
        state_->_instance = value;
        state_->_instantiated = static_cast<bool>(value);
    }

    static Ref<T> Resolve() {
        const SingletonAttribute* attribute = Attribute();
        const std::vector<Ref<T>> found = Scenes::FindAll<T>();
        if (!found.empty()) {
            const Ref<T> first = found.front();
            state_->_instance = first;
            for (size_t i = 1; i < found.size(); ++i) {
                // A second T on the first one's own object cannot go without taking the instance along.
                if (found[i] && &found[i]->Object() != &first->Object()) found[i]->Object().DestroyNow();
            }
            if (attribute && attribute->IsDontDestroy) Scenes::KeepAcrossLoads(first->Object());
        } else {
            if (!attribute || attribute->Name.empty()) return {};
            const Template resource = Resources::Find(std::string(attribute->Name));
            if (!resource) return {};
            SceneObject& object = resource.Spawn();
            object.SetName(SingletonSupport::DottedTypeName(typeid(T)));
            // A resource without a T stays resolved as none until some T is destroyed.
            state_->_instance = object.Get<T>();
        }
        state_->_instantiated = true;
        return state_->_instance;
    }

    inline static RunStatic<State> state_;
};
