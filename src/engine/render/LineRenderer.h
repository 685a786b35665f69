#pragma once

#include <vector>

#include "engine/render/Renderer.h"

/// A ribbon through points that always turns its face to the camera: paths and trails.
class LineRenderer : public Renderer {
public:
    /// In world space, or in the object's own when `useWorldSpace` is off.
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    /// In units.
    float startWidth = 0.2f;
    float endWidth = 0.2f;
    Color startColor = kWhite;
    Color endColor = kWhite;

    LineRenderer();

    ::Bounds Bounds() const override;
    RenderShape Shape(const ViewPoint& view) const override;

private:
    Vec3 WorldPoint(size_t index) const;

    mutable MeshData strip_;
};
