/*
 * Draws a frame from the open scenes: a walk gathers the components that matter into `found_`, and
 * each camera then turns the renderers among them into a sorted list of items and draws it in
 * passes. Cameras with a target texture go first, then those of the screen, then the 2D overlay.
 * `found_` serves every camera until the next walk, while the zones' view is begun anew for each
 * camera before its items are collected. GL state is not restored between draws, so each pass sets
 * what it depends on. A software renderer gets the commands in batches, and fences bound how far
 * it may fall behind. The preparing methods send meshes, textures and programs ahead of the first
 * draw by the same choices that drawing makes.
 */
#include "engine/render/gl/GlRenderer.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Light.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/StillMeshes.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Shaders.h"
#include "engine/scene/Scene.h"

namespace {

// Bits of a surface program's variant: `SurfaceVariant` sets them, and `SurfaceProgram` turns each
// into a define and keeps one program for each sum. An unlit material with an alpha test and a
// texture is 1 + 8 = 9. A new bit must be the next power of two and needs its own define there.
constexpr int kUnlit = 1;
constexpr int kVertexLit = 2;
constexpr int kShadows = 4;
constexpr int kAlphaTest = 8;
constexpr int kPremultiply = 16;
constexpr int kUntextured = 32;
/// The low look takes a coarser level once an object stands at this share of the height that the finer one asks for.
constexpr float kLowLookDetailBias = 0.6f;

/// Texels a side; the look's shadows need this much to stay crisp across a room.
constexpr int kShadowMapSize = 2048;
/// Half the width of the area that the shadow map covers, in units at most.
constexpr float kShadowReach = 45;
constexpr int kMultisamples = 4;
constexpr int kBlobTextureSize = 64;
/// Triangles that a software renderer is handed at a time. It sorts every triangle of what it is handed into tiles,
/// keeping each one's edges and shading inputs, before any thread rasterises one: a whole frame of the big house
/// held some tens of megabytes so, twice over with the frame before still in flight. In batches its threads start
/// on the first while the rest are sorted, and a batch's memory is reused once it is drawn.
constexpr int kSoftwareTrianglesPerBatch = 8000;
/// Batches handed over and not yet drawn, at most: the next waits for the oldest, so that a renderer that falls
/// behind holds this many and not a frame's worth.
constexpr size_t kSoftwareBatchesInFlight = 3;

// Without a default case a compiler can warn when a factor is added to the enum. A value outside
// the enum ends up as `GL_ONE`.
GLenum ToGl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::DstColor: return GL_DST_COLOR;
        case BlendFactor::SrcColor: return GL_SRC_COLOR;
        case BlendFactor::OneMinusDstColor: return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcColor: return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::DstAlpha: return GL_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha: return GL_ONE_MINUS_DST_ALPHA;
        case BlendFactor::SrcAlphaSaturate: return GL_SRC_ALPHA_SATURATE;
        case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    }
    return GL_ONE;
}

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

// Which side is the front follows from the clockwise winding that the constructor sets once for
// the whole renderer.
void SetCull(CullMode cull) {
    if (cull == CullMode::Off) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(cull == CullMode::Back ? GL_BACK : GL_FRONT);
}

// Makes the soft disc for blob shadows: white all over, with the shape in the alpha alone, so that
// the colour can come from the draw.
std::shared_ptr<const Texture> MakeBlobTexture() {
    Image image(kBlobTextureSize, kBlobTextureSize);
    for (int y = 0; y < kBlobTextureSize; ++y) {
        for (int x = 0; x < kBlobTextureSize; ++x) {
            // Half a texel is added to measure from texel centres, which keeps the disc symmetric:
            // the first column lies at 0.5 / 32 - 1 = -0.984 and the last at 0.984.
            const Vec2 d = (Vec2(x, y) + 0.5f) / (kBlobTextureSize * 0.5f) - 1.0f;
            // Solid up to a quarter of the radius, then a smooth fall to nothing at the edge. At a
            // distance of 0.625, t is 0.5 and the alpha 1 - 0.25 * 2 = 0.5, stored as 127. The
            // corners lie beyond 1 and clamp to clear.
            const float t = Clamp01((glm::length(d) - 0.25f) / 0.75f);
            const float alpha = 1 - t * t * (3 - 2 * t);
            image.Set(x, y, {255, 255, 255, static_cast<uint8_t>(alpha * 255)});
        }
    }
    return std::make_shared<const Texture>(std::move(image), Texture::Filter::Linear, Texture::Wrap::Clamp,
                                           Texture::Keep::DrawnOnly);
}

// The first entry for a layer wins. The result points into the camera's own list, which must not
// change while items made from it are still to be drawn.
const SeeThroughLayer* SeeThroughOf(const Camera& camera, int layer) {
    for (const SeeThroughLayer& entry : camera.seeThrough) {
        if (entry.layer == layer) return &entry;
    }
    return nullptr;
}

}  // namespace

// Needs a current GL context, and so does the destructor. The look is settled here after the
// driver's name is known, because a software renderer may call for another one.
GlRenderer::GlRenderer(GraphicsSetting setting) {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // `glGetString` gives null when it fails, and a string cannot be made from that.
    rendererName = name ? name : "";
    software = rendererName.find("llvmpipe") != std::string::npos ||
               rendererName.find("softpipe") != std::string::npos || rendererName.find("Software") != std::string::npos;
    look = ChooseLook(setting, software);

    resources_ = std::make_unique<GlResources>();
    outlineProgram_ = std::make_unique<GlProgram>(Shaders::kOutlineVertex, Shaders::kFlatFragment, "");
    depthProgram_ = std::make_unique<GlProgram>(Shaders::kDepthVertex, Shaders::kDepthFragment, "");
    skyProgram_ = std::make_unique<GlProgram>(Shaders::kSkyVertex, Shaders::kSkyFragment, "");
    overlayProgram_ = std::make_unique<GlProgram>(Shaders::kOverlayVertex, Shaders::kOverlayFragment, "");
    blobTexture_ = MakeBlobTexture();
    // For draws that read no vertex buffers, such as the sky's single triangle.
    glGenVertexArrays(1, &emptyVertexArray_);

    glGenVertexArrays(1, &overlayVertexArray_);
    glGenBuffers(1, &overlayVertices_);
    glGenBuffers(1, &overlayIndices_);
    glBindVertexArray(overlayVertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVertices_);
    // The index buffer's binding is stored in the vertex array, so it is made while that array is
    // bound. `DrawOverlay` relies on this: it binds the array and fills the index buffer without
    // naming it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, overlayIndices_);
    constexpr GLsizei stride = sizeof(DrawList2D::Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(DrawList2D::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(DrawList2D::Vertex, uv)));
    glEnableVertexAttribArray(2);
    // Four bytes, normalised, so that 255 reaches the shader as 1.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(DrawList2D::Vertex, color)));
    glBindVertexArray(0);

    // Meshes wind clockwise seen from the front, the opposite of GL's default. Geometry made here,
    // such as the blob shadows' quads, has to follow.
    glFrontFace(GL_CW);
}

