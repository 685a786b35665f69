/*
 * Builds object trees by running a template's recipe on a fresh root, and keeps a table of
 * templates by name. Each way of spawning holds a BuildScope around Build, so that life-cycle
 * steps wait until the tree is complete.
 */
#include "engine/scene/Template.h"

#include <map>
#include <stdexcept>

#include "engine/base/RunStatic.h"
#include "engine/scene/LifeCycle.h"

Template::Template(std::string name, Recipe recipe)
    : definition_(std::make_shared<Definition>(Definition{std::move(name), std::move(recipe)})) {}

const std::string& Template::Name() const {
    return Defined().name;
}

SceneObject& Template::Spawn() const {
    const LifeCycle::BuildScope building;
    return Build(nullptr);
}

SceneObject& Template::Spawn(Vec3 position, Quat rotation, Ref<SceneObject> parent) const {
    // Covers the placing below too, so that the first life-cycle steps already see the final
    // position.
    const LifeCycle::BuildScope building;
    SceneObject& root = Build(parent.Get());
    root.SetPosition(position);
    root.SetRotation(rotation);
    return root;
}

SceneObject& Template::SpawnUnder(SceneObject& parent) const {
    const LifeCycle::BuildScope building;
    return Build(&parent);
}

const Template::Definition& Template::Defined() const {
    if (!definition_) throw std::invalid_argument("used a template that is none");
    return *definition_;
}

SceneObject& Template::Build(SceneObject* parent) const {
    // Name() throws for a template that is none, before an object has been made.
    SceneObject& root = parent ? parent->AddChild(Name()) : SceneObject::Create(Name());
    Defined().recipe(root);
    return root;
}

namespace Resources {
namespace {

RunStatic<std::map<std::string, Template>> resources;

}  // namespace

// Defining a name again replaces its entry; copies handed out earlier keep the old definition.
void Define(const std::string& name, Template resource) {
    (*resources)[name] = std::move(resource);
}

Template Find(const std::string& name) {
    const auto found = resources->find(name);
    return found == resources->end() ? Template() : found->second;
}

}  // namespace Resources
