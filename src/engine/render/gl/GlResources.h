#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

/// Vertex buffers on the GPU: one position, normal, colour and uv each a vertex.
struct GlGeometry {
    GLuint vertexArray = 0;
    GLuint vertices = 0;
    GLuint indices = 0;
    GLsizei indexCount = 0;
};

/// What has been uploaded, by the mesh or texture it came from. An entry whose source has gone is freed at the next
/// sweep; a texture whose pixels were replaced is uploaded again.
class GlResources {
public:
    GlResources();
    GlResources(const GlResources&) = delete;
    GlResources& operator=(const GlResources&) = delete;
    ~GlResources();

    const GlGeometry& Upload(const MeshPtr& mesh);
    /// The mesh's triangles with every list filled, as drawn: from memory, or read back from what was uploaded when
    /// the mesh let its own go. Empty when neither holds them.
    MeshData Read(const MeshPtr& mesh);
    /// A shape made for this view, streamed into a buffer of its own the first time it is drawn in the view, and
    /// drawn from that buffer again after: a body and its outline go up once. The shape must stay as it is until
    /// `BeginView`. With `once`, into a buffer that the next such call reuses.
    const GlGeometry& Stream(const MeshData& data, bool once = false);
    /// Forgets the shapes streamed so far.
    void BeginView();
    /// White for none.
    GLuint Bind(const std::shared_ptr<const Texture>& texture);
    GLuint White() const { return white_; }
    /// Frees what nothing uses any more.
    void Sweep();
    /// Meshes and textures uploaded and not yet freed.
    int MeshCount() const { return static_cast<int>(meshes_.size()); }
    int TextureCount() const { return static_cast<int>(textures_.size()); }

    /// Counted since the last sweep.
    int uploads = 0;
    size_t uploadBytes = 0;
    size_t streamedBytes = 0;

private:
    struct MeshEntry {
        std::weak_ptr<const Mesh> source;
        GlGeometry geometry;
    };
    struct TextureEntry {
        std::weak_ptr<const Texture> source;
        uint32_t version = 0;
        Vec2Int size{0};
        GLuint texture = 0;
    };

    /// Reads back the pixels of the drawn-only textures that still live, so that a renderer made after this one
    /// can upload them again.
    void RestoreReleasedPixels();
    /// The same for the triangles of drawn-only meshes.
    void RestoreReleasedMeshes();
    static MeshData ReadBack(const GlGeometry& geometry, size_t vertexCount);
    static size_t Fill(GlGeometry& geometry, const MeshData& data, GLenum usage);
    static void Free(GlGeometry& geometry);
    static void Define(GlGeometry& geometry);

    std::unordered_map<const Mesh*, MeshEntry> meshes_;
    std::unordered_map<const Texture*, TextureEntry> textures_;
    GlGeometry stream_;
    /// Buffers for the view's shapes, the first `streamedInView_.size()` of them in use.
    std::vector<GlGeometry> viewStreams_;
    std::unordered_map<const MeshData*, size_t> streamedInView_;
    GLuint white_ = 0;
};