void GlRenderer::EnsureShadowMap() {
    // The framebuffer's name doubles as the mark that the map exists, so later calls cost nothing.
    if (shadowFramebuffer_) return;
    glGenTextures(1, &shadowTexture_);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowMapSize, kShadowMapSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling gives the outcome of a depth comparison instead of the depth, as a
    // `sampler2DShadow` needs. With linear filtering the outcomes of neighbouring texels can be
    // blended, which softens the edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glGenFramebuffers(1, &shadowFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
    // There is no colour attachment: the pass leaves depth and nothing else.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
}

// The fences are null or gone unless a frame or batch left them, so the first is checked. Programs
// and resources held by members go after this body, still within the life of the context.
GlRenderer::~GlRenderer() {
    if (lastFrameDone_) glDeleteSync(lastFrameDone_);
    for (GLsync batch : batchesInFlight_) glDeleteSync(batch);
    Free(multisampled_);
    Free(target_);
    if (shadowFramebuffer_) glDeleteFramebuffers(1, &shadowFramebuffer_);
    if (shadowTexture_) glDeleteTextures(1, &shadowTexture_);
    glDeleteVertexArrays(1, &emptyVertexArray_);
    glDeleteVertexArrays(1, &overlayVertexArray_);
    glDeleteBuffers(1, &overlayVertices_);
    glDeleteBuffers(1, &overlayIndices_);
}

// Builds a variant when it is first asked for and keeps it. The program sits behind a
// `unique_ptr`, so the reference stays good when other variants are added.
GlProgram& GlRenderer::SurfaceProgram(int variant) {
    std::unique_ptr<GlProgram>& program = surfacePrograms_[variant];
    if (!program) {
        std::string defines;
        if (variant & kUnlit) defines += "#define UNLIT\n";
        if (variant & kVertexLit) defines += "#define VERTEX_LIT\n";
        if (variant & kShadows) defines += "#define SHADOWS\n";
        if (variant & kAlphaTest) defines += "#define ALPHA_TEST\n";
        if (variant & kPremultiply) defines += "#define PREMULTIPLY\n";
        if (variant & kUntextured) defines += "#define UNTEXTURED\n";
        program = std::make_unique<GlProgram>(Shaders::kSurfaceVertex, Shaders::kSurfaceFragment, defines);
        ++stats.programsBuilt;
        // A program keeps its uniforms, so the samplers are set once, right after it is built, and
        // it must be in use for that. The units have to match the binding code: 0 for the
        // surface's texture, 1 for the shadow map.
        program->Use();
        program->Set("uTexture", 0);
        program->Set("uShadowMap", 1);
    }
    return *program;
}

void GlRenderer::Free(FrameBuffer& buffer) {
    if (!buffer.framebuffer) return;
    glDeleteFramebuffers(1, &buffer.framebuffer);
    // Textures and renderbuffers have separate names in GL, so the flag from the buffer's making
    // decides which kind to delete.
    if (buffer.colorIsTexture) {
        glDeleteTextures(1, &buffer.color);
    } else {
        glDeleteRenderbuffers(1, &buffer.color);
    }
    glDeleteRenderbuffers(1, &buffer.depth);
    buffer = {};
}

// Makes the buffer again only when its size changes. The sample count and the kind of colour are
// not compared, so a given buffer must be asked for with the same ones each time: `multisampled_`
// with samples and a renderbuffer, `target_` with a texture. A reused buffer is not bound here, so
// callers bind it themselves.
void GlRenderer::EnsureFrameBuffer(FrameBuffer& buffer, Vec2Int size, int samples, bool colorIsTexture) {
    if (buffer.framebuffer && buffer.size == size) return;
    Free(buffer);
    buffer.size = size;
    buffer.colorIsTexture = colorIsTexture;
    glGenFramebuffers(1, &buffer.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, buffer.framebuffer);
    if (colorIsTexture) {
        glGenTextures(1, &buffer.color);
        glBindTexture(GL_TEXTURE_2D, buffer.color);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, buffer.color, 0);
    } else {
        glGenRenderbuffers(1, &buffer.color);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffer.color);
    }
    glGenRenderbuffers(1, &buffer.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.depth);
    // Colour and depth must have equal sample counts, or the framebuffer is incomplete. The
    // texture has a single sample, hence 0 for its depth.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, colorIsTexture ? 0 : samples, GL_DEPTH_COMPONENT24, size.x,
                                     size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffer.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("A frame buffer of {}x{} cannot be made", size.x, size.y);
    }
}

