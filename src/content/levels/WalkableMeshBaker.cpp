#include "content/levels/WalkableMeshBaker.h"

#include "engine/base/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"

void WalkableMeshBaker::OnStarted() {
    baked_ = NavMesh::BakeWithSceneLinks(Physics::CollectStaticGeometry(mask), {}, cacheKey, settings);
    if (!baked_) Log::Error("Nothing is walkable in \"{0}\"", cacheKey);
}
