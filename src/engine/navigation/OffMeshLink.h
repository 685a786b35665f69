#pragma once

#include "engine/navigation/NavData.h"
#include "engine/scene/Component.h"

/// A link placed on the level, between two anchors, baked into the mesh by `NavMesh::BakeWithSceneLinks`.
class OffMeshLink : public Component {
public:
    /// None stands for the link's own object.
    Ref<SceneObject> startPoint;
    Ref<SceneObject> endPoint;
    bool bidirectional = true;
    float width = 0;
    int area = NavArea::kWalkable;

    /// Where the anchors stand now.
    NavLink Data() const;
};