// Draws a whole frame. What is gone is released before the walk, the walk fills `found_`, and the
// still batches are brought up to date from it, all before the first camera draws.
void GlRenderer::RenderFrame(Vec2Int size, const DrawList2D* overlay) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    stats = {};
    ReleaseGone();
    FindWhatDraws();
    still_.Update(found_.stillRoots, *resources_);
    // A copy, so that dropping the disabled cameras and sorting the rest leaves `found_` as the
    // walk made it.
    std::vector<Ref<Camera>> cameras = found_.cameras;
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera->IsActiveAndEnabled(); });
    // Cameras with a target texture come first, so that their pictures are ready for what the
    // screen's cameras show. Within each group a lower depth draws earlier, and equal depths keep
    // the order of the walk.
    std::ranges::stable_sort(cameras, [](const Ref<Camera>& a, const Ref<Camera>& b) {
        if (!a->targetTexture != !b->targetTexture) return a->targetTexture != nullptr;
        return a->depth < b->depth;
    });

    for (const Ref<Camera>& camera : cameras) {
        if (camera->targetTexture) DrawToTarget(*camera);
    }

    const bool multisample = look == ::Look::High;
    GLuint framebuffer = 0;
    if (multisample) {
        EnsureFrameBuffer(multisampled_, size, kMultisamples, false);
        framebuffer = multisampled_.framebuffer;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    // `glClear` obeys the scissor and the depth mask, so leftovers from an earlier pass would
    // leave part of the buffers uncleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Under a screen-wide cover, such as the one over a level's loading, the 3D picture would not show.
    const size_t coveredFrom = overlay ? overlay->CoveredFrom(Vec2(size)) : 0;
    // An index at or past the number of batches means that no batch covers the screen. When one
    // does, the overlay starts from it and skips the batches underneath as well.
    const bool covered = overlay && coveredFrom < overlay->batches.size();
    for (const Ref<Camera>& camera : cameras) {
        if (!camera->targetTexture && !covered) DrawCamera(*camera, size, framebuffer);
    }
    if (multisample) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // Resolves the samples into the window's buffer. Both rectangles must be the same for a
        // multisampled source, and the scissor must be off, as `DrawCamera` leaves it, because a
        // blit is clipped by it. Depth is not copied: the overlay does not test it.
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    if (overlay && !overlay->IsEmpty()) DrawOverlay(*overlay, size, covered ? coveredFrom : 0);
    stats.uploads = resources_->uploads;
    stats.uploadBytes = resources_->uploadBytes;
    // Added and not assigned, because `DrawOverlay` has already counted its own vertices and
    // indices here.
    stats.streamedBytes += resources_->streamedBytes;
    // Hands the frame's commands to the driver. A window's swap does it too, but nothing swaps off screen, and a
    // software renderer then keeps every frame's commands and the buffers that they read.
    const GLsync done = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    // The flush handed over everything so far, so the count towards the next batch starts again.
    unhandedTriangles_ = 0;
    // One frame in flight while the next is made, as a swap chain would allow: a software renderer would otherwise
    // queue frame after frame, each holding its own copy of the vertices it draws, when drawing falls behind.
    const Clock::time_point issued = Clock::now();
    // Waits for the frame before this one, not for the one just issued. The wait needs no flush
    // flag, as the old fence went out with its own frame's flush. The first frame has nothing to
    // wait for.
    if (lastFrameDone_) {
        glClientWaitSync(lastFrameDone_, 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(lastFrameDone_);
    }
    lastFrameDone_ = done;
    // `issueMs` ends where the wait begins, so a slow driver shows up in `waitMs` and not as time
    // spent making the frame.
    stats.issueMs = std::chrono::duration<double, std::milli>(issued - start).count();
    stats.waitMs = std::chrono::duration<double, std::milli>(Clock::now() - issued).count();
}

namespace {

// Bits for what a component's type is, kept in `kinds_`. One type can have several, since each
// cast is tested on its own. Seven of a byte's eight bits are taken.
constexpr uint8_t kIsCamera = 1;
constexpr uint8_t kIsLight = 2;
constexpr uint8_t kIsRenderer = 4;
constexpr uint8_t kIsLodGroup = 8;
constexpr uint8_t kIsBlobShadow = 16;
constexpr uint8_t kIsOutline = 32;
constexpr uint8_t kIsStill = 64;

}  // namespace

// Rebuilds `found_` from nothing. The kept scene is walked before the open ones, and the order
// carries through: it decides, for example, which of several lights is the sun. A root that is not
// active is passed over with all its children.
void GlRenderer::FindWhatDraws() {
    found_.cameras.clear();
    found_.lights.clear();
    found_.renderers.clear();
    found_.outlines.clear();
    found_.lodGroups.clear();
    found_.blobShadows.clear();
    found_.stillRoots.clear();
    const auto walk = [this](const Scene& scene) {
        for (const SceneObject* root : scene.Roots()) {
            if (root->IsActive()) FindIn(*root, {});
        }
    };
    walk(Scenes::Kept());
    for (const Ref<Scene>& scene : Scenes::Open()) walk(*scene);
}

// Adds this object's components to `found_`, then goes into its active children. `found_.outlines`
// runs parallel to `found_.renderers`, one entry for each: with 5 renderers found so far and 2 on
// this object, both lists end at 7 before any child is entered. The outline is passed by value, so
// a child's own never reaches its siblings.
void GlRenderer::FindIn(const SceneObject& object, Ref<Outline> outline) {
    // The object's own outline, or else its parents': as `GetInParents` finds it, without climbing for each renderer.
    bool ownOutline = false;
    for (Component* component : object.Components()) {
        // One look-up a component instead of a cast for each kind: most are none of them.
        const auto [entry, added] = kinds_.try_emplace(typeid(*component), 0);
        // The casts run once for each concrete type, and the answer is kept from frame to frame. A
        // type that is none of these stays at 0 and is skipped from then on.
        if (added) {
            entry->second = (dynamic_cast<Camera*>(component) ? kIsCamera : 0) |
                            (dynamic_cast<Light*>(component) ? kIsLight : 0) |
                            (dynamic_cast<Renderer*>(component) ? kIsRenderer : 0) |
                            (dynamic_cast<LodGroup*>(component) ? kIsLodGroup : 0) |
                            (dynamic_cast<BlobShadow*>(component) ? kIsBlobShadow : 0) |
                            (dynamic_cast<Outline*>(component) ? kIsOutline : 0) |
                            (dynamic_cast<StillMeshes*>(component) ? kIsStill : 0);
        }
        const uint8_t kind = entry->second;
        if (kind == 0) continue;
        if (kind & kIsCamera) found_.cameras.emplace_back(dynamic_cast<Camera*>(component));
        if (kind & kIsLight) found_.lights.emplace_back(dynamic_cast<Light*>(component));
        if (kind & kIsRenderer) found_.renderers.emplace_back(dynamic_cast<Renderer*>(component));
        if (kind & kIsLodGroup) found_.lodGroups.emplace_back(dynamic_cast<LodGroup*>(component));
        if (kind & kIsBlobShadow) found_.blobShadows.emplace_back(dynamic_cast<BlobShadow*>(component));
        if (kind & kIsStill) found_.stillRoots.emplace_back(dynamic_cast<StillMeshes*>(component));
        // The object's first outline replaces the inherited one, even when it is disabled: whether
        // it counts is tested in `Collect`.
        if ((kind & kIsOutline) && !ownOutline) {
            outline = dynamic_cast<Outline*>(component);
            ownOutline = true;
        }
    }
    // This object's renderers, found above, take it.
    found_.outlines.resize(found_.renderers.size(), outline);
    // The children must wait until the outlines are filled in. Otherwise their renderers would
    // already be in the list and take this object's outline.
    for (const SceneObject* child : object.Children()) {
        if (child->IsActive()) FindIn(*child, outline);
    }
}

// Draws one camera's picture outside a frame, with a walk of its own. The camera must have a
// target texture, which is dereferenced without a check.
void GlRenderer::RenderToTarget(Camera& camera) {
    FindWhatDraws();
    still_.Update(found_.stillRoots, *resources_);
    DrawToTarget(camera);
}

void GlRenderer::DrawToTarget(Camera& camera) {
    RenderTexture& texture = *camera.targetTexture;
    const Vec2Int size{texture.Width(), texture.Height()};
    if (size.x <= 0 || size.y <= 0) return;
    EnsureFrameBuffer(target_, size, 0, true);
    glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, size.x, size.y);
    glDepthMask(GL_TRUE);
    // Cleared to nothing at all, so that pixels which no draw touches stay see-through in the
    // picture.
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawCamera(camera, size, target_.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer);
    // Reading the pixels back makes the processor wait until the picture has been drawn.
    texture.Replace(ReadPixels({0, 0, static_cast<float>(size.x), static_cast<float>(size.y)}));
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Read back and done with: pictures of this kind are taken once in a while, and a software renderer would hold
    // the buffers' texels for the rest of the run.
    Free(target_);
}

