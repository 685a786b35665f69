#include <fmt/format.h>

#include "content/defence/DefenceTemplates.h"
#include "content/metascreens/MetaScreenRecipes.h"
#include "content/screens/ScreenParts.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/KitSprites.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/sensors/HudAreas.h"
#include "screens/breaks/AdsAlert.h"
#include "screens/breaks/AdsPopupIngame.h"
#include "screens/breaks/RewardWheel.h"
#include "screens/breaks/RewardWheelItem.h"
#include "screens/hud/UIGameplay.h"
#include "screens/powerups/EyeChase.h"
#include "screens/powerups/PowerUpButtons.h"

using namespace ScreenParts;
using ScreenIcons::Icon;

namespace MetaScreenRecipes {
namespace {

constexpr Vec2 kReelItemSize{200, 150};
constexpr float kReelWindowWidth = 1000;
constexpr float kPowerUpSize = 112;
/// Down the right edge, between the toy count above and the jump button below, so the middle stays the game's.
constexpr float kPowerUpTop = 170;
constexpr float kPowerUpStep = 130;
/// The break's warning, from the top left corner: under the clock and above the stick.
constexpr Vec2 kBannerAt{40, -290};
constexpr Vec2 kBannerSize{540, 120};
constexpr float kBannerIcon = 84;
constexpr float kBannerIconInset = 18;

/// The break reel's gold values; the popup shuffles them before each spin.
const std::vector<int32_t>& ReelValues() {
    static const std::vector<int32_t> values{50, 60, 70, 80, 100, 120, 150, 200};
    return values;
}

const TemplateOf<Quenda::Crandle::RewardWheelItem>& ReelItem() {
    static const TemplateOf<Quenda::Crandle::RewardWheelItem> item("RewardWheelItem", [](SceneObject& root) {
        RectTransform& rect = root.Add<RectTransform>();
        rect.sizeDelta = kReelItemSize;
        UiImage& plate = root.Add<UiImage>(KitSprites::Button(UiKit::kCream), UiImage::Type::Sliced);
        plate.borderScale = kReelItemSize.y / 160;
        plate.raycastTarget = false;
        UiKit::CoinIcon(root, "coin", 64).Rect()->Place({0.5f, 1}, {0, -14}, {64, 64});
        auto& reelItem = root.Add<Quenda::Crandle::RewardWheelItem>();
        reelItem.text = UiKit::Title(root, "text", "0", 50);
        reelItem.text->Rect()->Place({0.5f, 0}, {0, 12}, {190, 64});
    });
    return item;
}

Quenda::AdsPopupIngame& BreakPopup(SceneObject& parent) {
    SceneObject& root = ScreenRoot(parent, "AdsPopupIngame");
    auto& popup = root.Add<Quenda::AdsPopupIngame>();
    // The spun coins refresh the build spots' prices as every other payment does.
    popup.updateRewardEvent = DefenceTemplates::UpdateRewardEvent();
    Dim(root);
    SceneObject& card = UiKit::Panel(root, "panel", {1200, 780}).Object();
    UiKit::Title(card, "title", "BREAK TIME!", 96).Rect()->Place({0.5f, 1}, {0, -30}, {1000, 130});

    // The reel scrolls inside a masked window; the arrow above marks the line it stops on.
    RectTransform& window = At(card, "reel", {0.5f, 0.5f}, {0, 50}, {kReelWindowWidth, kReelItemSize.y + 30});
    window.pivot = {0.5f, 0.5f};
    UiImage& well = window.Object().Add<UiImage>(KitSprites::Bar(), UiImage::Type::Sliced);
    well.color = UiKit::kInk.WithAlpha(0.25f);
    well.raycastTarget = false;
    window.Object().Add<RectMask>();
    RectTransform& viewport = At(window.Object(), "viewport", {0.5f, 0.5f}, {0, 0}, kReelItemSize);
    viewport.pivot = {0.5f, 0.5f};
    auto& reel = window.Object().Add<Quenda::Crandle::RewardWheel>();
    reel.viewport = viewport;
    popup.rewardWheel = reel;
    UiImage& marker = IconImage(card, "marker", Icon::Play, {0.5f, 0.5f}, {0, 50 + kReelItemSize.y / 2 + 50}, 70);
    marker.color = UiKit::kCoral;
    marker.Object().SetLocalEuler({0, 0, -90});
    popup.rewardWheelItemPrefab = &ReelItem();
    popup.values = ReelValues();

    Button& reward = IconButton(card, "btnReward", Icon::Play, "x3", UiKit::kMint, {440, 140});
    Place(reward, {0.5f, 0}, {-250, 50});
    reward.NameBy(popup, "btnReward");
    popup.btnReward = reward;
    popup.textGold = LabelOf(reward);
    // The x3 amount is coins: a coin after it, as on the reel, with the words moved over to make room.
    constexpr float kCoinSide = 64;
    constexpr float kCoinInset = 30;
    IconImage(reward.Object(), "coin", Icon::Coin, {1, 0.5f}, {-kCoinInset, 6}, kCoinSide);
    const Ref<RectTransform> words = LabelOf(reward).Rect();
    words->sizeDelta.x -= kCoinSide + kCoinInset;
    words->anchoredPosition.x -= (kCoinSide + kCoinInset) / 2;
    Button& no = UiKit::BigButton(card, "btnNo", "No thanks", UiKit::kCream, {360, 110});
    Place(no, {0.5f, 0}, {260, 65});
    no.NameBy(popup, "btnNo");
    popup.btnNo = no;
    root.SetActive(false);
    return popup;
}

Quenda::Crandle::PowerUpButton& PowerUp(Quenda::Crandle::PowerUpButton& kind, const char* field, Icon icon, Color color,
                                        int slot) {
    Button& button = kind.Object().Add<Button>();
    kind.button = button;
    button.SetHolderName(fmt::format("UIGameplay.{}", field));
    UiImage& face = kind.Object().Add<UiImage>(KitSprites::Button(color), UiImage::Type::Sliced);
    face.borderScale = kPowerUpSize / 160;
    IconImage(kind.Object(), "icon", icon, {0.5f, 0.5f}, {0, 4}, kPowerUpSize * 0.62f);
    // The video mark and the stock sit in the face's corners, inside it, clear of the next button.
    kind.ads = IconImage(kind.Object(), "ads", Icon::Play, {1, 1}, {-6, -6}, 40);
    kind.txtCount = UiKit::Title(kind.Object(), "txtCount", "x0", 34);
    kind.txtCount->Rect()->Place({1, 0}, {-6, 4}, {64, 44});
    kind.txtCount->alignment = Alignment::MiddleRight;
    const Ref<RectTransform> rect = kind.Get<RectTransform>();
    rect->Place({1, 0.5f}, {-40, kPowerUpTop - slot * kPowerUpStep}, Vec2(kPowerUpSize));
    return kind;
}

template <class Kind>
Kind& PowerUpObject(SceneObject& parent, const char* name, Quenda::Crandle::PowerUpType type) {
    RectTransform& rect = UiSystem::AddElement(parent, name);
    Kind& kind = rect.Object().Add<Kind>();
    kind.powerUpType = type;
    return kind;
}

}  // namespace

Quenda::AdsAlert& Break(SceneObject& canvas) {
    // Each part is created once the whole screen stands, with its fields wired.
    const LifeCycle::BuildScope building;
    SceneObject& root = ScreenRoot(canvas, "AdsAlert");
    auto& alert = root.Add<Quenda::AdsAlert>();

    // The banner sits in the top left corner under the level's clock, where the kill feed writes too: the middle
    // of the screen stays the game's.
    SceneObject& banner = At(root, "CooldownAlert", {0, 1}, kBannerAt, kBannerSize).Object();
    // The names and emotes over the figures give way to it while it counts down, as to the rows along the top.
    HudAreas::GiveWayTo(banner.Get<RectTransform>());
    UiImage& pill = banner.Add<UiImage>(KitSprites::Bar(), UiImage::Type::Sliced);
    pill.color = UiKit::kInk.WithAlpha(0.6f);
    pill.borderScale = kBannerSize.y / 64;
    pill.raycastTarget = false;
    IconImage(banner, "icon", Icon::Clock, {0, 0.5f}, {kBannerIconInset, 0}, kBannerIcon);
    const Vec2 words{kBannerSize.x - kBannerIcon - 3 * kBannerIconInset, kBannerSize.y - 10};
    alert.textAlert = UiKit::Text(banner, "textAlert", "Breaktime in <br><color=red>5s</color>", 40, words);
    alert.textAlert->Rect()->Place({1, 0.5f}, {-kBannerIconInset, 0}, words);
    alert.CooldownAlert = banner;

    alert.adsPopupIngame = BreakPopup(root);
    // The moving clock rests on the banner's own and turns about its middle, as it does where it flies to.
    const Vec2 bannerClock{kBannerAt.x + kBannerIconInset + kBannerIcon / 2, kBannerAt.y - kBannerSize.y / 2};
    RectTransform& original = At(root, "originalClock", {0, 1}, bannerClock, Vec2(kBannerIcon));
    original.pivot = {0.5f, 0.5f};
    alert.originalClock = original.Object();
    alert.targetClock = At(root, "targetClock", {0.5f, 0.5f}, {0, 0}, {120, 120}).Object();
    // Left of the popup's title, which stands centred at the top of its card.
    alert.secondTargetClock = At(root, "secondTargetClock", {0.5f, 0.5f}, {-420, 295}, {120, 120}).Object();
    // Last, so that it flies over the popup it opens.
    // At rest it stands at half its size: as big as the banner's.
    UiImage& clock = IconImage(root, "movingClock", Icon::Clock, {0, 1}, bannerClock, kBannerIcon * 2);
    clock.Get<RectTransform>()->pivot = {0.5f, 0.5f};
    alert.movingClock = clock.Object();
    return alert;
}

std::vector<Ref<Quenda::Crandle::PowerUpButton>> PowerUps(Quenda::Crandle::UIGameplay& hud) {
    const LifeCycle::BuildScope building;
    SceneObject& parent = hud.hud ? *hud.hud : hud.Object();
    using namespace Quenda::Crandle;
    PowerUpButton& eye = PowerUp(PowerUpObject<EyeButton>(parent, "EyeButton", PowerUpType::Eye), "eyeButton",
                                 Icon::Eye, UiKit::kYellow, 0);
    PowerUpButton& invisible =
        PowerUp(PowerUpObject<InvisibleButton>(parent, "InvisibleButton", PowerUpType::Invisible), "invisibleButton",
                Icon::Invisible, UiKit::kMint, 1);
    PowerUpButton& run = PowerUp(PowerUpObject<RunButton>(parent, "RunButton", PowerUpType::Run), "runButton",
                                 Icon::Sprint, UiKit::kCoral, 2);
    std::vector<Ref<PowerUpButton>> buttons{eye, invisible, run};
    for (const Ref<PowerUpButton>& button : buttons) hud.powerUpButtons.push_back(button);
    return buttons;
}

Quenda::Crandle::EyeChase& EyeChaseOverlay(SceneObject& canvas) {
    const LifeCycle::BuildScope building;
    SceneObject& root = ScreenRoot(canvas, "EyeChase");
    auto& chase = root.Add<Quenda::Crandle::EyeChase>();
    // A flash round the screen's rim with the eye at its left edge, between the clock and the stick: the top middle
    // is where the thief being aimed at shows its marks. It never takes a touch.
    SceneObject& eye = ScreenRoot(root, "eye");
    CanvasGroup& group = eye.Add<CanvasGroup>();
    group.alpha = 0;
    group.blocksRaycasts = false;
    UiImage& glow = eye.Add<UiImage>(ScreenIcons::Get(Icon::Glow));
    glow.color = UiKit::kCoral.WithAlpha(0.45f);
    glow.raycastTarget = false;
    UiImage& icon = IconImage(eye, "icon", Icon::Eye, {0, 0.5f}, {24, 0}, 140);
    icon.color = UiKit::kCoral;
    chase.eye = group;
    eye.SetActive(false);
    return chase;
}

}  // namespace MetaScreenRecipes
