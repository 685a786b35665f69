#pragma once

#include <GLES3/gl3.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/render/ZoneCulling.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlResources.h"
#include "engine/render/gl/StillBatches.h"

class BlobShadow;
class Light;
class LodGroup;
class Outline;
class SceneObject;
class StillMeshes;
class Texture;

/// The drawing behind `Graphics`: passes, programs and frame buffers.
class GlRenderer {
public:
    explicit GlRenderer(GraphicsSetting setting);
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;
    ~GlRenderer();

    ::Look look = ::Look::Low;
    std::string rendererName;
    bool software = false;
    Graphics::Stats stats;

    void RenderFrame(Vec2Int size, const DrawList2D* overlay);
    void RenderToTarget(Camera& camera);
    void Prepare();
    void StartPreparing();
    /// A negative budget for no limit.
    bool ContinuePreparing(double budgetMs);
    bool IsPreparing() const;
    /// Lets go of the merged batches of roots that have gone and of what the driver holds for meshes and textures
    /// that have gone.
    void ReleaseGone();
    Image ReadPixels(Rect pixels) const;
    const GlResources& Resources() const { return *resources_; }

private:
    /// One material slot of one renderer, in one view.
    struct Item {
        Renderer* renderer = nullptr;
        Material* material = nullptr;
        int slot = 0;
        int queue = 0;
        float distance = 0;
        RenderShape shape;
        bool outlined = false;
        Color outlineColor = kClear;
        float outlineWidth = 0;
        const SeeThroughLayer* seeThrough = nullptr;
        /// False for a coarser level's renderer that only draws the outline round a finer one.
        bool surface = true;
        /// In the world.
        Bounds bounds;
        /// The stretch of the shape's indices drawn: all of them for a count below zero.
        uint32_t firstIndex = 0;
        int indexCount = -1;
    };

    /// What one camera's drawing shares.
    struct View {
        Camera* camera = nullptr;
        Mat4 viewProjection;
        Vec3 eye;
        Quat rotation;
        Vec2 pixels;
        Mat4 lightViewProjection;
        bool shadows = false;
    };

    struct Sun {
        Vec3 towardLight;
        Vec3 color;
        bool shadows = false;
    };

    struct FrameBuffer {
        GLuint framebuffer = 0;
        GLuint color = 0;
        GLuint depth = 0;
        bool colorIsTexture = false;
        Vec2Int size{0};
    };

    /// What the open scenes hold that drawing reads, found in one walk of their objects.
    struct Found {
        std::vector<Ref<Camera>> cameras;
        std::vector<Ref<Light>> lights;
        std::vector<Ref<Renderer>> renderers;
        /// By renderer: the outline on its object or the nearest of its parents, none for none.
        std::vector<Ref<Outline>> outlines;
        std::vector<Ref<LodGroup>> lodGroups;
        std::vector<Ref<BlobShadow>> blobShadows;
        std::vector<Ref<StillMeshes>> stillRoots;
    };

    /// Walks the open scenes' active objects once, in the order `Scenes::FindAll` takes, for what a frame draws.
    void FindWhatDraws();
    void FindIn(const SceneObject& object, Ref<Outline> outline);
    void DrawToTarget(Camera& camera);
    void DrawCamera(Camera& camera, Vec2Int target, GLuint framebuffer);
    std::vector<Item> Collect(const View& view);
    /// Puts one item in place of each row of merged members that the view from `eye` draws as they were merged.
    void DrawRowsAsOne(std::vector<Item>& items, Vec3 eye) const;
    Sun FindSun() const;
    Mat4 FitShadow(const std::vector<Item>& items, Vec3 towardLight) const;
    void DrawShadowMap(const View& view);
    void EnsureShadowMap();
    void DrawSky(const View& view);
    void DrawSurface(const Item& item, const View& view, const Sun& sun);
    void DrawOutline(const Item& item, const View& view);
    void DrawSeeThrough(const Item& item, const View& view);
    void DrawBlobShadows(const View& view);
    /// From `firstBatch` on: those before it are hidden under a later one.
    void DrawOverlay(const DrawList2D& list, Vec2Int size, size_t firstBatch);
    /// `once` for a shape that lives only for this draw; `indexCount` below zero for all its indices.
    void Draw(const RenderShape& shape, bool once = false, uint32_t firstIndex = 0, int indexCount = -1);
    /// Counts triangles just drawn, and for a software renderer hands what has gathered to its threads once there
    /// are enough of them.
    void HandOver(int triangles);

    /// Sends one renderer's mesh and textures, and builds its materials' programs.
    void PrepareRenderer(const Renderer& renderer, bool shadows);
    GlProgram& SurfaceProgram(int variant);
    /// Which surface program draws the material in this look; `shadows` when the view draws them and the renderer
    /// receives them.
    int SurfaceVariant(const Material& material, const PropertySheet::TexturePtr& texture, bool shadows) const;
    void EnsureFrameBuffer(FrameBuffer& buffer, Vec2Int size, int samples, bool colorIsTexture);
    static void Free(FrameBuffer& buffer);

    std::unique_ptr<GlResources> resources_;
    std::map<int, std::unique_ptr<GlProgram>> surfacePrograms_;
    std::unique_ptr<GlProgram> outlineProgram_;
    std::unique_ptr<GlProgram> depthProgram_;
    std::unique_ptr<GlProgram> skyProgram_;
    std::unique_ptr<GlProgram> overlayProgram_;
    std::shared_ptr<const Texture> blobTexture_;
    GLuint emptyVertexArray_ = 0;
    /// Signals once the driver has finished the last frame drawn.
    GLsync lastFrameDone_ = nullptr;
    /// Drawn since the driver was last handed the commands.
    int unhandedTriangles_ = 0;
    /// Signal as the driver finishes each batch handed over, oldest first.
    std::deque<GLsync> batchesInFlight_;
    GLuint overlayVertexArray_ = 0;
    GLuint overlayVertices_ = 0;
    GLuint overlayIndices_ = 0;
    GLuint shadowTexture_ = 0;
    GLuint shadowFramebuffer_ = 0;
    FrameBuffer multisampled_;
    FrameBuffer target_;
    /// Which rooms each view can see, and where on screen.
    ZoneCulling zones_;
    Found found_;
    StillBatches still_;
    /// The renderers found as the preparing began, and how many of them have been sent; the blob shadows' program
    /// is due until the preparing ends.
    std::vector<Ref<Renderer>> preparing_;
    size_t prepared_ = 0;
    bool blobProgramDue_ = false;
    /// Which of the kinds above each class of component is, worked out once a class.
    std::unordered_map<std::type_index, uint8_t> kinds_;
};