// Reads from whichever framebuffer is bound. The rectangle counts from the bottom left as GL does,
// its fractions are cut off, and the image comes back with its top row first.
Image GlRenderer::ReadPixels(Rect pixels) const {
    const int width = static_cast<int>(pixels.width);
    const int height = static_cast<int>(pixels.height);
    Image image(width, height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(static_cast<int>(pixels.x), static_cast<int>(pixels.y), width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    // The driver gives the bottom row first: the rows are turned over where they are, with no second picture's
    // worth of memory, which for a map's picture is megabytes.
    const size_t row = static_cast<size_t>(width) * 4;
    // Only the upper half is walked, each row changing places with its mirror. With 5 rows, 0
    // swaps with 4 and 1 with 3, and row 2 stays where it is.
    for (int y = 0; y < height / 2; ++y) {
        std::swap_ranges(image.rgba.begin() + static_cast<ptrdiff_t>(y * row),
                         image.rgba.begin() + static_cast<ptrdiff_t>((y + 1) * row),
                         image.rgba.begin() + static_cast<ptrdiff_t>((height - 1 - y) * row));
    }
    return image;
}

// The first enabled light in the walk's order is the sun, and later ones are not looked at. A
// scene without one gets the settings' direction, a slightly warm white, and shadows.
GlRenderer::Sun GlRenderer::FindSun() const {
    const RenderSettings& settings = RenderSettings::Current();
    for (const Ref<Light>& light : found_.lights) {
        if (!light->IsActiveAndEnabled()) continue;
        return {Normalized(light->TowardLight()), Rgb(light->color) * light->intensity, light->shadows};
    }
    return {settings.towardSun, {1.03f, 1.0f, 0.95f}, true};
}

// Lists what the camera draws, one item for each renderer and filled material slot, in drawing
// order. The tests run from cheap to costly: enabled and layer, level of detail, the loose box,
// the true bounds, and last the zones, whose view must have been begun already.
std::vector<GlRenderer::Item> GlRenderer::Collect(const View& view) {
    const Camera& camera = *view.camera;
    const ::Look currentLook = look;

    // Renderers of the levels that a group does not show this time. The low look takes the coarser levels sooner,
    // and outlines a finer level by the coarsest one's: the outline's few pixels hardly show the difference.
    const bool low = currentLook == ::Look::Low;
    const float bias = low ? kLowLookDetailBias : 1.0f;
    std::vector<const Renderer*> hidden;
    std::vector<const Renderer*> outlinedOnly;
    std::vector<const Renderer*> notOutlined;
    for (const Ref<LodGroup>& group : found_.lodGroups) {
        if (!group->IsActiveAndEnabled()) continue;
        // A level below 0 means that the group shows none, and every renderer in it is then
        // hidden. A group without levels has a coarsest of -1, so the loop below does not run.
        const int shown = group->LevelFor(camera, bias);
        const int coarsest = static_cast<int>(group->levels.size()) - 1;
        // With three levels in the low look and level 0 shown, level 0 is drawn without an
        // outline, level 1 not at all, and level 2 as an outline only, although it is in the
        // hidden list too.
        const bool outlineByCoarsest = low && shown >= 0 && shown < coarsest;
        for (int level = 0; level <= coarsest; ++level) {
            for (const Ref<Renderer>& renderer : group->levels[level].renderers) {
                if (!renderer) continue;
                if (level != shown) hidden.push_back(renderer.Get());
                if (outlineByCoarsest && level == coarsest) outlinedOnly.push_back(renderer.Get());
                if (outlineByCoarsest && level == shown) notOutlined.push_back(renderer.Get());
            }
        }
    }

    // Sorted, so that each of the scene's renderers is looked up in them quickly.
    for (std::vector<const Renderer*>* list : {&hidden, &outlinedOnly, &notOutlined}) std::ranges::sort(*list);
    const auto holds = [](const std::vector<const Renderer*>& list, const Renderer* renderer) {
        return std::ranges::binary_search(list, renderer);
    };

    std::vector<Item> items;
    const ViewPoint point{view.eye, view.rotation};
    const float outlineWidth = RenderSettings::Current().outlineWidth;
    for (size_t found = 0; found < found_.renderers.size(); ++found) {
        Renderer* renderer = found_.renderers[found].Get();
        if (!renderer->IsActiveAndEnabled() || !camera.cullingMask.Has(renderer->Object().Layer())) continue;
        const bool surface = !holds(hidden, renderer);
        // Hidden renderers survive here just to lend their outline.
        if (!surface && !holds(outlinedOnly, renderer)) continue;
        // The loose box first: a body out of view is not bent just to find that out.
        if (!Camera::InView(renderer->CullingBounds(), view.viewProjection)) continue;
        const Bounds bounds = renderer->Bounds();
        if (!Camera::InView(bounds, view.viewProjection) || !zones_.Draws(*renderer, bounds)) continue;

        Item base;
        base.renderer = renderer;
        base.surface = surface;
        // Measured to the middle of the bounds, and shared by all the renderer's slots, so the
        // stable sort below keeps the slots in order.
        base.distance = glm::distance(bounds.Center(), view.eye);
        base.bounds = bounds;
        base.shape = renderer->Shape(point);
        base.seeThrough = SeeThroughOf(camera, renderer->Object().Layer());
        const Ref<Outline>& highlight = found_.outlines[found];
        // An enabled highlight brings its own colour and width. Without one the renderer's own
        // kind decides: characters are outlined in any look, props in the high look alone.
        if (highlight && highlight->IsActiveAndEnabled()) {
            base.outlined = true;
            base.outlineColor = highlight->color;
            base.outlineWidth = highlight->width;
        } else {
            base.outlined = renderer->outline == OutlineKind::Character ||
                            (renderer->outline == OutlineKind::Prop && currentLook == ::Look::High);
            base.outlineWidth = outlineWidth;
        }
        // The group's coarsest level draws this outline instead, and without this it would be
        // drawn twice.
        if (surface && base.outlined && holds(notOutlined, renderer)) {
            base.outlined = false;
        }
        if (!surface && !base.outlined) continue;

        const std::vector<MaterialPtr>& materials = renderer->SharedMaterials();
        for (int slot = 0; slot < static_cast<int>(materials.size()); ++slot) {
            // Empty slots are skipped but still counted, because overrides are looked up by slot
            // number.
            if (!materials[slot]) continue;
            Item item = base;
            item.material = materials[slot].get();
            item.slot = slot;
            item.queue = item.material->EffectiveRenderQueue();
            items.push_back(item);
        }
    }
    // Before the sort, since it takes items out and puts the merged ones at the end.
    DrawRowsAsOne(items, view.eye);
    std::ranges::stable_sort(items, [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) {
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        }
        // Solid things go near first, so that the depth test spares what they hide. Blended ones
        // go far first, because each mixes with what is already behind it.
        const bool farFirst = a.queue >= RenderQueue::kTransparent;
        return farFirst ? a.distance > b.distance : a.distance < b.distance;
    });
    return items;
}

// Replaces items that are part of a still batch with one item for each unbroken run of members.
// The items come back out of order, so the caller has to sort afterwards.
void GlRenderer::DrawRowsAsOne(std::vector<Item>& items, Vec3 eye) const {
    if (still_.Empty()) return;
    struct Row {
        StillBatches::Place place;
        size_t item;
    };
    std::vector<Row> rows;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        // Outlined and see-through items are drawn again on their own later, which a merged item
        // could not do, and one without a mesh has nothing that could have been merged beforehand.
        if (!item.surface || item.outlined || item.seeThrough || !item.shape.mesh) continue;
        const StillBatches::Place place = still_.Find(*item.renderer, item.slot);
        if (place.batch < 0 || !still_.Matches(place, *item.renderer, item.shape, *item.material)) continue;
        rows.push_back({place, i});
    }
    if (rows.empty()) return;
    // Brings neighbours in a batch together, so that a run shows up as member numbers rising by
    // one.
    std::ranges::sort(rows, [](const Row& a, const Row& b) {
        return a.place.batch != b.place.batch ? a.place.batch < b.place.batch : a.place.member < b.place.member;
    });
    std::vector<bool> replaced(items.size(), false);
    std::vector<Item> merged;
    // A member alone in its row is drawn from the merged triangles too, and every row of a batch draws as far off
    // as the whole batch: the same corners, worked out once on the processor, in the same order among the rest,
    // whichever of its neighbours a view leaves out, so that no crack between two panels and no tie between two
    // faces in one plane turns out otherwise as the rows change.
    for (size_t start = 0; start < rows.size();) {
        size_t end = start + 1;
        // Members 2, 3, 4 and 7 of one batch give two runs, 2 to 4 and 7 alone, and so two draws.
        while (end < rows.size() && rows[end].place.batch == rows[start].place.batch &&
               rows[end].place.member == rows[end - 1].place.member + 1) {
            ++end;
        }
        const StillBatches::Batch& batch = still_[rows[start].place.batch];
        Item row = items[rows[start].item];
        row.material = batch.material.get();
        // The merged mesh is drawn with no transform of its own, so its corners are used just as
        // they are stored.
        row.shape = {batch.mesh, nullptr, Mat4(1)};
        row.firstIndex = batch.members[static_cast<size_t>(rows[start].place.member)].firstIndex;
        uint32_t count = 0;
        for (size_t k = start; k < end; ++k) {
            const Item& one = items[rows[k].item];
            // Summing the counts works because the indices of neighbouring members follow one
            // another in the batch. Members with 36, 36 and 12 indices are drawn as 84 from the
            // first one's start.
            count += batch.members[static_cast<size_t>(rows[k].place.member)].indexCount;
            // The copy starts with the first member's bounds, so these must grow to take in the
            // rest: `FitShadow` reads them.
            row.bounds.Include(one.bounds.min);
            row.bounds.Include(one.bounds.max);
            replaced[rows[k].item] = true;
        }
        row.indexCount = static_cast<int>(count);
        row.distance = glm::distance(batch.mesh->LocalBounds().Center(), eye);
        merged.push_back(row);
        start = end;
    }
    // Closes the gaps in place, keeping the order of the items that remain.
    size_t kept = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!replaced[i]) items[kept++] = items[i];
    }
    items.resize(kept);
    items.insert(items.end(), merged.begin(), merged.end());
}

