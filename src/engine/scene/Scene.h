#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

/// A set of object trees that is loaded and unloaded as one. Hold it by `Ref`: that is none once it is unloaded.
class Scene : public Tracked {
public:
    using Recipe = std::function<void(Scene& scene)>;

    static constexpr int kNotInBuild = -1;

    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }

    /// False until the load has ended, on a later frame than it began.
    bool IsLoaded() const { return loaded_; }
    /// Lets a load that was held go on.
    void AllowActivation() { held_ = false; }

    SceneObject& AddRoot(std::string name, Vec3 position = {});
    const std::vector<SceneObject*>& Roots() const { return roots_; }

    template <class T>
    void Collect(std::vector<Ref<T>>& found, Search search) const {
        for (const SceneObject* root : roots_) {
            if (search == Search::IncludeInactive || root->IsActive()) root->CollectInChildren(found, search);
        }
    }

private:
    friend class SceneObject;
    friend class Scenes;

    void Adopt(SceneObject& root);
    void DestroyObjects();

    std::string name_;
    int buildIndex_ = kNotInBuild;
    Recipe recipe_;
    bool held_ = false;
    bool loaded_ = false;
    bool unloading_ = false;
    std::vector<SceneObject*> roots_;
};

enum class Activation { AtOnce, Held };

/// The run's scenes. Loads are additive; loads and unloads end on a later frame.
class Scenes {
public:
    /// Gives the scene the next build index.
    static void AddToBuild(std::string name, Scene::Recipe recipe);
    /// A scene outside the build's list, which only its name opens.
    static void Define(std::string name, Scene::Recipe recipe);
    static int BuildCount();

    /// Both throw for a scene that was never defined.
    static Ref<Scene> Load(int buildIndex, Activation activation = Activation::AtOnce);
    static Ref<Scene> Load(const std::string& name, Activation activation = Activation::AtOnce);
    static void Unload(Ref<Scene> scene);

    /// Those loaded or being loaded, oldest first.
    static std::vector<Ref<Scene>> Open();
    /// Where new objects go: the oldest loaded scene unless another was chosen.
    static Scene& Active();
    static void SetActive(Ref<Scene> scene);

    /// Moves a root out of its scene, to live as long as the run. An object with a parent stays where it is.
    static void KeepAcrossLoads(SceneObject& root);
    /// The home of those objects. It is not among the open scenes.
    static Scene& Kept();

    /// Every component of that class or interface, scene by scene, the kept objects first.
    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> found;
        Kept().Collect(found, search);
        for (const Ref<Scene>& scene : Open()) scene->Collect(found, search);
        return found;
    }

    template <class T>
    static Ref<T> FindFirst(Search search = Search::ActiveOnly) {
        const std::vector<Ref<T>> found = FindAll<T>(search);
        return found.empty() ? Ref<T>() : found.front();
    }

    static int ObjectCount();

    /// The scene being created or unloaded, or else the active one.
    static Scene& SpawnTarget();

    // For the frame loop. `unloaded` is called once the scenes due to go have gone and been freed, before any due
    // is built.
    static void Step(const std::function<void()>& unloaded = {});
    static void UnloadEverything();

private:
    static void FinishLoad(Scene& scene);
    static void FinishUnload(Scene& scene);
};
