#include "gameplay/sensors/NameTag.h"

#include <algorithm>
#include <vector>

#include "combat/characters/Enemy.h"
#include "engine/base/RunStatic.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/ui/world/WorldFilledImage.h"
#include "engine/ui/world/WorldLabel.h"
#include "gameplay/sensors/HudAreas.h"

namespace {

using ScreenBox = NameTag::ScreenBox;

/// Every name tag made in the run; those gone drop out as the list is next read.
RunStatic<std::vector<Ref<NameTag>>> AllTags;

/// The thieves' health bars on screen through one view in one frame, worked out once for every tag that asks.
struct BarsOnView {
    uint64_t view = 0;
    int frame = -1;
    /// Each bar's box, with the thief it stands over.
    std::vector<std::pair<const SceneObject*, ScreenBox>> boxes;
};
RunStatic<BarsOnView> Bars;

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

/// Moved in to lie whole on the screen while the point it stands on is on it; standing off it, left where it is.
ScreenBox KeptWhole(ScreenBox box, const Rect& screen) {
    if (box.depth <= 0) return box;
    const Vec2 low = screen.Min();
    const Vec2 high = screen.Max();
    if (!screen.Contains({(box.min.x + box.max.x) / 2, box.min.y})) {
        const bool inside = box.min.x >= low.x && box.max.x <= high.x && box.min.y >= low.y && box.max.y <= high.y;
        const bool outside = box.max.x <= low.x || box.min.x >= high.x || box.max.y <= low.y || box.min.y >= high.y;
        box.cut = !inside && !outside;
        return box;
    }
    Vec2 move{0};
    if (box.min.x < low.x) {
        move.x = low.x - box.min.x;
    } else if (box.max.x > high.x) {
        move.x = high.x - box.max.x;
    }
    if (box.max.y > high.y) move.y = high.y - box.max.y;
    box.min += move;
    box.max += move;
    box.moved = move;
    return box;
}

bool Overlap(const ScreenBox& a, const ScreenBox& b) {
    return a.min.x < b.max.x + HudAreas::kGap && b.min.x < a.max.x + HudAreas::kGap &&
           a.min.y < b.max.y + HudAreas::kGap && b.min.y < a.max.y + HudAreas::kGap;
}

/// A bar's picture on screen: it is centred on its object, facing the camera.
ScreenBox BarBoxOf(const Camera& view, const WorldFilledImage& bar) {
    const Vec2 size = bar.Size() * Vec2(bar.Object().WorldScale());
    const SceneObject& eye = view.Object();
    const Vec3 middle = bar.Object().Position();
    Vec3 points[] = {middle, middle + eye.Up() * (size.y / 2), middle + eye.Right() * (size.x / 2)};
    view.WorldToScreenPoints(points);
    const auto [centre, top, side] = points;
    const Vec2 half{std::abs(side.x - centre.x), std::abs(top.y - centre.y)};
    return {Vec2(centre) - half, Vec2(centre) + half, centre.z};
}

const std::vector<std::pair<const SceneObject*, ScreenBox>>& BarBoxes(const Camera& view, uint64_t viewName) {
    BarsOnView& bars = *Bars;
    if (bars.view == viewName && bars.frame == Time::FrameCount()) return bars.boxes;
    bars.view = viewName;
    bars.frame = Time::FrameCount();
    bars.boxes.clear();
    for (const Ref<Enemy>& thief : Enemy::AllActive()) {
        const Ref<WorldFilledImage>& bar = thief->healthBar;
        if (!bar || !bar->Object().IsActiveInHierarchy()) continue;
        const ScreenBox box = BarBoxOf(view, *bar);
        if (box.depth > 0) bars.boxes.emplace_back(&thief->Object(), box);
    }
    return bars.boxes;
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
        box_ = KeptWhole(BoxOf(view, *txtNameTag, key.at), view.PixelRect());
        boxKey_ = key;
        boxKnown_ = true;
    }
    return box_;
}

bool NameTag::GivesWay(const Camera& view, uint64_t viewName, const ScreenBox& box) const {
    if (box.cut) return true;
    for (const auto& [thief, bar] : BarBoxes(view, viewName)) {
        if (thief != root.Get() && Overlap(box, bar)) return true;
    }
    return HudAreas::StandAcross(box.min, box.max, HudAreas::kGap);
}

bool NameTag::IsCoveredOnScreen(const Camera& view) const {
    const uint64_t viewName = ViewNamed(KeyOf(view));
    const ScreenBox mine = BoxOn(view, viewName);
    if (mine.depth <= 0) return false;
    if (GivesWay(view, viewName, mine)) return true;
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
        if (Overlap(mine, theirs) && !other->GivesWay(view, viewName, theirs)) {
            covered = true;
            break;
        }
    }
    if (gone) std::erase_if(*AllTags, [](const Ref<NameTag>& tag) { return !tag; });
    return covered;
}

void NameTag::OnLateFrame() {
    if (!camera) camera = Camera::Main();
    if (root && root.Get() != &Object()) {
        Vec3 at = PlacedPosition();
        if (camera && txtNameTag) {
            // Moved in from the edge across the view, by as many units as pixels at the tag's own depth.
            const ScreenBox box = BoxOn(*camera, ViewNamed(KeyOf(*camera)));
            const float wide = box.max.x - box.min.x;
            if (box.moved != Vec2(0) && wide > 0) {
                const float units = txtNameTag->Size().x * ShrinkFor(*camera, *txtNameTag, at) / wide;
                const SceneObject& eye = camera->Object();
                at += (eye.Right() * box.moved.x + eye.Up() * box.moved.y) * units;
            }
        }
        Object().SetPosition(at);
    }
    if (camera) Object().SetRotation(camera->Object().Rotation());
    if (camera && txtNameTag) Object().SetLocalScale(ShrinkFor(*camera, *txtNameTag, PlacedPosition()));
    if (txtNameTag) {
        const bool visible = txtNameTag->IsVisible();
        if (visible != wasVisible_) shoudlUpdate = !visible;
        wasVisible_ = visible;
        // Only its opacity on screen changes: the name and its colour stay as they were set.
        const float shown = HudAreas::LevelEnded() || (camera && visible && IsCoveredOnScreen(*camera)) ? 0.0f : 1.0f;
        txtNameTag->color.a = HudAreas::FadeStep(txtNameTag->color.a, shown);
    }
}
