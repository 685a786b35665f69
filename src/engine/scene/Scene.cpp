/*
 * Holds the scene definitions, the open scenes and the kept scene in one shared state. Load adds
 * an empty scene to the open list and Unload sets a flag; Step later carries both out, unloads
 * before loads. While a scene is being built or destroyed, `changing` refers to it, so that
 * SpawnTarget sends new objects there instead of to the active scene.
 */
#include "engine/scene/Scene.h"

#include <stdexcept>

#include "engine/base/Faults.h"
#include "engine/base/RunStatic.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Registry.h"

namespace {

struct Definition {
    std::string name;
    int buildIndex;
    Scene::Recipe recipe;
};

struct State {
    std::vector<Definition> definitions;
    int buildCount = 0;
    Scene kept;
    std::vector<std::unique_ptr<Scene>> open;
    // A Ref, so that a chosen scene which has been unloaded reads as none and Active falls back to
    // the oldest loaded one.
    Ref<Scene> active;
    Ref<Scene> changing;
};

RunStatic<State> state;

int CountObjects(const std::vector<SceneObject*>& objects) {
    int count = 0;
    for (const SceneObject* object : objects) count += 1 + CountObjects(object->Children());
    return count;
}

}  // namespace

SceneObject& Scene::AddRoot(std::string name, Vec3 position) {
    // `roots_` holds plain pointers; LifeCycle::DestroyNow later hands the object to the list that
    // frees it.
    SceneObject& root = *roots_.emplace_back(new SceneObject(std::move(name)));
    root.scene_ = this;
    root.localPosition_ = position;
    return root;
}

void Scene::Adopt(SceneObject& root) {
    // A root already here is left alone, as adopting it again would move it to the end of the walk
    // order.
    if (root.parent_ || root.destroyed_ || root.scene_ == this) return;
    std::erase(root.Siblings(), &root);
    root.scene_ = this;
    roots_.push_back(&root);
}

// The first loop walks a copy, since callbacks may change the list. The second runs until the list
// is empty, so it also takes roots that callbacks add to this scene meanwhile.
void Scene::DestroyObjects() {
    // All go quiet before the first is destroyed, so that each can still reach the others as it is deactivated.
    for (SceneObject* root : std::vector(roots_)) root->SetActive(false);
    while (!roots_.empty()) roots_.back()->DestroyNow();
}

void Scenes::AddToBuild(std::string name, Scene::Recipe recipe) {
    state->definitions.push_back({std::move(name), state->buildCount++, std::move(recipe)});
}

void Scenes::Define(std::string name, Scene::Recipe recipe) {
    state->definitions.push_back({std::move(name), Scene::kNotInBuild, std::move(recipe)});
}

int Scenes::BuildCount() {
    return state->buildCount;
}

Ref<Scene> Scenes::Load(int buildIndex, Activation activation) {
    const auto found = std::ranges::find(state->definitions, buildIndex, &Definition::buildIndex);
    // The negative check is needed because scenes from Define carry index -1, which the search
    // would otherwise find.
    if (buildIndex < 0 || found == state->definitions.end()) {
        throw std::out_of_range("the build has no scene " + std::to_string(buildIndex));
    }
    return Load(found->name, activation);
}

Ref<Scene> Scenes::Load(const std::string& name, Activation activation) {
    const auto found = std::ranges::find(state->definitions, name, &Definition::name);
    if (found == state->definitions.end()) throw std::out_of_range("there is no scene named " + name);

    // Nothing is built yet: the recipe is copied into the scene and waits until Step finds it due.
    Scene& scene = *state->open.emplace_back(std::make_unique<Scene>());
    scene.name_ = name;
    scene.buildIndex_ = found->buildIndex;
    scene.recipe_ = found->recipe;
    scene.held_ = activation == Activation::Held;
    return scene;
}

void Scenes::Unload(Ref<Scene> scene) {
    if (scene) scene->unloading_ = true;
}

std::vector<Ref<Scene>> Scenes::Open() {
    std::vector<Ref<Scene>> scenes;
    for (const auto& scene : state->open) scenes.emplace_back(scene.get());
    return scenes;
}

// Here, beside the list of open scenes that it reads.
int SearchRank(const Scene& scene) {
    if (&scene == &state->kept) return 0;
    for (size_t i = 0; i < state->open.size(); ++i) {
        if (state->open[i].get() == &scene) return static_cast<int>(i) + 1;
    }
    return -1;
}

Scene& Scenes::Active() {
    if (state->active) return *state->active;
    // A scene still loading is passed over, and with none loaded the kept scene serves.
    for (const auto& scene : state->open) {
        if (scene->loaded_) return *scene;
    }
    return Kept();
}

void Scenes::SetActive(Ref<Scene> scene) {
    state->active = scene;
}

void Scenes::KeepAcrossLoads(SceneObject& root) {
    Kept().Adopt(root);
}

Scene& Scenes::Kept() {
    return state->kept;
}

int Scenes::ObjectCount() {
    int count = CountObjects(Kept().Roots());
    for (const auto& scene : state->open) count += CountObjects(scene->Roots());
    return count;
}

Scene& Scenes::SpawnTarget() {
    return state->changing ? *state->changing : Active();
}

void Scenes::Step(const std::function<void()>& unloaded) {
    // Unloading wins over loading: a scene unloaded before it was built, held or not, goes without
    // its recipe having run.
    const auto isDue = [](const auto& scene) { return scene->unloading_ || (!scene->loaded_ && !scene->held_); };
    if (std::ranges::none_of(state->open, isDue)) return;

    // Whatever these steps ask for in their turn waits for the next frame.
    std::vector<Scene*> unloads;
    std::vector<Scene*> loads;
    for (const auto& scene : state->open) {
        if (isDue(scene)) (scene->unloading_ ? unloads : loads).push_back(scene.get());
    }
    // Counted before the unloads, so that objects destroyed earlier in the frame, which may still
    // be executing, are not freed here.
    const size_t remained = LifeCycle::RemainCount();
    for (Scene* scene : unloads) FinishUnload(*scene);
    // Nothing of an unloaded scene runs any more: it is freed before the next is built, so that a level change never
    // holds the old level and the new one at once.
    LifeCycle::FreeRemainsAfter(remained);
    if (!unloads.empty() && unloaded) unloaded();
    for (Scene* scene : loads) FinishLoad(*scene);
}

// Goes from the newest scene to the oldest, then the kept objects. The closing FinishFrame frees
// what the unloads left in the remains.
void Scenes::UnloadEverything() {
    while (!state->open.empty()) FinishUnload(*state->open.back());
    Kept().DestroyObjects();
    LifeCycle::FinishFrame();
}

void Scenes::FinishLoad(Scene& scene) {
    // Components waiting from before start while `changing` is not yet set, so that what they
    // spawn does not land in the new scene.
    LifeCycle::RunStarts();
    state->changing = scene;
    Faults::Guard(typeid(Scene), [&scene] {
        // The scope ends after the recipe but while `changing` is still set: each OnCreated finds
        // the whole scene built, and what it spawns joins that scene.
        const LifeCycle::BuildScope building;
        scene.recipe_(scene);
    });
    // Set before the starts, so that OnStarted sees its own scene as loaded.
    scene.loaded_ = true;
    LifeCycle::RunStarts();
    state->changing = nullptr;
}

void Scenes::FinishUnload(Scene& scene) {
    // Needs no reset, as the Ref reads as none once the erase below has freed the scene.
    state->changing = scene;
    scene.DestroyObjects();
    std::erase_if(state->open, [&scene](const auto& open) { return open.get() == &scene; });
}