// Gives the light's view and projection, fitted around the solid things in view that receive
// shadows. Casters play no part in the fit.
Mat4 GlRenderer::FitShadow(const std::vector<Item>& items, Vec3 towardLight) const {
    Bounds receivers = Bounds::Empty();
    for (const Item& item : items) {
        if (item.queue < RenderQueue::kTransparent && item.renderer->receiveShadows) {
            receivers.Include(item.bounds.min);
            receivers.Include(item.bounds.max);
        }
    }
    // Empty bounds have their minimum above their maximum. With no receiver a small box at the
    // origin takes their place, since infinite bounds would give a matrix of no use.
    if (receivers.min.x > receivers.max.x) receivers = Bounds::Around(Vec3(0), Vec3(1));
    const Vec3 center = receivers.Center();
    // `lookAt` breaks down when up runs along the line of sight, so a nearly vertical light takes
    // forward as its up.
    const Vec3 up = std::abs(towardLight.y) > 0.99f ? kForward : kUp;
    const Mat4 lightView = glm::lookAt(center + towardLight * 200.0f, center, up);
    Vec2 low(kInfinity);
    Vec2 high(-kInfinity);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 p{corner & 1 ? receivers.max.x : receivers.min.x, corner & 2 ? receivers.max.y : receivers.min.y,
                     corner & 4 ? receivers.max.z : receivers.min.z};
        const Vec2 q = Vec2(lightView * Vec4(p, 1));
        low = glm::min(low, q);
        high = glm::max(high, q);
    }
    // The light looks at the receivers' centre, so these limits count from there. Receivers 120
    // units across reach from -60 to 60 and are cut to 45 either way. With the margin of 1 the map
    // spans 92 units, or about 0.045 a texel.
    low = glm::max(low, Vec2(-kShadowReach));
    high = glm::min(high, Vec2(kShadowReach));
    // The light's viewpoint is 200 units from the centre, so depths from 1 to 400 take in casters
    // up to 199 units nearer the light and 200 beyond.
    return glm::ortho(low.x - 1, high.x + 1, low.y - 1, high.y + 1, 1.0f, 400.0f) * lightView;
}

// Fills the shadow map from the light. `view.lightViewProjection` must be set first. It leaves its
// own framebuffer and viewport in place and the scissor off, so the caller sets those again before
// drawing the picture.
void GlRenderer::DrawShadowMap(const View& view) {
    // Made when first needed: the low look never draws shadows, and a software renderer holds the map's texels in
    // memory from the start.
    EnsureShadowMap();
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Both sides are drawn, so that a wall with faces on one side only still casts when the light
    // comes from behind it.
    glDisable(GL_CULL_FACE);
    depthProgram_->Use();
    depthProgram_->Set("uViewProjection", view.lightViewProjection);
    // The camera's viewpoint and not the light's, so that a shape made for the view casts the form
    // that the camera sees.
    const ViewPoint point{view.eye, view.rotation};
    for (const Ref<Renderer>& ref : found_.renderers) {
        Renderer& renderer = *ref;
        if (!renderer.IsActiveAndEnabled() || !renderer.castShadows) continue;
        if (!view.camera->cullingMask.Has(renderer.Object().Layer())) continue;
        // A single solid material that casts is enough, and the whole shape is then drawn,
        // whatever its other slots hold.
        const bool casts = std::ranges::any_of(renderer.SharedMaterials(), [](const MaterialPtr& m) {
            return m && !m->IsBlended() && m->GetShaderPassEnabled(Material::kShadowCaster);
        });
        // Every caster, whatever zone it is in: a room out of sight still throws its shade on what is seen.
        if (!casts || !Camera::InView(renderer.CullingBounds(), view.lightViewProjection) ||
            !Camera::InView(renderer.Bounds(), view.lightViewProjection)) {
            continue;
        }
        const RenderShape shape = renderer.Shape(point);
        depthProgram_->Set("uModel", shape.matrix);
        Draw(shape);
        ++stats.shadowDraws;
    }
}

// Runs after the solid surfaces and before the blended ones. It writes no depth, so anything
// blended that is drawn later still passes over it.
void GlRenderer::DrawSky(const View& view) {
    const RenderSettings& settings = RenderSettings::Current();
    // At the far plane, after what is solid: only the pixels that nothing covers are shaded.
    glEnable(GL_DEPTH_TEST);
    // The cleared depth is that of the far plane itself, so a strict less-than would reject the
    // sky everywhere.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    skyProgram_->Use();
    skyProgram_->Set("uInverseViewProjection", glm::inverse(view.viewProjection));
    skyProgram_->Set("uTop", Rgb(settings.skyTop));
    skyProgram_->Set("uHorizon", Rgb(settings.skyHorizon));
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
}

