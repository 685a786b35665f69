/*
 * Builds the reward screens in code: a chest popup, a reward dialog, a next-gift popup and a small
 * marker for a spin track. Each public builder opens a `BuildScope`, adds its component to a new
 * object under the caller's canvas or track, then creates the widgets and stores them in the
 * component's fields. Pictures, amounts and fills get placeholder values here. The three popups
 * are returned with their root inactive, so one must be activated before it shows; the marker is
 * not switched off.
 */
#include <fmt/format.h>

#include "content/metascreens/MetaScreenRecipes.h"
#include "content/screens/ScreenParts.h"
#include "content/sounds/EffectSound.h"
#include "engine/scene/LifeCycle.h"
#include "engine/ui/Button.h"
#include "engine/ui/KitSprites.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiSystem.h"
#include "screens/rewards/ItemChest.h"
#include "screens/rewards/ItemFreeReward.h"
#include "screens/rewards/PopupChestKey.h"
#include "screens/rewards/PopupRewardEndGame.h"
#include "screens/rewards/PopupShowRewards.h"

using namespace ScreenParts;
using ScreenIcons::Icon;

namespace MetaScreenRecipes {
namespace {

/// Three keys and two videos of three keys open nine chests.
constexpr int kChests = 9;
// Sets the grid's width, not a column count: three cells with their gaps take 3 * 190 + 2 * 20 =
// 610 of the 630 units, and a fourth would need 820. A change here also needs the row count of 3,
// written out where the grid is sized, to still hold `kChests`.
constexpr int kChestColumns = 3;
constexpr Vec2 kChestSize{190, 170};

/// A closed chest is a honey tile with a chest on it; opened, it shows its coins or the prize.
Quenda::UI::ItemChest& Chest(SceneObject& grid, int index) {
    // The closed button, the coins and the prize are built on top of one another in the same cell,
    // and nothing here hides any of them.
    RectTransform& cell = UiSystem::AddElement(grid, fmt::format("chest{}", index));
    cell.sizeDelta = kChestSize;
    auto& chest = cell.Object().Add<Quenda::UI::ItemChest>();

    Button& closed = RoundButton(cell.Object(), "btnChest", Icon::Chest, UiKit::kHoney, kChestSize.y);
    // `RoundButton` takes a single size, the cell's height of 170, so the button is widened here
    // to cover the whole 190 by 170 tile.
    closed.Get<RectTransform>()->sizeDelta = kChestSize;
    // The name carries no index, so all the chests' buttons share it, although the cells
    // themselves are numbered.
    closed.SetHolderName("ItemChest.btnChest");
    chest.btnChest = closed;

    // The field gets the holder rather than the icon, so switching the holder takes the coin with
    // it. The amount is a sibling and has to be switched separately.
    SceneObject& coins = At(cell.Object(), "objRewardCoin", {0.5f, 0.5f}, {0, 22}, {110, 110}).Object();
    UiKit::CoinIcon(coins, "coin", 110);
    chest.objRewardCoin = coins;
    chest.txtAmountCoin = UiKit::Title(cell.Object(), "txtAmountCoin", "+0", 46);
    chest.txtAmountCoin->Rect()->Place({0.5f, 0}, {0, -4}, {190, 60});
    chest.imgIconReward = IconImage(cell.Object(), "imgIconReward", Icon::Star, {0.5f, 0.5f}, {0, 10}, 130);
    return chest;
}

}  // namespace

Quenda::UI::PopupChestKey& ChestKey(SceneObject& canvas) {
    // Each part is created once the whole screen stands, with its fields wired.
    const LifeCycle::BuildScope building;
    SceneObject& root = ScreenRoot(canvas, "PopupChestKey");
    auto& popup = root.Add<Quenda::UI::PopupChestKey>();
    Dim(root);
    // Low enough to clear the coin bar above it, and short enough to clear the banner below.
    SceneObject& card = UiKit::Panel(root, "panel", {1400, 880}).Object();
    card.Get<RectTransform>()->anchoredPosition.y = -45;
    UiKit::Title(card, "title", "OPEN A CHEST!", 88).Rect()->Place({0.5f, 1}, {0, -30}, {1100, 120});

    // The prize on the left, the keys above the chests on the right.
    UiImage& halo = IconImage(card, "glow", Icon::Glow, {0, 0.5f}, {60, 20}, 380);
    // The left column is centred 250 units in from the card's edge: the halo at 60 + 380 / 2, the
    // prize at 120 + 260 / 2, the words at 30 + 440 / 2 and the buttons at 50 + 400 / 2. Resizing
    // one means moving its offset too.
    halo.color = UiKit::kYellow;
    popup.imgIconReward = IconImage(card, "imgIconReward", Icon::Star, {0, 0.5f}, {120, 20}, 260);
    UiKit::Text(card, "prizeText", "The prize waits in a chest after a video", 34, {440, 110})
        .Rect()
        ->Place({0, 0}, {30, 60}, {440, 110});
    // Each key held lights over its unlit place, so that the row still shows how many a chest takes once they are
    // spent.
    for (int i = 0; i < Quenda::UI::PopupChestKey::kKeysAVideo; ++i) {
        // Measured from the card's right edge: the first three keys stand at -540, -430 and -320,
        // a step of 110 that leaves 14 units between icons 96 wide.
        const Vec2 at{-540 + i * 110.0f, -170};
        IconImage(card, fmt::format("keyPlace{}", i), Icon::KeyUnlit, {1, 1}, at, 96);
        UiImage& key = IconImage(card, fmt::format("key{}", i), Icon::KeyLit, {1, 1}, at, 96);
        // Only the lit key is listed. It is created after its unlit place and at the same spot, so
        // hiding it uncovers the place beneath.
        popup.listObjKeys.push_back(key.Object());
    }
    RectTransform& grid = At(card, "chests", {1, 0.5f}, {-60, -70}, {kChestColumns * 210.0f, 3 * 185.0f});
    GridLayoutGroup& cells = grid.Object().Add<GridLayoutGroup>();
    cells.cellSize = kChestSize;
    cells.spacing = {20, 15};
    cells.childAlignment = Alignment::MiddleCenter;
    // The list's order matches the numbers in the cells' names, `chest0` first.
    for (int i = 0; i < kChests; ++i) popup.listChest.push_back(Chest(grid.Object(), i));

    Button& video = IconButton(card, "btnVideo", Icon::Play, "+3 KEYS", UiKit::kMint, {400, 130});
    Place(video, {0, 0}, {50, 190});
    video.NameBy(popup, "btnVideo");
    popup.btnVideo = video;
    Button& done = IconButton(card, "btnDone", Icon::Star, "DONE", UiKit::kYellow, {400, 130});
    // The same corner, offset and size as the video button: shown together, the two would cover
    // each other, and neither is hidden here.
    Place(done, {0, 0}, {50, 190});
    done.NameBy(popup, "btnDone");
    popup.btnDone = done;
    popup.btnClose = CornerClose(card, popup, "btnClose");
    root.SetActive(false);
    return popup;
}

PopupRewardEndGame& RewardDialog(SceneObject& canvas) {
    const LifeCycle::BuildScope building;
    SceneObject& root = ScreenRoot(canvas, "PopupRewardEndGame");
    auto& popup = root.Add<PopupRewardEndGame>();
    Dim(root);
    SceneObject& card = UiKit::Panel(root, "panel", {900, 820}).Object();
    UiKit::Title(card, "title", "NEW ITEM!", 96).Rect()->Place({0.5f, 1}, {0, -30}, {800, 130});
    // Lit up by an animation through `ActiveReward`.
    SceneObject& shine = At(card, "objParentRewards", {0.5f, 0.5f}, {0, 40}, {420, 420}).Object();
    // The glow sits on the holder itself, so it follows the holder's switching, while the prize's
    // picture is a child of the card and stays. Created first, the glow lies behind that picture.
    UiImage& glow = shine.Add<UiImage>(ScreenIcons::Get(Icon::Glow));
    glow.color = UiKit::kYellow;
    glow.raycastTarget = false;
    popup.objParentRewards = shine;
    popup.imgIcon = IconImage(card, "imgIcon", Icon::Star, {0.5f, 0.5f}, {0, 40}, 300);
    popup.txtCoinReplace = UiKit::Title(card, "txtCoinReplace", "+0", 64);
    popup.txtCoinReplace->Rect()->Place({0.5f, 0.5f}, {0, -140}, {500, 90});

    Button& video = IconButton(card, "btnVideo", Icon::Play, "GET IT", UiKit::kMint, {440, 140});
    Place(video, {0.5f, 0}, {0, 40});
    video.NameBy(popup, "btnVideo");
    popup.btnVideo = video;
    Button& claim = IconButton(card, "btnClaim", Icon::Star, "CLAIM", UiKit::kYellow, {440, 140});
    // Shares its place with the video button, as in the chest popup, so the two are meant to be
    // shown in turn.
    Place(claim, {0.5f, 0}, {0, 40});
    claim.NameBy(popup, "btnClaim");
    popup.btnClaim = claim;
    popup.btnClose = CornerClose(card, popup, "btnClose");
    root.SetActive(false);
    return popup;
}

PopupShowRewards& ShowRewards(SceneObject& canvas, const DataRewardEndGame* ladder) {
    const LifeCycle::BuildScope building;
    SceneObject& root = ScreenRoot(canvas, "PopupShowRewards");
    auto& popup = root.Add<PopupShowRewards>();
    // `ladder` is handed on without a null check here.
    popup.dataRewards = ladder;
    Dim(root);
    SceneObject& card = UiKit::Panel(root, "panel", {900, 760}).Object();
    UiKit::Title(card, "title", "NEXT GIFT", 96).Rect()->Place({0.5f, 1}, {0, -30}, {800, 130});

    // A shadow of the prize that its picture fills from the bottom.
    popup.iconRewardBg = IconImage(card, "iconRewardBg", Icon::Star, {0.5f, 0.5f}, {0, 50}, 280);
    popup.iconRewardBg->color = UiKit::kInk.WithAlpha(0.3f);
    // Must keep the shadow's position and size, or the coloured part would not line up with it. At
    // a fill of 0.25, the lowest 70 of the 280 units are in colour.
    popup.iconReward = IconImage(card, "iconReward", Icon::Star, {0.5f, 0.5f}, {0, 50}, 280);
    popup.iconReward->type = UiImage::Type::Filled;
    popup.iconReward->fillMethod = UiImage::FillMethod::Vertical;
    popup.iconReward->fillAmount = 0;
    popup.txtCoinReward = UiKit::Title(card, "txtCoinReward", "+0", 56);
    popup.txtCoinReward->Rect()->Place({0.5f, 0.5f}, {0, -120}, {400, 80});

    ProgressBar& bar = UiKit::Bar(card, "bar", {700, 56}, UiKit::kYellow);
    bar.Get<RectTransform>()->Place({0.5f, 0}, {0, 150}, {700, 56});
    // The popup drives the bar's inner image directly, through `fillAmount`, rather than through
    // the bar's value.
    popup.imgProcessReward = bar.fill->Object().Get<UiImage>();
    popup.imgProcessReward->type = UiImage::Type::Filled;
    // The bar is set to full so that its own value does not shorten the fill as well. The zero
    // comes afterwards, so the popup starts out empty.
    bar.SetValue(1);
    popup.imgProcessReward->fillAmount = 0;
    popup.txtProcessReward = UiKit::Title(card, "txtProcessReward", "0%", 60);
    popup.txtProcessReward->Rect()->Place({0.5f, 0}, {0, 40}, {400, 90});

    Button& close = CornerClose(card, popup, "btnClose");
    // This popup is given no close button field, unlike the two above, so the click is wired to it
    // here.
    close.onClick.Subscribe(&popup, &PopupShowRewards::OnBackPressed);
    ClickSound(close);
    root.SetActive(false);
    return popup;
}

ItemFreeReward& FreeRewardMarker(SceneObject& track) {
    const LifeCycle::BuildScope building;
    // Stands on the track by its spins: `Init` moves it there.
    RectTransform& rect = At(track, "ItemFreeReward", {0, 0}, {0, 0}, {120, 150});
    // The pivot is at the foot's middle, so the position given to the marker is the point it
    // stands on, with the tile rising above.
    rect.pivot = {0.5f, 0};
    auto& marker = rect.Object().Add<ItemFreeReward>();
    // The order matters: the background below starts with entry 1, the cream one, and entry 0 is
    // the yellow.
    marker.listSprBg = {KitSprites::Button(UiKit::kYellow), KitSprites::Button(UiKit::kCream)};
    UiImage& background = At(rect.Object(), "imgBg", {0.5f, 1}, {0, 0}, {110, 110})
                              .Object()
                              .Add<UiImage>(marker.listSprBg[1], UiImage::Type::Sliced);
    background.raycastTarget = false;
    marker.imgBg = background;
    // Centred in the tile: 12 down plus half of 86 is 55, half of the tile's 110. The number keeps
    // to the bottom of the 150-unit marker.
    marker.icon = IconImage(rect.Object(), "icon", Icon::Star, {0.5f, 1}, {0, -12}, 86);
    marker.txtNumberSpin = UiKit::Text(rect.Object(), "txtNumberSpin", "0", 34, {120, 44});
    marker.txtNumberSpin->Rect()->Place({0.5f, 0}, {0, 0}, {120, 44});
    return marker;
}

}  // namespace MetaScreenRecipes
