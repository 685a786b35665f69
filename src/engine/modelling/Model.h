#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/modelling/Rig.h"
#include "engine/render/MeshData.h"
#include "engine/render/Texture.h"

/// How a part of a model is drawn. The renderer multiplies the colour by the vertex colours and the texture.
struct Surface {
    Color color = kWhite;
    /// How bright its highlight is: 0 is matte, 0.3 a glossy toy.
    float gloss = 0;
    /// 1 draws it as it is, unlit, as faces and pictures are; 0 lights it fully.
    float emission = 0;
    /// Whether the look without a GPU draws a dark outline round it; that is for characters.
    bool outlined = true;
    std::shared_ptr<const Texture> texture;
};

/// One mesh of one colour.
struct ModelPart {
    std::string name;
    Surface surface;
    MeshData mesh;
};

/// What the modelling kit makes of a character or a prop: meshes by colour, and the bones they follow.
struct Model {
    Rig rig;
    std::vector<ModelPart> parts;

    /// None when there is no part of that name.
    const ModelPart* Find(std::string_view name) const {
        for (const ModelPart& part : parts) {
            if (part.name == name) return &part;
        }
        return nullptr;
    }

    int TriangleCount() const {
        int count = 0;
        for (const ModelPart& part : parts) count += part.mesh.TriangleCount();
        return count;
    }
};