// Draws a shape, or a range of its indices when a count is given; a negative count means all of
// them. A mesh is uploaded and kept by the resources, while transient data is streamed. A shape
// with neither draws nothing and is not counted.
void GlRenderer::Draw(const RenderShape& shape, bool once, uint32_t firstIndex, int indexCount) {
    const GlGeometry* geometry = nullptr;
    if (shape.mesh) {
        if (shape.mesh->IsEmpty()) return;
        geometry = &resources_->Upload(shape.mesh);
    } else if (shape.transient && !shape.transient->indices.empty()) {
        geometry = &resources_->Stream(*shape.transient, once);
    } else {
        return;
    }
    const GLsizei count = indexCount < 0 ? geometry->indexCount : static_cast<GLsizei>(indexCount);
    glBindVertexArray(geometry->vertexArray);
    // GL wants the start in bytes: index 72 begins at byte 288.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<size_t>(firstIndex) * sizeof(uint32_t)));
    // Unbound, so that an index buffer bound later does not end up in this geometry's vertex
    // array.
    glBindVertexArray(0);
    ++stats.drawCalls;
    stats.triangles += count / 3;
    HandOver(count / 3);
}

// Counts triangles and closes a batch once there are enough. Draws of 3000 each pass 8000 at the
// third; the count then returns to 0, and the surplus 1000 is not carried over.
void GlRenderer::HandOver(int triangles) {
    if (!software) return;
    unhandedTriangles_ += triangles;
    if (unhandedTriangles_ < kSoftwareTrianglesPerBatch) return;
    unhandedTriangles_ = 0;
    // The fence goes in before the flush, so that the same flush sends it and the later wait is
    // sure to end. With three batches pending, a fourth waits for the oldest.
    batchesInFlight_.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
    while (batchesInFlight_.size() > kSoftwareBatchesInFlight) {
        glClientWaitSync(batchesInFlight_.front(), 0, GL_TIMEOUT_IGNORED);
        glDeleteSync(batchesInFlight_.front());
        batchesInFlight_.pop_front();
    }
}

// Chooses the program for a material in the current look. `DrawSurface` and `PrepareRenderer` both
// go through it, so what was prepared is what gets drawn.
int GlRenderer::SurfaceVariant(const Material& material, const PropertySheet::TexturePtr& texture, bool shadows) const {
    int variant = 0;
    if (material.IsUnlit()) variant |= kUnlit;
    if (look == ::Look::Low) variant |= kVertexLit;
    // Tested after the two bits above, because an unlit or vertex-lit surface takes no shadow map.
    // A lit, textured surface with shadows is 4 in the high look and 2 in the low one.
    if (shadows && !(variant & (kUnlit | kVertexLit))) variant |= kShadows;
    static const std::string alphaTest = "_ALPHATEST_ON";
    static const std::string premultiply = "_ALPHAPREMULTIPLY_ON";
    if (material.IsKeywordEnabled(alphaTest)) variant |= kAlphaTest;
    if (material.IsKeywordEnabled(premultiply)) variant |= kPremultiply;
    // A surface of one colour needs no texel: the white that stands in for its texture multiplies by one.
    if (!texture || texture->IsBlank()) variant |= kUntextured;
    return variant;
}

void GlRenderer::Prepare() {
    StartPreparing();
    // A negative budget means no limit, so one call does it all.
    ContinuePreparing(-1);
}

void GlRenderer::ReleaseGone() {
    // A level left behind its cover goes before the next one is sent: its merged batches first, which hold the
    // meshes they were merged from, then what the driver holds of everything gone.
    still_.ForgetGone();
    resources_->Sweep();
}

// Takes a copy of the renderers, because frames drawn between the calls that follow rebuild
// `found_`.
void GlRenderer::StartPreparing() {
    ReleaseGone();
    FindWhatDraws();
    preparing_ = found_.renderers;
    prepared_ = 0;
    blobProgramDue_ = true;
}

// Goes on from `prepared_` until the budget is spent, and returns true once all is done. Time is
// checked between renderers and not within one, so a call can overrun: with 2 ms to spend and 3 ms
// a renderer, each call does one.
bool GlRenderer::ContinuePreparing(double budgetMs) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const auto spent = [start] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
    const Sun sun = FindSun();
    const bool shadows = look == ::Look::High && sun.shadows;
    // One renderer at least a call, so that a budget smaller than any renderer still gets to the end.
    bool first = true;
    for (; prepared_ < preparing_.size(); ++prepared_) {
        if (!first && budgetMs >= 0 && spent() >= budgetMs) return false;
        first = false;
        // A renderer gone since the walk has nothing left to send.
        if (const Ref<Renderer>& ref = preparing_[prepared_]) PrepareRenderer(*ref, shadows);
    }
    // The last step, also held to the budget unless nothing else was done in this call.
    if (blobProgramDue_) {
        if (!first && budgetMs >= 0 && spent() >= budgetMs) return false;
        // The blob shadows' program, for the first blob that comes into view.
        SurfaceProgram(kUnlit);
        blobProgramDue_ = false;
    }
    preparing_.clear();
    prepared_ = 0;
    return true;
}

bool GlRenderer::IsPreparing() const {
    // The blob program comes last, so its flag stands for the whole job: set by `StartPreparing`,
    // cleared when nothing is left.
    return blobProgramDue_;
}

// Goes through the same steps as `DrawSurface` to find the texture and variant. The two must stay
// alike, or the first draw would have to build a program that was not foreseen.
void GlRenderer::PrepareRenderer(const Renderer& renderer, bool shadows) {
    // Meshes made for each view, such as bent bodies, are streamed as they are drawn.
    if (const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(&renderer);
        meshRenderer && meshRenderer->mesh && !meshRenderer->mesh->IsEmpty()) {
        resources_->Upload(meshRenderer->mesh);
    }
    const std::vector<MaterialPtr>& materials = renderer.SharedMaterials();
    for (int slot = 0; slot < static_cast<int>(materials.size()); ++slot) {
        if (!materials[slot]) continue;
        // A copy, so that laying the overrides over it leaves the shared material as it is.
        PropertySheet values = *materials[slot];
        const PropertySheet overrides = renderer.OverridesFor(slot);
        if (!overrides.IsEmpty()) values.Overlay(overrides);
        const PropertySheet::TexturePtr texture = values.GetTexture(Material::kMainTex);
        resources_->Bind(texture);
        SurfaceProgram(SurfaceVariant(*materials[slot], texture, shadows && renderer.receiveShadows));
    }
}

