#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class Camera;
class WorldLabel;

/// The floating name over a character, kept at a fixed world offset above its root and facing the camera. Where it
/// would cover or be covered by a nearer one on screen it fades out, so that a crowd's names stay readable; it gives
/// way the same to a thief's health bar and to the parts of the HUD told to `HudAreas`. While the point it stands on
/// is on screen it is moved in from the edge to stand whole there; off screen, it fades rather than show cut. While
/// the level's result screen is up every name fades out, and comes back once the level is played again.
class NameTag : public Component {
public:
    /// A picture's place on screen, in pixels, and its distance in front of the camera.
    struct ScreenBox {
        Vec2 min;
        Vec2 max;
        float depth = 0;
        /// Pixels it was moved in from the screen's edge by.
        Vec2 moved{0};
        /// Its point is off screen and an edge runs across it.
        bool cut = false;
    };

    /// Wired by the character's recipe; the name is drawn in it.
    Ref<WorldLabel> txtNameTag;
    Ref<Camera> camera;
    Ref<SceneObject> root;
    Vec3 offsetFromRoot;
    /// Written as the label comes into view or goes; nothing reads it.
    bool shoudlUpdate = false;

    void SetName(const std::string& text);
    const std::string& GetName() const { return text_; }
    void SetColor(float r, float g, float b, float a);
    Color GetColor() const { return color_; }
    void SetActive(bool shown) { Object().SetActive(shown); }

protected:
    void OnCreated() override;
    void OnLateFrame() override;

private:
    /// Where the tag stands this frame, worked out from its root alone: the others read it before they move.
    Vec3 PlacedPosition() const;
    /// Whether a tag nearer the camera overlaps this one on screen, or it gives way.
    bool IsCoveredOnScreen(const Camera& view) const;
    /// Whether the screen's edge cuts it, or a health bar other than its own character's or a part of the HUD
    /// stands across it: then it covers no other name either.
    bool GivesWay(const Camera& view, uint64_t viewName, const ScreenBox& box) const;

    /// What of the camera a picture on screen is worked out from: the same for every tag in one look round.
    struct ViewKey {
        Lifetime view;
        uint32_t viewVersion = 0;
        float fieldOfView = 0;
        float nearClip = 0;
        float farClip = 0;
        float orthographicSize = 0;
        bool orthographic = false;
        Rect pixels;
        bool operator==(const ViewKey&) const = default;
    };
    static ViewKey KeyOf(const Camera& view);
    /// Names the view as it stands: the same name as last time for the same key, a name never given before for any
    /// other.
    static uint64_t ViewNamed(const ViewKey& key);
    /// What the tag's picture on screen was last worked out from: every tag asks for every other's each frame.
    struct BoxKey {
        uint64_t view = 0;
        Vec2 size;
        Vec3 at;
        bool operator==(const BoxKey&) const = default;
    };
    /// The label's picture on screen through `view`, named `viewName`, standing where the tag is placed this frame.
    ScreenBox BoxOn(const Camera& view, uint64_t viewName) const;

    std::string text_;
    Color color_{1, 1, 1, 1};
    bool wasVisible_ = false;
    mutable BoxKey boxKey_;
    mutable ScreenBox box_;
    mutable bool boxKnown_ = false;
};
