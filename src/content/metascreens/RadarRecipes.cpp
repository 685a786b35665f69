#include <cairo.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/metascreens/MetaScreenRecipes.h"
#include "content/screens/ScreenParts.h"
#include "content/textures/CairoPaint.h"
#include "core/level/LevelManager.h"
#include "engine/base/RunStatic.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/KitSprites.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/sensors/HudAreas.h"
#include "gameplay/world/boxes/HideBox.h"
#include "screens/radar/MapRadarTextureCapture.h"
#include "screens/radar/UIRadar.h"

using namespace ScreenParts;
using ScreenIcons::Icon;

namespace MetaScreenRecipes {
namespace {

/// Over the look pad, under the screens: a screen opened over play covers it.
constexpr int kRadarLayer = -1;
constexpr float kRadarSize = 260;
constexpr float kRadarRadius = 60;
constexpr float kDotSize = 30;
/// The map camera's height, and the floors it cuts the pictures at: storeys stand 12 apart.
constexpr float kCameraHeight = 80;
constexpr float kGroundCeiling = 11.5f;
constexpr float kUpperCeiling = 23.5f;
/// Above this the player is upstairs.
constexpr float kUpstairs = 6;
/// Around the farthest hiding places.
constexpr float kMapMargin = 15;
/// Behind the map pictures and round them: past the map's edge the radar goes on as lawn, not as an empty frame.
constexpr Color kMapGround = Color::Hex(0xA9D99A);

/// The face's honey edge, drawn again over the map: this wide in the radar's units, so that the map's window, cut
/// square inside it, never shows past the face's rounded corners.
constexpr float kFrameWidth = 12;
/// Of the face's sprites: their size and corner radius in pixels, drawn a unit a pixel, as a panel's are.
constexpr int kFacePixels = 128;
constexpr float kFaceCorner = 40;
/// Of the map pictures' size, the edge over which each fades into the plain lawn round it, so that no seam shows
/// where a picture ends.
constexpr float kMapFeather = 0.1f;

/// The edge of a panel tinted with the lawn, as the radar's face showed it.
constexpr Color kFrameEdge = (UiKit::kHoney + (UiKit::kInk - UiKit::kHoney) * 0.25f) * kMapGround;

/// A rounded box of the face's shape, white to tint: filled, or only its edge.
Sprite FaceSprite(bool edgeOnly) {
    const Image image = CairoPaint::Paint(kFacePixels, kFacePixels, [edgeOnly](cairo_t* cr) {
        const double size = kFacePixels;
        CairoPaint::RoundRect(cr, 0, 0, size, size, kFaceCorner);
        if (edgeOnly) {
            CairoPaint::RoundRect(cr, kFrameWidth, kFrameWidth, size - 2 * kFrameWidth, size - 2 * kFrameWidth,
                                  kFaceCorner - kFrameWidth);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        }
        CairoPaint::Source(cr, kWhite);
        cairo_fill(cr);
    });
    Sprite face = Sprite::Of(
        std::make_shared<Texture>(image, Texture::Filter::Linear, Texture::Wrap::Clamp, Texture::Keep::DrawnOnly),
        edgeOnly ? "radar frame" : "radar face");
    face.border = Vec4(kFaceCorner + 8);
    return face;
}

/// The plain lawn, solid at the side `toward` points to and clear at the other.
Sprite FadeSprite(Vec2 toward) {
    constexpr int kPixels = 32;
    const Image image = CairoPaint::Paint(kPixels, kPixels, [toward](cairo_t* cr) {
        // Pictures count rows from the top, the screens from the bottom.
        const double from = kPixels / 2.0;
        cairo_pattern_t* fade = cairo_pattern_create_linear(from + toward.x * from, from - toward.y * from,
                                                            from - toward.x * from, from + toward.y * from);
        const Color inside = kMapGround;
        cairo_pattern_add_color_stop_rgba(fade, 0, inside.r, inside.g, inside.b, 1);
        cairo_pattern_add_color_stop_rgba(fade, 1, inside.r, inside.g, inside.b, 0);
        cairo_set_source(cr, fade);
        cairo_paint(cr);
        cairo_pattern_destroy(fade);
    });
    return Sprite::Of(
        std::make_shared<Texture>(image, Texture::Filter::Linear, Texture::Wrap::Clamp, Texture::Keep::DrawnOnly),
        "radar fade");
}

/// Over both floors' pictures, along each edge of `picture`: they fade out into the lawn round them.
void FeatherEdges(SceneObject& picture) {
    struct Edge {
        const char* name;
        Vec2 toward, anchorMin, anchorMax;
    };
    const Edge edges[] = {{"fade left", {-1, 0}, {0, 0}, {kMapFeather, 1}},
                          {"fade right", {1, 0}, {1 - kMapFeather, 0}, {1, 1}},
                          {"fade bottom", {0, -1}, {0, 0}, {1, kMapFeather}},
                          {"fade top", {0, 1}, {0, 1 - kMapFeather}, {1, 1}}};
    for (const Edge& edge : edges) {
        RectTransform& strip = UiSystem::AddElement(picture, edge.name).Stretch();
        strip.anchorMin = edge.anchorMin;
        strip.anchorMax = edge.anchorMax;
        UiImage& fade = strip.Object().Add<UiImage>(FadeSprite(edge.toward));
        fade.raycastTarget = false;
    }
}

Quenda::LevelInfoSO& LevelInfo() {
    static Quenda::LevelInfoSO info;
    return info;
}

TemplateOf<UiImage> Dot(const char* name, Color color) {
    return TemplateOf<UiImage>(name, [color](SceneObject& root) {
        RectTransform& rect = root.Add<RectTransform>();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.pivot = {0.5f, 0.5f};
        rect.sizeDelta = Vec2(kDotSize);
        UiImage& dot = root.Add<UiImage>(KitSprites::Disk());
        dot.color = color;
        dot.raycastTarget = false;
    });
}

/// Has each of the map's cameras draw its picture, one a frame so that no frame takes them all, and switches it off
/// once drawn. With nothing to draw with, a camera stays on and draws with the first frame that is drawn.
class MapShots : public Component {
public:
    struct Shot {
        Ref<Camera> camera;
        uint32_t before = 0;
        bool taken = false;
    };
    std::vector<Shot> shots;

protected:
    void OnFrame() override {
        bool waiting = false;
        bool tookOne = false;
        for (Shot& shot : shots) {
            if (shot.taken || !shot.camera) continue;
            Camera& camera = *shot.camera;
            if (camera.targetTexture && camera.targetTexture->Version() != shot.before) {
                shot.taken = true;
            } else if (!tookOne && camera.Render()) {
                shot.taken = tookOne = true;
            }
            if (shot.taken) {
                camera.SetEnabled(false);
                continue;
            }
            camera.SetEnabled(Graphics::Current() == nullptr);
            waiting = true;
        }
        if (!waiting) SetEnabled(false);
    }
};

/// The floor pictures last taken, and the house and floor plan they were taken of: a level loaded again in the
/// same house shows them again rather than drawing them anew on frames of its own, and another house lets them go.
struct KeptMap {
    std::string scene;
    Vec2 centre{0};
    float extent = 0;
    int pixels = 0;
    bool upstairs = false;
    std::vector<std::shared_ptr<RenderTexture>> pictures;
    /// Each picture's version before it was drawn: one a level left before its turn came is drawn again.
    std::vector<uint32_t> blank;