// Draws one item with its material and the renderer's overrides for that slot. Blending, depth
// writing and culling are set every time, as the item before may have left them otherwise.
void GlRenderer::DrawSurface(const Item& item, const View& view, const Sun& sun) {
    const Material& material = *item.material;
    // Most renderers override nothing: their material's own values are read where they are.
    const PropertySheet overrides = item.renderer->OverridesFor(item.slot);
    PropertySheet merged;
    if (!overrides.IsEmpty()) {
        merged = material;
        merged.Overlay(overrides);
    }
    // The cast gives both sides one type, so this is a reference and no sheet is copied.
    const PropertySheet& values = overrides.IsEmpty() ? static_cast<const PropertySheet&>(material) : merged;

    const PropertySheet::TexturePtr texture = values.GetTexture(Material::kMainTex);
    GlProgram& program =
        SurfaceProgram(SurfaceVariant(material, texture, view.shadows && item.renderer->receiveShadows));
    program.Use();

    const RenderSettings& settings = RenderSettings::Current();
    static const int emission = PropertySheet::PropertyId("_EmissionColor");
    static const int gloss = PropertySheet::PropertyId("_Gloss");
    static const int rim = PropertySheet::PropertyId("_Rim");
    static const int selfLit = PropertySheet::PropertyId("_SelfLit");
    static const int cutoff = PropertySheet::PropertyId("_Cutoff");
    static const int mainTiling = PropertySheet::PropertyId("_MainTex_ST");
    const PropertySheet::Value* tiling = values.Find(mainTiling);
    // Null when the property is missing or holds something other than a `Vec4`; the tiling is then
    // 1 with no offset.
    const Vec4* st = tiling ? std::get_if<Vec4>(tiling) : nullptr;

    program.Set("uModel", item.shape.matrix);
    // The inverse transpose keeps normals square to a surface that is scaled unevenly: a scale of
    // 2 along x becomes 0.5 for the normals.
    program.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.shape.matrix))));
    program.Set("uViewProjection", view.viewProjection);
    program.Set("uLightViewProjection", view.lightViewProjection);
    program.Set("uBaseColor", values.GetColor(Material::kBaseColor));
    program.Set("uTexST", st ? *st : Vec4(1, 1, 0, 0));
    program.Set("uTowardLight", sun.towardLight);
    program.Set("uSun", sun.color);
    program.Set("uAmbientSky", Rgb(settings.ambientSky));
    program.Set("uAmbientGround", Rgb(settings.ambientGround));
    program.Set("uEye", view.eye);
    program.Set("uEmission", values.Has(emission) ? Rgb(values.GetColor(emission)) : Vec3(0));
    program.Set("uGloss", values.GetFloat(gloss));
    // Rim and cutoff fall back to 1 and 0.5 when no sheet sets them, so a value of 0 has to be set
    // outright.
    program.Set("uRim", values.Has(rim) ? values.GetFloat(rim) : 1.0f);
    program.Set("uSelfLit", values.GetFloat(selfLit));
    program.Set("uCutoff", values.Has(cutoff) ? values.GetFloat(cutoff) : 0.5f);
    program.Set("uShadowTexel", 1.0f / kShadowMapSize);

    // The texture must go to unit 0, which `uTexture` reads. Unit 1 holds the shadow map.
    glActiveTexture(GL_TEXTURE0);
    resources_->Bind(texture);

    if (material.IsBlended()) {
        glEnable(GL_BLEND);
        glBlendFunc(ToGl(material.SourceBlend()), ToGl(material.DestinationBlend()));
    } else {
        glDisable(GL_BLEND);
    }
    glDepthMask(material.DepthWrite() ? GL_TRUE : GL_FALSE);
    SetCull(material.Cull());
    Draw(item.shape, false, item.firstIndex, item.indexCount);
}

// Draws an item's outline over the solid surfaces. Merged rows are never outlined, so the whole
// shape can be drawn without an index range.
void GlRenderer::DrawOutline(const Item& item, const View& view) {
    const RenderSettings& settings = RenderSettings::Current();
    const PropertySheet overrides = item.renderer->OverridesFor(item.slot);
    const Color base =
        overrides.Has(Material::kBaseColor) ? overrides.GetColor(Material::kBaseColor) : item.material->Color();
    outlineProgram_->Use();
    outlineProgram_->Set("uModel", item.shape.matrix);
    outlineProgram_->Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.shape.matrix))));
    outlineProgram_->Set("uViewProjection", view.viewProjection);
    outlineProgram_->Set("uBaseColor", base);
    outlineProgram_->Set("uViewportPixels", view.pixels);
    outlineProgram_->Set("uWidth", item.outlineWidth);
    outlineProgram_->Set("uFixedColor", item.outlineColor);
    outlineProgram_->Set("uTint", Rgb(settings.outlineTint));
    outlineProgram_->Set("uLift", Rgb(settings.outlineLift));
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // Only faces turned away from the eye are drawn. They lie behind the surface already there, so
    // the depth test leaves them showing just around its edge.
    SetCull(CullMode::Front);
    Draw(item.shape);
}

// Draws the parts of an item that something hides, in its layer's tint. `DrawCamera` turns the
// depth test round first; under the usual test this would paint the visible parts instead.
void GlRenderer::DrawSeeThrough(const Item& item, const View& view) {
    outlineProgram_->Use();
    outlineProgram_->Set("uModel", item.shape.matrix);
    outlineProgram_->Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.shape.matrix))));
    outlineProgram_->Set("uViewProjection", view.viewProjection);
    outlineProgram_->Set("uViewportPixels", view.pixels);
    // The outline's program is borrowed with no width, so the shape keeps its own size.
    outlineProgram_->Set("uWidth", 0.0f);
    const Color tint = item.seeThrough->tint;
    // An alpha of 0 counts as not set and is drawn solid; 0.4 mixes in four tenths of the tint.
    outlineProgram_->Set("uFixedColor", tint.a > 0 ? tint : tint.WithAlpha(1));
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Writing depth here would put these farther parts in place of the nearer things in front of
    // them.
    glDepthMask(GL_FALSE);
    SetCull(CullMode::Back);
    Draw(item.shape);
}

