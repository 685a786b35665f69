#pragma once

#include <cstddef>

class Component;
class SceneObject;

/// Calls the components' steps at the right moments. For the scene classes and the frame loop.
class LifeCycle {
public:
    /// While one exists, new components wait. When the outermost ends they are created, in the order they were added.
    class BuildScope {
    public:
        BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
        ~BuildScope();
    };

    static void Admit(Component& component);
    /// Runs whichever steps a change of its flags calls for.
    static void Update(Component& component);
    static void UpdateTree(SceneObject& root);

    static void DestroyLater(SceneObject& object);
    static void DestroyNow(SceneObject& object);
    static void EndLives(SceneObject& root);

    static void RunStarts();
    static void RunPhysicsSteps();
    static void RunFrames();
    static void RunLateFrames();
    static void NotifyAppPause(bool paused);
    /// Carries out the deferred destruction, then frees all that was destroyed in this frame.
    static void FinishFrame();
    /// How many destroyed objects wait for the end of the frame to be freed.
    static size_t RemainCount();
    /// Frees at once those destroyed since there were `count`, for a caller that knows none of them is executing.
    static void FreeRemainsAfter(size_t count);

private:
    static void UpdateActiveFlags(SceneObject& object);
    static void Dispose(SceneObject& object);
    static void SetStepping(Component& component, bool stepping);
};
