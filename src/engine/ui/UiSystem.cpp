#include "engine/ui/UiSystem.h"

#include <map>
#include <typeinfo>
#include <unordered_map>

#include "engine/base/Faults.h"
#include "engine/base/RunStatic.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList2D.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Font.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiPainter.h"

namespace UiSystem {
namespace {

/// How far a finger moves, in canvas units, before a button lets a scroll view take it.
constexpr float kDragThreshold = 12;
/// Fingers the scripted player taps with, clear of real ones.
constexpr int kTapFinger = 9000;

struct CanvasEntry {
    Ref<Canvas> canvas;
    uint64_t arrival;
};

/// One graphic as last laid out, with what the groups and masks above it make of it.
struct Drawn {
    Ref<Graphic> graphic;
    float alpha;
    bool blocks;
    /// In canvas units.
    Rect clip;
};

struct Finger {
    int id;
    Ref<Component> holder;
    Vec2 start;
    bool handedOn = false;
};

struct State {
    std::vector<CanvasEntry> canvases;
    uint64_t arrivals = 0;
    /// The root canvases of the layout under way, in drawing order.
    std::vector<CanvasEntry> roots;
    std::vector<Drawn> drawn;
    std::vector<Ref<Selectable>> selectables;
    std::vector<Ref<Component>> ticking;
    /// The last step's ticking widgets, each with the interface it ticks through, found once in its life.
    std::vector<std::pair<Ref<Component>, UiTicking*>> tickers;
    std::vector<Finger> fingers;
    /// The children waiting for the layout walk, one list that every level of it shares.
    std::vector<SceneObject*> pending;
    DrawList2D drawList;
    int taps = 0;
};

RunStatic<State> state;

Rect Intersect(Rect a, Rect b) {
    const Vec2 low = glm::max(a.Min(), b.Min());
    const Vec2 high = glm::min(a.Max(), b.Max());
    return {low.x, low.y, std::max(high.x - low.x, 0.0f), std::max(high.y - low.y, 0.0f)};
}

struct Walk {
    float alpha = 1;
    bool blocks = true;
    Rect clip = DrawList2D::kNoClip;
};

// What the layout walk asks of a component, by its class: a class is what it is for good, so each is asked once.
enum Kind : uint16_t {
    kCanvas = 1 << 0,
    kRectTransform = 1 << 1,
    kContentSizeFitter = 1 << 2,
    kLayoutGroup = 1 << 3,
    kRectMask = 1 << 4,
    kCanvasGroup = 1 << 5,
    kGraphic = 1 << 6,
    kSelectable = 1 << 7,
    kUiTicking = 1 << 8,
};

// The classes met lately sit in slots by their type's address, ahead of the table, whose look-up divides. A class
// may sit in its own slot or the next, so that two that share a slot do not keep putting each other out. A class is
// what it is for the whole run, so these outlive any one run of the game; they stand outside the function so that
// the walk does not ask at each component whether they have been made yet.
struct SeenKind {
    const std::type_info* type = nullptr;
    uint16_t kind = 0;
};
constexpr int kKindSlotBits = 10;
constexpr size_t kKindSlots = size_t{1} << kKindSlotBits;
SeenKind recentKinds[kKindSlots];
std::unordered_map<const std::type_info*, uint16_t> knownKinds;

/// A class not in its slots: from the table, or asked and put there.
[[gnu::noinline]] uint16_t KindsOfUnseen(Component* component, const std::type_info* type, SeenKind& first,
                                         SeenKind& second) {
    SeenKind& slot = first.type && !second.type ? second : first;
    if (const auto found = knownKinds.find(type); found != knownKinds.end()) {
        slot = {type, found->second};
        return found->second;
    }
    uint16_t kind = 0;
    kind |= dynamic_cast<Canvas*>(component) ? kCanvas : 0;
    kind |= dynamic_cast<RectTransform*>(component) ? kRectTransform : 0;
    kind |= dynamic_cast<ContentSizeFitter*>(component) ? kContentSizeFitter : 0;
    kind |= dynamic_cast<LayoutGroup*>(component) ? kLayoutGroup : 0;
    kind |= dynamic_cast<RectMask*>(component) ? kRectMask : 0;
    kind |= dynamic_cast<CanvasGroup*>(component) ? kCanvasGroup : 0;
    kind |= dynamic_cast<Graphic*>(component) ? kGraphic : 0;
    kind |= dynamic_cast<Selectable*>(component) ? kSelectable : 0;
    kind |= dynamic_cast<UiTicking*>(component) ? kUiTicking : 0;
    knownKinds.emplace(type, kind);
    slot = {type, kind};
    return kind;
}

inline uint16_t KindsOf(Component* component) {
    const std::type_info* type = &typeid(*component);
    const size_t at = (reinterpret_cast<uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >> (64 - kKindSlotBits);
    SeenKind& first = recentKinds[at];
    if (first.type == type) return first.kind;
    SeenKind& second = recentKinds[(at + 1) % kKindSlots];
    if (second.type == type) return second.kind;
    return KindsOfUnseen(component, type, first, second);
}

/// An object's components with their kinds, asked once a walk: each question after is a look along the list.
/// Most objects hold a few components, whose kinds fit in the walk's own frame; more go to a list of their own.
class KindedComponents {
public:
    explicit KindedComponents(const SceneObject& object) : components_(object.Components()) { Take(); }
    KindedComponents(const KindedComponents&) = delete;
    KindedComponents& operator=(const KindedComponents&) = delete;

    /// Asks again once something else has had a turn: a component added or taken away on the way, by a fitter or
    /// a group, is asked about too.
    void Refresh() {
        if (count_ != components_.size()) Take();
    }

    size_t Count() const { return count_; }
    Component* At(size_t i) const { return components_[i]; }
    uint16_t KindAt(size_t i) const { return kinds_[i]; }

    /// Every kind that one of them is.
    uint16_t Kinds() const { return all_; }

    /// The first component of the kind, or the first enabled one. T is the component class that the kind names.
    template <class T>
    Ref<T> First(uint16_t kind, bool enabledOnly) const {
        if (!(all_ & kind)) return {};
        for (size_t i = 0; i < count_; ++i) {
            if (!(KindAt(i) & kind) || (enabledOnly && !At(i)->Enabled())) continue;
            return static_cast<T*>(At(i));
        }
        return {};
    }

private:
    static constexpr size_t kHeld = 8;

    void Take() {
        count_ = components_.size();
        if (count_ > kHeld) {
            spilled_.resize(count_);
            kinds_ = spilled_.data();
        } else {
            kinds_ = held_;
        }
        all_ = 0;
        for (size_t i = 0; i < count_; ++i) {
            kinds_[i] = KindsOf(components_[i]);
            all_ |= kinds_[i];
        }
    }

    const std::vector<Component*>& components_;
    uint16_t held_[kHeld];
    std::vector<uint16_t> spilled_;
    uint16_t* kinds_ = held_;
    size_t count_ = 0;
    uint16_t all_ = 0;
};

void Visit(SceneObject& object, Rect parentRect, const Mat3& parentToCanvas, Walk walk) {
    State& s = *state;
    KindedComponents components(object);
    if (const Ref<Canvas> inner = components.First<Canvas>(kCanvas, false); inner && !inner->Enabled()) return;

    // Nothing the walk does ends an object's life, so the rectangle is looked up once and held plainly.
    RectTransform* const rect = components.First<RectTransform>(kRectTransform, false).Get();
    if (rect) {
        if (const Ref<ContentSizeFitter> fitter = components.First<ContentSizeFitter>(kContentSizeFitter, true)) {
            fitter->FitIn(*rect, parentRect.Size());
            components.Refresh();
        }
        rect->Arrange(parentRect, parentToCanvas);
        if (const Ref<LayoutGroup> group = components.First<LayoutGroup>(kLayoutGroup, true)) {
            group->ArrangeChildren(*rect);
            components.Refresh();
        }
    }

    for (size_t i = 0; (components.Kinds() & kCanvasGroup) && i < components.Count(); ++i) {
        Component* component = components.At(i);
        if (!(components.KindAt(i) & kCanvasGroup) || !component->Enabled()) continue;
        const auto* group = static_cast<const CanvasGroup*>(component);
        walk.alpha = group->ignoreParentGroups ? group->alpha : walk.alpha * group->alpha;
        walk.blocks = group->ignoreParentGroups ? group->blocksRaycasts : walk.blocks && group->blocksRaycasts;
    }
    if (rect && components.First<RectMask>(kRectMask, true)) walk.clip = Intersect(walk.clip, rect->CanvasRect());

    for (size_t i = 0; (components.Kinds() & (kGraphic | kSelectable | kUiTicking)) && i < components.Count(); ++i) {
        Component* component = components.At(i);
        const uint16_t kind = components.KindAt(i);
        if (!(kind & (kGraphic | kSelectable | kUiTicking)) || !component->Enabled()) continue;
        if ((kind & kGraphic) && rect)
            s.drawn.push_back({static_cast<Graphic*>(component), walk.alpha, walk.blocks, walk.clip});
        if (kind & kSelectable) s.selectables.emplace_back(static_cast<Selectable*>(component));
        if (kind & kUiTicking) s.ticking.emplace_back(component);
    }

    const Rect childParent = rect ? rect->LocalRect() : parentRect;
    // Nothing on the way down lays this object out again, so its children read its matrix where it stands.
    const Mat3& childToCanvas = rect ? rect->ToCanvas() : parentToCanvas;
    if (object.Children().empty()) return;
    // The children as they stand before any is laid out.
    std::vector<SceneObject*>& pending = s.pending;
    const size_t from = pending.size();
    pending.insert(pending.end(), object.Children().begin(), object.Children().end());
    const size_t to = pending.size();
    for (size_t i = from; i < to; ++i) {
        if (pending[i]->IsActive()) Visit(*pending[i], childParent, childToCanvas, walk);
    }
    pending.resize(from);
}

/// Root canvases in drawing order, into `roots`.
void FindRoots(std::vector<CanvasEntry>& roots) {
    roots.clear();
    for (const CanvasEntry& entry : state->canvases) {
        if (entry.canvas && entry.canvas->IsActiveAndEnabled() && entry.canvas->IsRoot()) roots.push_back(entry);
    }
    // No two canvases arrived together, so the order is whole without a stable sort.
    std::ranges::sort(roots, [](const CanvasEntry& a, const CanvasEntry& b) {
        return a.canvas->sortOrder != b.canvas->sortOrder ? a.canvas->sortOrder < b.canvas->sortOrder
                                                          : a.arrival < b.arrival;
    });
}

Vec2 ScreenToCanvas(Vec2 screen) {
    return screen / Canvas::Scale();
}

PointerHandler* AsHandler(const Ref<Component>& component) {
    return dynamic_cast<PointerHandler*>(component.Get());
}

/// The first enabled handler on the object or above it.
Ref<Component> HandlerFrom(const SceneObject& start, bool forDrags) {
    for (Ref<SceneObject> at = const_cast<SceneObject*>(&start); at; at = at->Parent()) {
        for (Component* component : at->Components()) {
            const auto* handler = dynamic_cast<const PointerHandler*>(component);
            if (!handler || !component->Enabled()) continue;
            if (!forDrags || handler->TakesDrags()) return component;
        }
        if (at->Get<Canvas>() && at->Get<Canvas>()->IsRoot()) break;
    }
    return {};
}

Ref<Graphic> HitAt(Vec2 canvasPoint) {
    const std::vector<Drawn>& drawn = state->drawn;
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        const Graphic* graphic = it->graphic.Get();
        if (!graphic || !graphic->raycastTarget || !it->blocks) continue;
        if (!it->clip.Contains(canvasPoint)) continue;
        const Ref<RectTransform> rect = graphic->Rect();
        if (rect && graphic->Covers(rect->CanvasToLocal(canvasPoint))) return it->graphic;
    }
    return {};
}

Ref<Component> HandlerAtCanvas(Vec2 canvasPoint) {
    const Ref<Graphic> hit = HitAt(canvasPoint);
    return hit ? HandlerFrom(hit->Object(), false) : Ref<Component>();
}

template <class Call>
void Tell(const Ref<Component>& holder, Call&& call) {
    PointerHandler* handler = AsHandler(holder);
    if (!handler) return;
    Faults::Guard(typeid(*holder.Get()), [&] { call(*handler); });
}

void Route() {
    State& s = *state;
    for (const Touch& touch : Input::Touches()) {
        const Vec2 canvasPoint = ScreenToCanvas(touch.position);
        PointerEvent event{touch.id, touch.position, canvasPoint, touch.delta / Canvas::Scale()};
        if (touch.began) {
            std::erase_if(s.fingers, [&touch](const Finger& finger) { return finger.id == touch.id; });
            const Ref<Component> holder = HandlerAtCanvas(canvasPoint);
            if (!holder) continue;
            s.fingers.push_back({touch.id, holder, canvasPoint});
            Tell(holder, [&](PointerHandler& handler) { handler.OnPointerDown(event); });
            continue;
        }
        const auto finger = std::ranges::find(s.fingers, touch.id, &Finger::id);
        if (finger == s.fingers.end()) continue;
        if (!finger->holder || !finger->holder->IsActiveAndEnabled()) {
            s.fingers.erase(finger);
            continue;
        }
        if (touch.delta != Vec2(0) && !finger->handedOn && AsHandler(finger->holder)->HandsDragsOn() &&
            glm::distance(canvasPoint, finger->start) > kDragThreshold) {
            const Ref<SceneObject> above = finger->holder->Object().Parent();
            if (const Ref<Component> dragger = above ? HandlerFrom(*above, true) : Ref<Component>()) {
                const Ref<Component> pressed = finger->holder;
                finger->holder = dragger;
                finger->handedOn = true;
                Tell(pressed, [&](PointerHandler& handler) { handler.OnPointerUp(event, false); });
                Tell(dragger, [&](PointerHandler& handler) { handler.OnPointerDown(event); });
                continue;
            }
        }
        if (touch.ended) {
            const Ref<Component> holder = finger->holder;
            s.fingers.erase(finger);
            const bool inside = HandlerAtCanvas(canvasPoint) == holder;
            Tell(holder, [&](PointerHandler& handler) { handler.OnPointerUp(event, inside); });
        } else if (touch.delta != Vec2(0)) {
            Tell(finger->holder, [&](PointerHandler& handler) { handler.OnPointerMove(event); });
        }
    }
}

bool IsOnScreen(Vec2 canvasPoint) {
    return Rect{0, 0, Canvas::Size().x, Canvas::Size().y}.Contains(canvasPoint);
}

/// Reachable selectables with their names, repeats counted.
std::vector<std::pair<std::string, Ref<Selectable>>> Reachable() {
    Layout();
    std::vector<std::pair<std::string, Ref<Selectable>>> found;
    std::map<std::string, int> counts;
    for (const Ref<Selectable>& selectable : state->selectables) {
        if (!selectable || !selectable->IsActiveAndEnabled() || !selectable->IsInteractable()) continue;
        const Ref<RectTransform> rect = selectable->Get<RectTransform>();
        if (!rect) continue;
        const Vec2 center = rect->CanvasCenter();
        if (!IsOnScreen(center) || HandlerAtCanvas(center) != Ref<Component>(selectable)) continue;
        found.emplace_back(selectable->HolderName(), selectable);
        ++counts[selectable->HolderName()];
    }
    std::map<std::string, int> seen;
    for (auto& [name, selectable] : found) {
        if (counts[name] > 1) name = fmt::format("{}#{}", name, seen[name]++);
    }
    return found;
}

}  // namespace

uint64_t Register(Canvas& canvas) {
    Unregister(canvas);
    const uint64_t arrival = ++state->arrivals;
    state->canvases.push_back({canvas, arrival});
    return arrival;
}

void Unregister(Canvas& canvas) {
    std::erase_if(state->canvases,
                  [&canvas](const CanvasEntry& entry) { return !entry.canvas || entry.canvas.Get() == &canvas; });
}

void Layout() {
    State& s = *state;
    s.drawn.clear();
    s.selectables.clear();
    s.ticking.clear();
    const Vec2 size = Canvas::Size();
    // The list keeps its room from frame to frame; a canvas gone on the way is passed over.
    std::vector<CanvasEntry> roots = std::move(s.roots);
    FindRoots(roots);
    for (const CanvasEntry& entry : roots) {
        if (!entry.canvas) continue;
        SceneObject& root = entry.canvas->Object();
        if (const Ref<RectTransform> rect = root.Get<RectTransform>()) {
            rect->Stretch();
            rect->pivot = Vec2(0);
        }
        Visit(root, {0, 0, size.x, size.y}, Mat3(1), {});
    }
    s.roots = std::move(roots);
}

void Step(float seconds) {
    Layout();
    Route();
    // Most frames the same widgets tick in the same order as in the last step: each keeps the interface found then.
    State& s = *state;
    std::vector<std::pair<Ref<Component>, UiTicking*>> tickers;
    tickers.reserve(s.ticking.size());
    for (size_t i = 0; i < s.ticking.size(); ++i) {
        const Ref<Component>& component = s.ticking[i];
        if (i < s.tickers.size() && s.tickers[i].first.Life() == component.Life()) {
            tickers.push_back(s.tickers[i]);
        } else {
            tickers.emplace_back(component, component ? dynamic_cast<UiTicking*>(component.Get()) : nullptr);
        }
    }
    s.tickers = tickers;
    for (const auto& [component, ticking] : tickers) {
        if (!component || !ticking || !component->IsActiveAndEnabled()) continue;
        UiTicking* const widget = ticking;
        Faults::Guard(typeid(*component.Get()), [&] { widget->Tick(seconds); });
    }
}

const DrawList2D& BuildDrawList() {
    Layout();
    State& s = *state;
    s.drawList.Clear();
    UiPainter painter(s.drawList, Input::ScreenSize(), Canvas::Scale());
    for (const Drawn& drawn : s.drawn) {
        const Graphic* graphic = drawn.graphic.Get();
        if (!graphic || drawn.alpha <= 0) continue;
        const Ref<RectTransform> rect = graphic->Rect();
        if (!rect) continue;
        painter.SetTransform(rect->ToCanvas());
        painter.SetAlpha(drawn.alpha);
        painter.SetClip(drawn.clip);
        graphic->Draw(painter);
    }
    Font::Default().Flush();
    return s.drawList;
}

const DrawList2D& DrawList() {
    return state->drawList;
}

Ref<Graphic> Raycast(Vec2 screen) {
    Layout();
    return HitAt(ScreenToCanvas(screen));
}

Ref<Component> HandlerAt(Vec2 screen) {
    Layout();
    return HandlerAtCanvas(ScreenToCanvas(screen));
}

std::vector<std::string> ReachableButtons() {
    std::vector<std::string> names;
    for (const auto& [name, selectable] : Reachable()) names.push_back(name);
    return names;
}

std::optional<Vec2> ReachableButtonCenter(std::string_view name) {
    for (const auto& [found, selectable] : Reachable()) {
        if (found != name) continue;
        const Vec2 pixels = selectable->Get<RectTransform>()->CanvasCenter() * Canvas::Scale();
        return Vec2(pixels.x, Input::ScreenSize().y - pixels.y);
    }
    return std::nullopt;
}

std::optional<Rect> ReachableButtonArea(std::string_view name) {
    for (const auto& [found, selectable] : Reachable()) {
        if (found == name) return selectable->Get<RectTransform>()->CanvasRect();
    }
    return std::nullopt;
}

std::vector<std::string> VisibleTexts() {
    Layout();
    std::vector<std::string> texts;
    const Rect screen{0, 0, Canvas::Size().x, Canvas::Size().y};
    for (const Drawn& drawn : state->drawn) {
        const auto* label = dynamic_cast<const Label*>(drawn.graphic.Get());
        if (!label || label->text.empty() || drawn.alpha * label->DrawColor().a <= 0.01f) continue;
        const Rect area = Intersect(Intersect(label->Rect()->CanvasRect(), drawn.clip), screen);
        if (area.width <= 0 || area.height <= 0) continue;
        texts.push_back(label->text);
    }
    return texts;
}

bool Tap(std::string_view name, std::string& error) {
    const std::optional<Vec2> center = ReachableButtonCenter(name);
    if (!center) {
        error = fmt::format("no finger can reach {} now", name);
        return false;
    }
    // A finger of its own each time, so that a tap never lands on one still being lifted.
    const int finger = kTapFinger + (state->taps++ % 100);
    Input::PutTouchDown(finger, *center);
    Input::LiftTouch(finger, *center);
    return true;
}

SceneObject& CreateCanvas(std::string name, int sortOrder) {
    SceneObject& root = SceneObject::Create(std::move(name));
    root.Add<RectTransform>().Stretch();
    root.Add<Canvas>().sortOrder = sortOrder;
    return root;
}

RectTransform& AddElement(SceneObject& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<RectTransform>();
}

}  // namespace UiSystem
