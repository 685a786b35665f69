#include "content/levels/WalkableMeshBaker.h"

#include "engine/base/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"

void WalkableMeshBaker::OnStarted() {
    // A scene loaded again stands as it stood: its mesh is the one baked the first time.
    if (NavMesh::UseBaked(cacheKey)) {
        baked_ = NavMesh::IsBaked();
    } else {
        baked_ = NavMesh::BakeWithSceneLinks(Physics::CollectStaticGeometry(mask), {}, cacheKey, settings);
    }
    if (!baked_) Log::Error("Nothing is walkable in \"{0}\"", cacheKey);
}