// Gathers every blob in view into one mesh, already in world space, and draws them together.
void GlRenderer::DrawBlobShadows(const View& view) {
    MeshData discs;
    float opacity = 0;
    for (const Ref<BlobShadow>& blob : found_.blobShadows) {
        if (!blob->IsActiveAndEnabled() || (blob->onlyInLowLook && look == ::Look::High)) continue;
        if (!view.camera->cullingMask.Has(blob->Object().Layer())) continue;
        const Vec3 center = blob->Object().Position() + kUp * blob->lift;
        const float r = blob->radius;
        if (!Camera::InView(Bounds::Around(center, Vec3(2 * r, 0.1f, 2 * r)), view.viewProjection)) continue;
        // Each quad's indices count from its own first corner: the second blob starts at 4 and
        // gets 4, 6, 5, 5, 6, 7.
        const auto first = static_cast<uint32_t>(discs.positions.size());
        for (int corner = 0; corner < 4; ++corner) {
            // The two bits of the corner number give the sides: corner 1 is (1, 0), which lies at
            // +r along x and -r along z.
            const Vec2 uv{corner & 1 ? 1.0f : 0.0f, corner & 2 ? 1.0f : 0.0f};
            discs.positions.push_back(center + Vec3((uv.x * 2 - 1) * r, 0, (uv.y * 2 - 1) * r));
            discs.normals.push_back(kUp);
            discs.uvs.push_back(uv);
            // The opacity travels with the corners, so blobs of different strength can share a
            // draw.
            discs.colors.push_back(kWhite.WithAlpha(blob->opacity));
        }
        // Clockwise seen from above.
        for (uint32_t i : {0u, 2u, 1u, 1u, 2u, 3u}) discs.indices.push_back(first + i);
        opacity = std::max(opacity, blob->opacity);
    }
    if (discs.indices.empty()) return;

    GlProgram& program = SurfaceProgram(kUnlit);
    program.Use();
    // Unlit surfaces may use this same program, so the values they set have to be replaced here.
    program.Set("uModel", Mat4(1));
    program.Set("uNormalMatrix", glm::mat3(1));
    program.Set("uViewProjection", view.viewProjection);
    program.Set("uBaseColor", Color{0.24f, 0.13f, 0.30f, 1});
    program.Set("uTexST", Vec4(1, 1, 0, 0));
    program.Set("uEmission", Vec3(0));
    glActiveTexture(GL_TEXTURE0);
    resources_->Bind(blobTexture_);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the discs towards the eye in depth, so that they win over the floor they lie on.
    glPolygonOffset(-1, -4);
    SetCull(CullMode::Back);
    Draw({nullptr, &discs, Mat4(1)}, true);
    // Left on, the offset would shift whatever is drawn next.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Draws one camera into its part of the target. The items come first, because the shadow map is
// fitted to them; the picture's framebuffer, viewport and scissor come after the shadow map, which
// changes all three.
void GlRenderer::DrawCamera(Camera& camera, Vec2Int target, GLuint framebuffer) {
    const Rect& v = camera.viewport;
    // The viewport is in shares of the target: an x and width of 0.5 on 1280 pixels give 640 and
    // 640.
    const Rect pixels{v.x * target.x, v.y * target.y, v.width * target.x, v.height * target.y};
    // Nothing to draw, and this also keeps a height of 0 out of the division for the aspect.
    if (pixels.width < 1 || pixels.height < 1) return;

    View view;
    view.camera = &camera;
    view.eye = camera.Object().Position();
    view.rotation = camera.Object().Rotation();
    view.pixels = pixels.Size();
    view.viewProjection = camera.ProjectionMatrix(pixels.width / pixels.height) * camera.ViewMatrix();

    const Sun sun = FindSun();
    // The near plane's corners lie within twice its distance while the view spans up to 120 degrees corner to corner.
    zones_.BeginView(view.eye, view.viewProjection, 2 * camera.nearClip);
    resources_->BeginView();
    std::vector<Item> items = Collect(view);
    view.shadows = look == ::Look::High && sun.shadows;
    if (view.shadows) {
        view.lightViewProjection = FitShadow(items, sun.towardLight);
        DrawShadowMap(view);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, shadowTexture_);
        // Back to unit 0, so that textures bound from here on do not replace the shadow map.
        glActiveTexture(GL_TEXTURE0);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.width),
               static_cast<int>(pixels.height));
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<int>(pixels.x), static_cast<int>(pixels.y), static_cast<int>(pixels.width),
              static_cast<int>(pixels.height));
    // Clearing obeys the mask, which the pass before may have turned off. The scissor set above
    // keeps the clear within this camera's part.
    glDepthMask(GL_TRUE);
    if (camera.clearFlags == ClearFlags::SolidColor) {
        const Color c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (camera.clearFlags != ClearFlags::Nothing) {
        // The sky fills in the colour later, so depth is enough here. With `Nothing`, the depth of
        // earlier cameras stays and still hides things.
        glClear(GL_DEPTH_BUFFER_BIT);
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    size_t next = 0;
    // The items are sorted by queue first, so a single index splits the solid from the blended
    // ones. The second loop below takes up where this one stops.
    for (; next < items.size() && items[next].queue < RenderQueue::kTransparent; ++next) {
        if (items[next].surface) DrawSurface(items[next], view, sun);
    }
    // Outlines wait for all the solid surfaces, so that they are tested against finished depth.
    // Items that are here for their outline alone were passed over above.
    for (size_t i = 0; i < next; ++i) {
        if (items[i].outlined && !items[i].material->IsBlended()) DrawOutline(items[i], view);
    }
    if (camera.clearFlags == ClearFlags::Sky) DrawSky(view);
    DrawBlobShadows(view);
    for (; next < items.size(); ++next) {
        if (items[next].surface) DrawSurface(items[next], view, sun);
    }

    // Only where something nearer hides them.
    glDepthFunc(GL_GREATER);
    for (const Item& item : items) {
        // The whole shape is drawn for one slot, so the first stands for them all; more would lay
        // the tint on several times.
        if (item.surface && item.seeThrough && item.slot == 0 && !item.material->IsBlended()) {
            DrawSeeThrough(item, view);
        }
    }
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

// Draws the list's batches from `firstBatch` on, in order and without a depth test, so later ones
// lie on top.
void GlRenderer::DrawOverlay(const DrawList2D& list, Vec2Int size, size_t firstBatch) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors, so that half-clear shapes do not wear holes in a solid target:
    // 0.5 over 1 gives 0.5 + 1 * 0.5 = 1, where the colour's factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    overlayProgram_->Use();
    overlayProgram_->Set("uScreen", Vec2(size));
    overlayProgram_->Set("uTexture", 0);
    glBindVertexArray(overlayVertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, overlayVertices_);
    // The whole list is sent even when the first batches are skipped, as the batches' indices
    // count from its start.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(DrawList2D::Vertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.indices.size() * sizeof(uint32_t)),
                 list.indices.data(), GL_STREAM_DRAW);
    stats.streamedBytes += list.vertices.size() * sizeof(DrawList2D::Vertex) + list.indices.size() * sizeof(uint32_t);
    glEnable(GL_SCISSOR_TEST);
    glActiveTexture(GL_TEXTURE0);
    for (size_t b = firstBatch; b < list.batches.size(); ++b) {
        const DrawList2D::Batch& batch = list.batches[b];
        // Clip rectangles count from the top; the scissor from the bottom.
        const float left = std::max(batch.clip.x, 0.0f);
        const float top = std::max(batch.clip.y, 0.0f);
        const float right = std::min(batch.clip.x + batch.clip.width, static_cast<float>(size.x));
        const float bottom = std::min(batch.clip.y + batch.clip.height, static_cast<float>(size.y));
        // A clip that is empty or wholly off the screen is skipped; GL rejects a negative scissor
        // size.
        if (right <= left || bottom <= top) continue;
        // On a screen 720 high, a clip from 100 down to 150 starts at 720 - 150 = 570 from the
        // bottom.
        glScissor(static_cast<int>(left), static_cast<int>(size.y - bottom), static_cast<int>(right - left),
                  static_cast<int>(bottom - top));
        resources_->Bind(batch.texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
        ++stats.drawCalls;
        HandOver(static_cast<int>(batch.indexCount / 3));
    }
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    // Turned on again, since a depth clear does nothing while the mask is off.
    glDepthMask(GL_TRUE);
}
