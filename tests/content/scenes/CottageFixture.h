/*
 * Lets cottage tests load the scene with LoadCottage, then ask Path for routes over the static
 * NavMesh that loading leaves baked.
 */
#pragma once

#include "content/levels/WalkableMeshBaker.h"
#include "content/scenes/CottageScene.h"
#include "engine/navigation/NavMesh.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

/// The cottage scene, loaded on its own and stepped until its mesh is baked.
class CottageTest : public EngineTest {
protected:
    Ref<Scene> scene;

    void LoadCottage() {
        Scenes::Define(CottageScene::kName, CottageScene::Build);
        scene = Scenes::Load(CottageScene::kName);
        // Steps at most 10 frames, so a bake that never finishes fails the asserts below instead
        // of hanging.
        for (int frame = 0; frame < 10 && !(scene && scene->IsLoaded() && NavMesh::IsBaked()); ++frame) Step();
        ASSERT_TRUE(scene && scene->IsLoaded());
        ASSERT_TRUE(NavMesh::IsBaked());
    }

    static NavPath Path(Vec3 from, Vec3 to) {
        NavPath path;
        // The call's result is dropped, so callers must check the returned path's status.
        NavMesh::CalculatePath(from, to, path);
        return path;
    }
};
