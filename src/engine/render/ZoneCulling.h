#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Math.h"

class Renderer;

/// Picks, by the `RenderZone`s, which renderers a view draws. Which zone a renderer belongs to is worked out when it
/// is first asked about, and again when its bounds or the zones change; the zones themselves are read for each view.
/// It keeps only its own records, so drawing with it changes nothing that play reads.
class ZoneCulling {
public:
    /// Reads the zones for a view from `eye` and settles which of them it draws, and where on screen. Without the
    /// view's projection, an opening shows the whole of the zone beyond it. An eye this near a zone sees all of it:
    /// a near plane that reaches through a wall shows what is behind it.
    void BeginView(Vec3 eye, std::optional<Mat4> viewProjection = {}, float eyeRadius = 0);
    /// Whether the view draws that renderer, whose world bounds are `bounds`.
    bool Draws(const Renderer& renderer, const Bounds& bounds);

    /// The index among this view's zones of the one the eye stands in, or -1.
    int EyeZone() const { return eyeZone_; }
    int ZoneCount() const { return static_cast<int>(zones_.size()); }
    /// Whether the view draws anything of the zone with that index.
    bool Reaches(int zone) const { return !seen_[zone].Empty(); }

private:
    /// A part of the screen, in normalised device coordinates.
    struct Area {
        Vec2 min{1};
        Vec2 max{-1};

        static Area Whole() { return {Vec2(-1), Vec2(1)}; }
        bool Empty() const { return min.x > max.x || min.y > max.y; }
        bool IsWhole() const { return min.x <= -1 && min.y <= -1 && max.x >= 1 && max.y >= 1; }
        bool Holds(const Area& other) const {
            return other.Empty() || (!Empty() && glm::all(glm::lessThanEqual(min, other.min)) &&
                                     glm::all(glm::lessThanEqual(other.max, max)));
        }
        bool Meets(const Area& other) const {
            return !Empty() && !other.Empty() && glm::all(glm::lessThanEqual(min, other.max)) &&
                   glm::all(glm::lessThanEqual(other.min, max));
        }
        Area Within(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
        void Include(const Area& other);
    };

    struct Opening {
        Bounds box;
        int from = -1;
        int to = -1;
    };

    struct Zone {
        Lifetime life;
        Bounds box;
        float reach = 0;
        bool seenFromOutside = false;
        bool outdoors = false;
        bool wallsSeenFromEverywhere = false;
        bool holdsWhatRisesAbove = false;
        std::vector<Vec3> doorways;
        /// In the world.
        std::vector<Bounds> overlooks;
        std::vector<Lifetime> visible;

        /// Whether the boxes, reaches and order match, which is all a renderer's zone depends on.
        bool SameShape(const Zone& other) const {
            return life == other.life && box.min == other.box.min && box.max == other.box.max && reach == other.reach &&
                   holdsWhatRisesAbove == other.holdsWhatRisesAbove;
        }
        /// What a renderer's middle must lie in to be of the zone.
        Bounds Holding() const;
    };

    struct Membership {
        Lifetime renderer;
        Bounds bounds;
        /// -1 for none.
        int zone = -1;
    };

    int ZoneOf(const Bounds& bounds) const;
    /// The smallest zone whose box holds the point, should they overlap, or -1.
    int SmallestHolding(Vec3 point) const;
    int IndexOf(Lifetime zone) const;
    bool Joined(int from, int to) const;
    /// Where the box shows on screen; all of it when the box reaches behind the eye.
    Area OnScreen(const Bounds& box) const;
    /// Looks into `zone` through `area` of the screen, and on through its openings, and its overlooks unless the view
    /// came in by one.
    void Look(int zone, const Area& area, int depth, bool outOverTheZones = true);

    std::vector<Zone> zones_;
    std::vector<Opening> openings_;
    /// The zones' walls by their renderers' slots: which renderer, and of which zone.
    std::unordered_map<uint32_t, std::pair<Lifetime, int>> walls_;
    int eyeZone_ = -1;
    /// Whether the eye stands in no zone or outdoors, from where walls show their outsides.
    bool outside_ = true;
    std::optional<Mat4> viewProjection_;
    /// By zone index, for this view: where on screen it can be seen; empty for not at all.
    std::vector<Area> seen_;
    /// By the renderer's slot.
    std::unordered_map<uint32_t, Membership> members_;
};
