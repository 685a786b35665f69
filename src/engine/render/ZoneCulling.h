#pragma once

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
    /// Reads the zones for a view from `eye` and settles which of them it draws.
    void BeginView(Vec3 eye);
    /// Whether the view draws that renderer, whose world bounds are `bounds`.
    bool Draws(const Renderer& renderer, const Bounds& bounds);

    /// The index among this view's zones of the one the eye stands in, or -1.
    int EyeZone() const { return eyeZone_; }
    int ZoneCount() const { return static_cast<int>(zones_.size()); }

private:
    struct Zone {
        Lifetime life;
        Bounds box;
        float reach = 0;
        bool seenFromOutside = false;
        std::vector<Vec3> doorways;
        std::vector<Lifetime> visible;

        /// Whether the boxes, reaches and order match, which is all a renderer's zone depends on.
        bool SameShape(const Zone& other) const {
            return life == other.life && box.min == other.box.min && box.max == other.box.max && reach == other.reach;
        }
    };

    struct Membership {
        Lifetime renderer;
        Bounds bounds;
        /// -1 for none.
        int zone = -1;
    };

    int ZoneOf(const Bounds& bounds) const;
    int IndexOf(Lifetime zone) const;
    bool Joined(int from, int to) const;

    std::vector<Zone> zones_;
    int eyeZone_ = -1;
    /// By zone index, for this view.
    std::vector<bool> drawn_;
    /// By the renderer's slot.
    std::unordered_map<uint32_t, Membership> members_;
};
