#include "gameplay/sensors/NameTag.h"

#include <algorithm>
#include <vector>

#include "engine/base/RunStatic.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/world/WorldLabel.h"

namespace {

using ScreenBox = NameTag::ScreenBox;

/// Every name tag made in the run; those gone drop out as the list is next read.
RunStatic<std::vector<Ref<NameTag>>> AllTags;

/// Shares of the way to a covered tag's new opacity closed a second.
constexpr float kFadeRate = 10;
/// Pixels of clear space kept between two names.
constexpr float kGap = 2;
/// The tallest a name stands, as a share of the view's height: one beside the camera shrinks to this.
constexpr float kTallestOnScreen = 0.05f;

/// What the tag's object is scaled by, standing at `at`: nothing far off, less the nearer it comes past the distance
/// at which it stands tallest on screen. The characters themselves are never scaled.
float ShrinkFor(const Camera& view, const WorldLabel& label, Vec3 at) {
    if (view.orthographic) return 1;
    const float distance = glm::distance(view.Object().Position(), at);
    const float viewHeight = 2 * distance * std::tan(view.fieldOfView * 0.5f * kDegToRad);
    const float tall = label.Size().y;
    if (viewHeight <= 0 || tall <= 0) return 1;
    return std::min(1.0f, kTallestOnScreen * viewHeight / tall);
}

/// The label's picture on screen: it stands on its point, centred across.
ScreenBox BoxOf(const Camera& view, const WorldLabel& label, Vec3 at) {
    const Vec2 size = label.Size() * ShrinkFor(view, label, at);
    const SceneObject& eye = view.Object();
    Vec3 points[] = {at, at + eye.Up() * size.y, at + eye.Right() * (size.x / 2)};
    view.WorldToScreenPoints(points);
    const auto [base, top, side] = points;
    const float halfWidth = std::abs(side.x - base.x);
    return {{base.x - halfWidth, std::min(base.y, top.y)}, {base.x + halfWidth, std::max(base.y, top.y)}, base.z};
}

bool Overlap(const ScreenBox& a, const ScreenBox& b) {
    return a.min.x < b.max.x + kGap && b.min.x < a.max.x + kGap && a.min.y < b.max.y + kGap && b.min.y < a.max.y + kGap;
}

}  // namespace

void NameTag::OnCreated() {
    AllTags->emplace_back(this);
    camera = Camera::Main();
    root = &Object().Root();
    offsetFromRoot = root->PointToLocal(Object().Position());
}

void NameTag::SetName(const std::string& text) {
    text_ = text;
    if (txtNameTag) txtNameTag->SetText(text);
}

void NameTag::SetColor(float r, float g, float b, float a) {
    color_ = Color{r, g, b, a};
    if (txtNameTag) txtNameTag->textColor = color_;
}

Vec3 NameTag::PlacedPosition() const {
    // A world offset, so the tag stays above the head however the body turns.
    if (root && root.Get() != &Object()) return root->Position() + offsetFromRoot;
    return Object().Position();
}

NameTag::ViewKey NameTag::KeyOf(const Camera& view) {
    return {view.Life(),       view.Object().TransformVersion(),
            view.fieldOfView,  view.nearClip,
            view.farClip,      view.orthographicSize,
            view.orthographic, view.PixelRect()};
}

uint64_t NameTag::ViewNamed(const ViewKey& key) {
    // Names start from 1: a box never worked out holds none.
    static ViewKey last;
    static uint64_t name = 0;
    if (name == 0 || !(key == last)) {
        last = key;
        ++name;
    }
    return name;
}

NameTag::ScreenBox NameTag::BoxOn(const Camera& view, uint64_t viewName) const {
    const BoxKey key{viewName, txtNameTag->Size(), PlacedPosition()};
    if (!boxKnown_ || !(key == boxKey_)) {
        box_ = BoxOf(view, *txtNameTag, key.at);
        boxKey_ = key;
        boxKnown_ = true;
    }
    return box_;
}

bool NameTag::IsCoveredOnScreen(const Camera& view) const {
    const uint64_t viewName = ViewNamed(KeyOf(view));
    const ScreenBox mine = BoxOn(view, viewName);
    if (mine.depth <= 0) return false;
    // Those gone are let go of once met, rather than looked for on every asking.
    bool gone = false;
    bool covered = false;
    for (const Ref<NameTag>& other : *AllTags) {
        if (!other) {
            gone = true;
            continue;
        }
        if (other.Get() == this || !other->Object().IsActiveInHierarchy() || !other->txtNameTag ||
            other->txtNameTag->Text().empty()) {
            continue;
        }
        const ScreenBox theirs = other->BoxOn(view, viewName);
        if (theirs.depth <= 0 || theirs.depth > mine.depth) continue;
        // Of two at the same depth the one further left keeps its name.
        if (theirs.depth == mine.depth && theirs.min.x >= mine.min.x) continue;
        if (Overlap(mine, theirs)) {
            covered = true;
            break;
        }
    }
    if (gone) std::erase_if(*AllTags, [](const Ref<NameTag>& tag) { return !tag; });
    return covered;
}

void NameTag::OnLateFrame() {
    if (root && root.Get() != &Object()) Object().SetPosition(PlacedPosition());
    if (!camera) camera = Camera::Main();
    if (camera) Object().SetRotation(camera->Object().Rotation());
    if (camera && txtNameTag) Object().SetLocalScale(ShrinkFor(*camera, *txtNameTag, PlacedPosition()));
    if (txtNameTag) {
        const bool visible = txtNameTag->IsVisible();
        if (visible != wasVisible_) shoudlUpdate = !visible;
        wasVisible_ = visible;
        // Only its opacity on screen changes: the name and its colour stay as they were set.
        const float shown = camera && visible && IsCoveredOnScreen(*camera) ? 0.0f : 1.0f;
        const float share = std::clamp(Time::Delta() * kFadeRate, 0.0f, 1.0f);
        txtNameTag->color.a += (shown - txtNameTag->color.a) * share;
    }
}
