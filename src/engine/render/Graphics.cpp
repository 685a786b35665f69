/*
 * Forwards drawing, preparing and reading back to the GlRenderer it owns, which keeps the GL types
 * out of the header. The constructor registers the object as the current one, which is how code
 * without a reference reaches it.
 */
#include "engine/render/Graphics.h"

#include "engine/render/gl/GlRenderer.h"

namespace {

Graphics* current = nullptr;

}  // namespace

Graphics::Graphics(GraphicsSetting setting) : renderer_(std::make_unique<GlRenderer>(setting)) {
    // Set only after the renderer has been built, so a constructor that throws leaves the pointer
    // as it was.
    current = this;
}

// Defined here because the unique_ptr needs the complete GlRenderer to destroy it. The pointer is
// cleared before the renderer goes.
Graphics::~Graphics() {
    // If a later Graphics has taken over, its registration stays.
    if (current == this) current = nullptr;
}

Graphics* Graphics::Current() {
    return current;
}

::Look Graphics::Look() const {
    return renderer_->look;
}

void Graphics::SetLook(::Look look) {
    renderer_->look = look;
}

const std::string& Graphics::RendererName() const {
    return renderer_->rendererName;
}

void Graphics::RenderFrame(Vec2Int size, const DrawList2D* overlay) {
    // A minimised window can report a drawable of no pixels: there is nothing to draw into.
    if (size.x <= 0 || size.y <= 0) return;
    renderer_->RenderFrame(size, overlay);
}

void Graphics::RenderToTarget(Camera& camera) {
    renderer_->RenderToTarget(camera);
}

void Graphics::Prepare() {
    renderer_->Prepare();
}

void Graphics::StartPreparing() {
    renderer_->StartPreparing();
}

bool Graphics::ContinuePreparing(double budgetMs) {
    return renderer_->ContinuePreparing(budgetMs);
}

bool Graphics::IsPreparing() const {
    return renderer_->IsPreparing();
}

void Graphics::ReleaseGone() {
    renderer_->ReleaseGone();
}

Image Graphics::ReadScreen(Vec2Int size) const {
    return renderer_->ReadPixels({0, 0, static_cast<float>(size.x), static_cast<float>(size.y)});
}

const Graphics::Stats& Graphics::LastFrame() const {
    return renderer_->stats;
}

int Graphics::MeshesHeld() const {
    return renderer_->Resources().MeshCount();
}

int Graphics::TexturesHeld() const {
    return renderer_->Resources().TextureCount();
}