    bool Drawn() const {
        if (pictures.empty()) return false;
        for (size_t i = 0; i < pictures.size(); ++i) {
            if (!pictures[i] || pictures[i]->Version() == blank[i]) return false;
        }
        return true;
    }

    bool Of(const KeptMap& other) const {
        return scene == other.scene && centre == other.centre && extent == other.extent && pixels == other.pixels &&
               upstairs == other.upstairs;
    }
};

RunStatic<KeptMap> keptMap;

/// A camera straight down over the map, north up, that leaves out whatever stands above `ceiling`. Its picture is
/// taken by `shots`, or is `kept` when that is already drawn.
Camera& MapCamera(SceneObject& holder, const char* name, Vec2 centre, float extent, float ceiling, int pixels,
                  MapShots& shots, std::shared_ptr<RenderTexture> kept) {
    SceneObject& eye = holder.AddChild(name);
    eye.SetPosition({centre.x, kCameraHeight, centre.y});
    eye.SetLocalEuler({90, 0, 0});
    Camera& camera = eye.Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = extent / 2;
    camera.nearClip = kCameraHeight - ceiling;
    camera.farClip = kCameraHeight + 20;
    camera.clearFlags = ClearFlags::SolidColor;
    camera.backgroundColor = kMapGround;
    camera.depth = -100;
    if (kept) {
        camera.targetTexture = std::move(kept);
        camera.SetEnabled(false);
        return camera;
    }
    camera.targetTexture = std::make_shared<RenderTexture>(pixels, pixels);
    camera.SetEnabled(Graphics::Current() == nullptr);
    shots.shots.push_back({camera, camera.targetTexture->Version()});
    return camera;
}

}  // namespace

Quenda::UIRadar& Radar() {
    const LifeCycle::BuildScope building;
    SceneObject& canvas = UiSystem::CreateCanvas("UIRadar", kRadarLayer);
    // Top right, under the coins and the level's counters, left of the toy count, clear of the power-ups and the jump
    // button.
    RectTransform& rect = At(canvas, "radar", {1, 1}, {-420, -175}, Vec2(kRadarSize));
    auto& radar = rect.Object().Add<Quenda::UIRadar>();
    radar.radius = kRadarRadius;
    radar.levelInfoSO = &LevelInfo();
    // Plain lawn, so that the pictures fade into one colour all round.
    UiImage& face = rect.Object().Add<UiImage>(FaceSprite(false), UiImage::Type::Sliced);
    face.color = kMapGround;
    face.raycastTarget = false;
    // The map shows through a window inside the face's edge, which is drawn again over it.
    RectTransform& window = UiSystem::AddElement(rect.Object(), "window").Stretch(kFrameWidth);
    window.Object().Add<RectMask>();

    // The ground floor turns about the player's spot; the upper floor and the dots ride on it.
    RectTransform& ground = UiSystem::AddElement(window.Object(), "mapRadarF1");
    RawImage& groundPicture = ground.Object().Add<RawImage>();
    groundPicture.raycastTarget = false;
    radar.mapRadarF1 = groundPicture;
    RectTransform& upper = UiSystem::AddElement(ground.Object(), "mapRadarF2");
    upper.Stretch();
    RawImage& upperPicture = upper.Object().Add<RawImage>();
    upperPicture.raycastTarget = false;
    upperPicture.color = kWhite.WithAlpha(0);
    radar.mapRadarF2 = upperPicture;
    FeatherEdges(ground.Object());
    UiImage& frame = UiSystem::AddElement(rect.Object(), "frame")
                         .Stretch()
                         .Object()
                         .Add<UiImage>(FaceSprite(true), UiImage::Type::Sliced);
    frame.color = kFrameEdge;
    frame.raycastTarget = false;
    radar.enemyPrefab = Dot("EnemyDot", UiKit::kCoral);
    radar.friendPrefab = Dot("FriendDot", UiKit::kMint);

    // The player, fixed at the middle and pointing up: the map turns, the player does not.
    UiImage& me = IconImage(rect.Object(), "player", Icon::Play, {0.5f, 0.5f}, {0, 0}, 50);
    me.Rect()->pivot = {0.5f, 0.5f};
    me.Object().SetLocalEuler({0, 0, 90});
    me.raycastTarget = false;
    radar.playerPrefab = me;
    UiImage& rim = UiSystem::AddElement(rect.Object(), "rim")
                       .Stretch()
                       .Object()
                       .Add<UiImage>(KitSprites::Panel(), UiImage::Type::Sliced);
    rim.color = UiKit::kCream.WithAlpha(0.25f);
    rim.raycastTarget = false;
    // Found by the levels from the start; shown from level 2 on once a level starts.
    rect.Object().SetLocalScale(0);
    // The names and emotes over the figures give way to it while it is shown, as to the HUD's other parts.
    HudAreas::GiveWayTo(&rect);
    return radar;
}

void CaptureRadarMap(LevelManager& level) {
    if (level.characterPositions.empty()) return;
    Vec2 low(level.characterPositions.front().position.x, level.characterPositions.front().position.z);
    Vec2 high = low;
    bool upstairs = false;
    const auto take = [&](Vec3 point) {
        low = glm::min(low, Vec2(point.x, point.z));
        high = glm::max(high, Vec2(point.x, point.z));
        upstairs = upstairs || point.y > kUpstairs;
    };
    for (const CharacterPosition& point : level.characterPositions) take(point.position);
    // The hiding places too: babies run to them from where they start, and the picture must reach them.
    for (const Ref<HideBox>& box : Scenes::FindAll<HideBox>()) take(box->Object().Position());
    const Vec2 centre = (low + high) * 0.5f;
    const float extent = std::max(high.x - low.x, high.y - low.y) + 2 * kMapMargin;

    SceneObject& holder = level.Object().AddChild("MapRadarTextureCapture");
    holder.SetActive(false);
    SceneObject& cameras = level.Object().AddChild("MapCameras");
    MapShots& shots = cameras.Add<MapShots>();
    // The radar shows its picture at half its width a radius; a picture of this many pixels a unit fills it so.
    const float ratio = kRadarSize * 0.5f / kRadarRadius;
    const int pixels = std::clamp(static_cast<int>(extent * ratio * ratio), 64, 2048);

    KeptMap wanted{level.Object().OwningScene().Name(), centre, extent, pixels, upstairs, {}, {}};
    if (!keptMap->Of(wanted)) *keptMap = std::move(wanted);
    KeptMap& kept = *keptMap;
    const bool drawn = kept.Drawn();
    if (!drawn) {
        kept.pictures.assign(upstairs ? 2 : 1, nullptr);
        kept.blank.assign(kept.pictures.size(), 0);
    }
    const auto floor = [&](size_t index, const char* name, float ceiling) -> Camera& {
        Camera& camera =
            MapCamera(cameras, name, centre, extent, ceiling, pixels, shots, drawn ? kept.pictures[index] : nullptr);
        if (!drawn) {
            kept.pictures[index] = camera.targetTexture;
            kept.blank[index] = camera.targetTexture->Version();
        }
        return camera;
    };

    auto& capture = holder.Add<Quenda::MapRadarTextureCapture>();
    Camera& ground = floor(0, "MapCamera", kGroundCeiling);
    capture.camera = ground;
    capture.levelInfoSO = &LevelInfo();
    capture.textures.push_back({ground.targetTexture, 0});
    if (upstairs) {
        Camera& upper = floor(1, "MapCameraUpper", kUpperCeiling);
        capture.textures.push_back({upper.targetTexture, kUpstairs});
    }
    holder.SetActive(true);
}

}  // namespace MetaScreenRecipes
