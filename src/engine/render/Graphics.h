#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/Image.h"

class Camera;
struct DrawList2D;
class GlRenderer;

/// Draws the scenes through their cameras, then the screens' quads. Needs a current OpenGL ES 3.0 context, which the
/// window makes; one exists at a time. Drawing changes nothing that play reads, so a run without one plays the same.
class Graphics {
public:
    struct Stats {
        int drawCalls = 0;
        int triangles = 0;
        /// Of the draws above, those into the sun's shadow map.
        int shadowDraws = 0;
        /// Meshes and textures sent to the driver for the first time or anew, and their bytes; streamed shapes and
        /// the screens' quads not included.
        int uploads = 0;
        size_t uploadBytes = 0;
        /// Bytes of vertices and indices streamed for shapes made afresh each frame, and for the screens' quads.
        size_t streamedBytes = 0;
        /// Shader programs built, each the first time it is needed.
        int programsBuilt = 0;
        /// Milliseconds spent choosing what to draw and handing it to the driver, and then waiting for the driver
        /// to finish the frame before: the one is this thread's work, the other the renderer's falling behind.
        double issueMs = 0;
        double waitMs = 0;
    };

    explicit Graphics(GraphicsSetting setting = GraphicsSetting::Auto);
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;
    ~Graphics();

    /// Null when there is nothing to draw with.
    static Graphics* Current();

    ::Look Look() const;
    void SetLook(::Look look);
    /// What the driver calls itself, such as "llvmpipe".
    const std::string& RendererName() const;

    /// Every enabled camera, those with a target texture first, then `overlay`, into a screen of `size` pixels.
    void RenderFrame(Vec2Int size, const DrawList2D* overlay = nullptr);
    /// One camera into its target texture, which then holds the pixels.
    void RenderToTarget(Camera& camera);
    /// Sends what the open scenes draw to the driver ahead of their first frames: every renderer's mesh and texture,
    /// at every level of detail, and the programs that their materials take in the current look. Call it where a
    /// long frame goes unseen, as a level stands ready behind its cover; the frames after it then upload only what
    /// is made later.
    void Prepare();
    /// The same work in slices, for frames that are seen: `StartPreparing` finds what the open scenes draw now, and
    /// each `ContinuePreparing` sends more of it until about `budgetMs` has passed (one renderer's share at least,
    /// so a slice runs over by at most that), and says whether all is sent. Starting again begins anew.
    void StartPreparing();
    bool ContinuePreparing(double budgetMs);
    /// Between a start and the slice that ends it.
    bool IsPreparing() const;
    /// Lets go of what the driver holds for meshes and textures that have gone, merged batches included. Preparing
    /// and drawing do it first; a level just unloaded can do it before the next is built.
    void ReleaseGone();
    /// The screen as last drawn, rows from the top.
    Image ReadScreen(Vec2Int size) const;

    /// Of the last `RenderFrame`.
    const Stats& LastFrame() const;
    /// Meshes and textures whose copies the driver holds now.
    int MeshesHeld() const;
    int TexturesHeld() const;

private:
    std::unique_ptr<GlRenderer> renderer_;
};
