#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"

/// A recipe for an object tree. Copies are the same template, so content makes each once:
///
///     const TemplateOf<Futon>& FutonTemplate() {
///         static const TemplateOf<Futon> futon("Futon", [](SceneObject& root) { root.Add<Futon>(); ... });
///         return futon;
///     }
///
/// Life-cycle steps run only once the recipe has returned and the object stands at its place, in build order.
class Template {
public:
    using Recipe = std::function<void(SceneObject& root)>;

    /// None.
    Template() = default;
    Template(std::string name, Recipe recipe);

    explicit operator bool() const { return definition_ != nullptr; }
    bool operator==(const Template&) const = default;
    /// The same for all copies: a key for tables.
    const void* Id() const { return definition_.get(); }
    const std::string& Name() const;

    /// Builds it in the active scene, where the recipe leaves it. Spawning none throws.
    SceneObject& Spawn() const;
    /// The position and rotation are in the world.
    SceneObject& Spawn(Vec3 position, Quat rotation = {}, Ref<SceneObject> parent = {}) const;
    /// What the recipe sets is local to `parent`. Within another recipe, this makes it a part of that tree.
    SceneObject& SpawnUnder(SceneObject& parent) const;

private:
    struct Definition {
        std::string name;
        Recipe recipe;
    };

    const Definition& Defined() const;
    SceneObject& Build(SceneObject* parent) const;

    std::shared_ptr<const Definition> definition_;
};

/// A template whose root carries a T.
template <class T>
class TemplateOf : public Template {
public:
    using Template::Template;
    explicit TemplateOf(const Template& untyped) : Template(untyped) {}

    Ref<T> Spawn() const { return Template::Spawn().template Get<T>(); }
    Ref<T> Spawn(Vec3 position, Quat rotation = {}, Ref<SceneObject> parent = {}) const {
        return Template::Spawn(position, rotation, parent).template Get<T>();
    }
    Ref<T> SpawnUnder(SceneObject& parent) const { return Template::SpawnUnder(parent).template Get<T>(); }
};

/// The run's templates that are looked up by name.
namespace Resources {

void Define(const std::string& name, Template resource);
/// None for an unknown name.
Template Find(const std::string& name);

}  // namespace Resources
