#include <fmt/format.h>

#include "combat/ui/WeaponSprites.h"
#include "content/defence/WeaponIcons.h"
#include "content/metascreens/MetaScreenRecipes.h"
#include "content/screens/ScreenParts.h"
#include "content/sounds/EffectSound.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/KitSprites.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiSystem.h"
#include "screens/backpack/NewBackpackUI.h"
#include "screens/backpack/NewWeaponBackpackButton.h"
#include "screens/base/ScreenSprites.h"
#include "screens/offers/SkinRewardUI.h"
#include "screens/offers/WeaponRewardUI.h"
#include "screens/shop/NewShopUI.h"
#include "screens/shop/NewSkinShopButton.h"
#include "screens/shop/NewTowerShopButton.h"
#include "screens/shop/NewWeaponShopButton.h"

using namespace ScreenParts;
using namespace Quenda::Garrowen;
using ScreenIcons::Icon;

namespace MetaScreenRecipes {
namespace {

/// Under the resource bar, so the coins stay in sight while the user shops.
constexpr int kShopLayer = 15;
/// The offers come over every screen, as they open by activation rather than as screens that come to the front.
constexpr int kOfferLayer = 18;
/// An offer's title, over its picture and placed from the screen's middle as the picture is: a tall screen's top
/// lies far above them.
constexpr Vec2 kOfferTitleAt{0, 405};
constexpr Vec2 kOfferTitleSize{1100, 150};
/// The panel leaves the top 170 units to the resource bar and the lobby's corner buttons.
constexpr Vec2 kPanelSize{1560, 820};
/// Its bottom stays clear of the banner.
constexpr Vec2 kPanelCentre{0, -40};
/// Points of the words on the shop's tabs.
constexpr float kTabWords = 33;
/// The video button's count of videos watched: smaller than its word, which it follows.
constexpr float kVideoCountSize = 38;
/// The count's width, and its margin from the video button's right end.
constexpr float kVideoCountRoom = 120;
constexpr float kVideoCountInset = 22;
constexpr float kItemSize = 200;
constexpr float kRowSpacing = 24;
constexpr Color kInfoInk = UiKit::kInk;
/// The tint of a skin's picture where it is not won yet.
constexpr Color kUnwonGrey = Color::Hex(0x8E8591);

/// The guns', traps' and towers' pictures under the names the catalogs give them, for the screens to find.
void DefineItemPictures() {
    WeaponIcons::DefineAll();
    for (const std::string& name : WeaponIcons::Names()) ScreenSprites::Define(name, WeaponSprites::Find(name));
}

/// The panel of the shop and the backpack: a cream card under a shade, with its title on a ribbon.
SceneObject& Card(SceneObject& root, const char* title, float titleWidth) {
    Dim(root, 0.6f);
    RectTransform& card = At(root, "panel", {0.5f, 0.5f}, kPanelCentre, kPanelSize);
    card.pivot = {0.5f, 0.5f};
    UiImage& face = card.Object().Add<UiImage>(KitSprites::Panel(), UiImage::Type::Sliced);
    face.color = UiKit::kCream;
    UiKit::Title(card.Object(), "title", title, 84).Rect()->Place({0, 1}, {40, -20}, {titleWidth, 120});
    card.Object().Find("title")->Get<Label>()->alignment = Alignment::MiddleLeft;
    return card.Object();
}

Label& InkText(SceneObject& parent, const char* name, float size, Vec2 box) {
    Label& label = UiKit::Text(parent, name, "", size, box);
    label.color = kInfoInk;
    label.outlineWidth = 0;
    label.alignment = Alignment::MiddleLeft;
    return label;
}

/// An info row: an icon and its words.
void InfoRow(SceneObject& area, const char* name, float y, Ref<UiImage>& icon, Ref<Label>& text) {
    SceneObject& row = At(area, name, {0, 1}, {420, y}, {560, 80}).Object();
    // A row without its icon starts its words at the left.
    HorizontalLayoutGroup& line = row.Add<HorizontalLayoutGroup>();
    line.spacing = 20;
    line.childAlignment = Alignment::MiddleLeft;
    icon = IconImage(row, "icon", Icon::Star, {0, 0.5f}, {0, 0}, 70);
    text = InkText(row, "text", 44, {470, 80});
    text->bestFit = true;
    text->minSize = 26;
    text->maxSize = 44;
    text->wrap = false;
}

/// The row of items along the bottom of the panel, dragged sideways.
SceneObject& ItemRow(SceneObject& card) {
    const Vec2 size{kPanelSize.x - 80, kItemSize + 2 * kRowSpacing};
    RectTransform& view = At(card, "row", {0.5f, 0}, {0, 30}, size);
    view.Object().Add<UiImage>(KitSprites::Panel(), UiImage::Type::Sliced).color = UiKit::kInk.WithAlpha(0.12f);
    view.Object().Add<RectMask>();
    RectTransform& content = UiSystem::AddElement(view.Object(), "content");
    content.anchorMin = {0, 0};
    content.anchorMax = {0, 1};
    content.pivot = {0, 0.5f};
    content.sizeDelta = {size.x, 0};
    HorizontalLayoutGroup& line = content.Object().Add<HorizontalLayoutGroup>();
    line.spacing = kRowSpacing;
    line.padding = {kRowSpacing, kRowSpacing, kRowSpacing, kRowSpacing};
    line.childAlignment = Alignment::MiddleLeft;
    content.Object().Add<ContentSizeFitter>().horizontalFit = ContentSizeFitter::Fit::PreferredSize;
    ScrollView& scroll = view.Object().Add<ScrollView>();
    scroll.content = content;
    scroll.horizontal = true;
    scroll.vertical = false;
    return content.Object();
}

/// One square item: a glow while chosen, a face that turns yellow, and the item's picture.
template <class T>
void ItemSquare(SceneObject& root, T& item, Ref<Button>& choose, Ref<UiImage>& picture, const char* holder) {
    root.Add<RectTransform>().sizeDelta = Vec2(kItemSize);
    UiImage& glow = IconImage(root, "lightBackground", Icon::Glow, {0.5f, 0.5f}, {0, 0}, kItemSize * 1.25f);
    glow.raycastTarget = false;
    item.lightBackground = glow.Object();
    RectTransform& faceRect = UiSystem::AddElement(root, "background");
    faceRect.Stretch();
    UiImage& face = faceRect.Object().Add<UiImage>(KitSprites::Button(kWhite), UiImage::Type::Sliced);
    face.borderScale = kItemSize / 160;
    item.backGroundImage = face;
    item.buttonBackgrounds = {KitSprites::Button(kWhite), KitSprites::Button(UiKit::kYellow)};
    Button& button = faceRect.Object().Add<Button>();
    button.targetGraphic = face;
    button.SetHolderName(holder);
    choose = button;
    UiImage& image = At(root, "picture", {0.5f, 0.5f}, {0, 6}, Vec2(kItemSize * 0.72f)).Object().Add<UiImage>();
    image.Rect()->pivot = {0.5f, 0.5f};
    image.preserveAspect = true;
    image.raycastTarget = false;
    picture = image;
    glow.Object().SetActive(false);
}

TemplateOf<NewWeaponShopButton> WeaponItem(EventChannel<int> notEnoughCoin) {
    return TemplateOf<NewWeaponShopButton>("NewWeaponShopButton", [notEnoughCoin](SceneObject& root) {
        auto& item = root.Add<NewWeaponShopButton>();
        ItemSquare(root, item, item.weaponChooseButton, item.weaponImage, "NewWeaponShopButton.weaponChooseButton");
        item.notEnoughCoinEvent = notEnoughCoin;
        ClickSounds(root);
    });
}

TemplateOf<NewSkinShopButton> SkinItem(EventChannel<int> notEnoughCoin) {
    return TemplateOf<NewSkinShopButton>("NewSkinShopButton", [notEnoughCoin](SceneObject& root) {
        auto& item = root.Add<NewSkinShopButton>();
        ItemSquare(root, item, item.skinChooseButton, item.skinImage, "NewSkinShopButton.skinChooseButton");
        item.notEnoughCoinEvent = notEnoughCoin;
        ClickSounds(root);
    });
}

TemplateOf<NewTowerShopButton> TowerItem(EventChannel<int> notEnoughCoin) {
    return TemplateOf<NewTowerShopButton>("NewTowerShopButton", [notEnoughCoin](SceneObject& root) {
        auto& item = root.Add<NewTowerShopButton>();
        ItemSquare(root, item, item.towerChooseButton, item.towerImage, "NewTowerShopButton.towerChooseButton");
        item.notEnoughCoinEvent = notEnoughCoin;
        ClickSounds(root);
    });
}

const TemplateOf<NewWeaponBackpackButton>& BackpackItem() {
    static const TemplateOf<NewWeaponBackpackButton> item("NewWeaponBackpackButton", [](SceneObject& root) {
        auto& button = root.Add<NewWeaponBackpackButton>();
        ItemSquare(root, button, button.weaponChooseButton, button.weaponImage,
                   "NewWeaponBackpackButton.weaponChooseButton");
        ClickSounds(root);
    });
    return item;
}

/// A button with the coin on its left whose words are centred on the whole button, or start beside the coin when
/// the shop aligns them left.
Button& PriceButton(SceneObject& card, const char* name, Color color, Vec2 size) {
    Button& button = IconButton(card, name, Icon::Coin, "0", color, size);
    const float inset = size.y * 0.92f;
    const Ref<RectTransform> words = LabelOf(button).Rect();
    words->sizeDelta = {-2 * inset, -24};
    words->anchoredPosition = {0, 5};
    return button;
}

/// The chosen item's picture on a soft disc at the left of the info area.
Ref<UiImage> ItemPicture(SceneObject& card) {
    RectTransform& stand = At(card, "itemStand", {0, 1}, {40, -160}, {340, 340});
    UiImage& disc = stand.Object().Add<UiImage>(KitSprites::Disk());
    disc.color = UiKit::kMint.WithAlpha(0.45f);
    disc.raycastTarget = false;
    UiImage& picture = At(stand.Object(), "itemShow", {0.5f, 0.5f}, {0, 0}, {280, 280}).Object().Add<UiImage>();
    picture.Rect()->pivot = {0.5f, 0.5f};
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    return picture;
}

struct Tab {
    NewShopUI::ShopTabType type;
    const char* words;
    const char* name;
};

}  // namespace

NewShopUI& Shop(const ShopCatalogs& catalogs, EventChannel<int> notEnoughCoin) {
    const LifeCycle::BuildScope building;
    DefineItemPictures();
    SceneObject& canvas = UiSystem::CreateCanvas("NewShopUI", kShopLayer);
    SceneObject& root = ScreenRoot(canvas, "shop");
    NewShopUI& shop = root.Add<NewShopUI>();
    shop.weaponDataSo = catalogs.weapons;
    shop.skinDataSo = catalogs.skins;
    shop.towerDataSo = catalogs.towers;
    SceneObject& card = Card(root, "SHOP", 380);

    // The five tabs along the top, right of the title and clear of the close button in the corner.
    const Tab tabs[] = {{NewShopUI::ShopTabType::Gun, "GUNS", "tabGun"},
                        {NewShopUI::ShopTabType::Trap, "TRAPS", "tabTrap"},
                        {NewShopUI::ShopTabType::SpecialTrap, "SPECIAL", "tabSpecialTrap"},
                        {NewShopUI::ShopTabType::Tower, "TOWERS", "tabTower"},
                        {NewShopUI::ShopTabType::Skin, "SKINS", "tabSkin"}};
    float x = 400;
    for (const Tab& tab : tabs) {
        Button& button = UiKit::BigButton(card, tab.name, tab.words, kWhite, {200, 100});
        Place(button, {0, 1}, {x, -30});
        // Smaller than a kit button's words, so that the longest tab keeps a margin inside its pill.
        Label& words = LabelOf(button);
        words.fontSize = kTabWords;
        words.maxSize = kTabWords;
        button.SetHolderName(fmt::format("NewShopUI.{}", tab.name));
        NewShopUI::ButtonShopValue value;
        value.tabButton = button;
        value.typeButton = tab.type;
        value.tabBackground = button.Get<UiImage>();
        value.tabBackgroundChoose = {KitSprites::Button(kWhite), KitSprites::Button(UiKit::kYellow)};
        shop.buttonValues.push_back(value);
        x += 210;
    }
    shop.closeButton = CornerClose(card, shop, "closeButton", 120);

    // The chosen item: its picture, name and two info rows, and the ways to get it on the right.
    shop.itemShow = ItemPicture(card);
    shop.nameItemText = UiKit::Title(card, "nameItemText", "", 64);
    shop.nameItemText->Rect()->Place({0, 1}, {420, -160}, {600, 100});
    shop.nameItemText->alignment = Alignment::MiddleLeft;
    shop.nameItemText->bestFit = true;
    shop.nameItemText->maxSize = 64;
    shop.nameItemText->wrap = false;
    InfoRow(card, "mainInfo", -280, shop.mainInfoImage, shop.mainInfoText);
    InfoRow(card, "subInfo", -380, shop.subInfoImage, shop.subInfoText);

    Button& buy = PriceButton(card, "buyButton", UiKit::kYellow, {480, 140});
    Place(buy, {1, 1}, {-60, -170});
    buy.NameBy(shop, "buyButton");
    shop.buyButton = buy;
    shop.buyButtonText = LabelOf(buy);
    shop.iconCoin = buy.Object().Find("icon");
    Button& video = IconButton(card, "rewardBuyButton", Icon::Play, "Buy", UiKit::kMint, {480, 140});
    Place(video, {1, 1}, {-60, -340});
    video.NameBy(shop, "rewardBuyButton");
    shop.rewardBuyButton = video;
    shop.rewardButtonText = LabelOf(video);
    // Videos watched of those needed, on the video button after its word, which makes room for it: the gap between
    // the two buttons is too narrow to hold it clear of either.
    shop.countRewardText = UiKit::Title(video.Object(), "countRewardText", "0/0", kVideoCountSize);
    shop.countRewardText->Rect()->Place({1, 0.5f}, {-kVideoCountInset, 5}, {kVideoCountRoom, kVideoCountSize * 1.3f});
    shop.countRewardText->alignment = Alignment::MiddleRight;
    const Ref<RectTransform> words = shop.rewardButtonText->Rect();
    words->sizeDelta.x -= kVideoCountRoom + kVideoCountInset;
    words->anchoredPosition.x -= (kVideoCountRoom + kVideoCountInset) / 2;

    shop.contentShop = ItemRow(card);
    shop.prefabNewWeaponButton = WeaponItem(notEnoughCoin);
    shop.prefabNewSkinButton = SkinItem(notEnoughCoin);
    shop.prefabNewTowerButton = TowerItem(notEnoughCoin);
    // Active at load: its first frame makes the buttons and then hides it.
    ClickSounds(canvas);
    return shop;
}

NewBackpackUI& GunBackpack(const WeaponDataSO* weapons) {
    const LifeCycle::BuildScope building;
    DefineItemPictures();
    SceneObject& canvas = UiSystem::CreateCanvas("NewBackpackUI", kShopLayer);
    SceneObject& root = ScreenRoot(canvas, "backpack");
    NewBackpackUI& backpack = root.Add<NewBackpackUI>();
    backpack.weaponDataSo = weapons;
    SceneObject& card = Card(root, "MY GUNS", 700);
    backpack.closeButton = CornerClose(card, backpack, "closeButton", 120);

    backpack.itemShow = ItemPicture(card);
    backpack.nameItemText = UiKit::Title(card, "nameItemText", "", 64);
    backpack.nameItemText->Rect()->Place({0, 1}, {420, -160}, {600, 100});
    backpack.nameItemText->alignment = Alignment::MiddleLeft;
    backpack.nameItemText->bestFit = true;
    backpack.nameItemText->maxSize = 64;
    backpack.nameItemText->wrap = false;
    InfoRow(card, "levelInfo", -260, backpack.levelInfoImage, backpack.levelInfoText);
    InfoRow(card, "mainInfo", -340, backpack.mainInfoImage, backpack.mainInfoText);
    InfoRow(card, "subInfo", -420, backpack.subInfoImage, backpack.subInfoText);

    Button& upgrade = IconButton(card, "upgradeButton", Icon::Level, "Upgrade", UiKit::kMint, {440, 140});
    Place(upgrade, {1, 1}, {-60, -170});
    upgrade.NameBy(backpack, "upgradeButton");
    backpack.upgradeButton = upgrade;
    backpack.upgradeButtonText = LabelOf(upgrade);
    // A video sign that blinks on a badge at the upgrade button's corner, out beyond the word so as not to hide
    // its last letter.
    RectTransform& badge = At(upgrade.Object(), "videoBadge", {1, 1}, {40, 40}, {76, 76});
    UiImage& disc = badge.Object().Add<UiImage>(KitSprites::Disk());
    disc.color = UiKit::kCoral;
    disc.raycastTarget = false;
    backpack.upgradeIcon = IconImage(badge.Object(), "upgradeIcon", Icon::Play, {0.5f, 0.5f}, {0, 0}, 50);
    backpack.upgradeIcon->Rect()->pivot = {0.5f, 0.5f};
    backpack.upgradeSprites = {ScreenIcons::Get(Icon::Play), ScreenIcons::Get(Icon::Glow)};
    backpack.changeUpgradeIconTime = 0.4f;
    Button& use = UiKit::BigButton(card, "useButton", "Equip", UiKit::kYellow, {440, 140});
    Place(use, {1, 1}, {-60, -340});
    use.NameBy(backpack, "useButton");
    backpack.useButton = use;
    backpack.useButtonText = LabelOf(use);

    // The arrows step through the owned guns, on either side of the picture.
    Button& left = RoundButton(card, "leftButton", Icon::Play, UiKit::kHoney, 90);
    Place(left, {0, 1}, {65, -455});
    // Turned about its middle, to point left.
    left.Get<RectTransform>()->pivot = {0.5f, 0.5f};
    left.Object().SetLocalEuler({0, 0, 180});
    left.NameBy(backpack, "leftButton");
    backpack.leftButton = left;
    Button& right = RoundButton(card, "rightButton", Icon::Play, UiKit::kHoney, 90);
    Place(right, {0, 1}, {330, -410});
    right.NameBy(backpack, "rightButton");
    backpack.rightButton = right;

    backpack.contentBackpack = ItemRow(card);
    backpack.prefabNewWeaponButton = BackpackItem();
    ClickSounds(canvas);
    return backpack;
}

SkinRewardUI& SkinOffer(const SkinDataSO* skins) {
    const LifeCycle::BuildScope building;
    SceneObject& canvas = UiSystem::CreateCanvas("SkinRewardUI", kOfferLayer);
    SceneObject& root = ScreenRoot(canvas, "offer");
    root.SetActive(false);
    SkinRewardUI& offer = root.Add<SkinRewardUI>();
    offer.skinDataSo = skins;
    Dim(root, 0.7f);
    SceneObject& title = At(root, "titleTransform", {0.5f, 0.5f}, kOfferTitleAt, kOfferTitleSize).Object();
    // Named for the skin being won, not one already given: after most wins the picture is still filling.
    UiKit::Title(title, "title", "NEXT SKIN", 110).Rect()->Stretch();
    offer.titleTransform = title;
    UiImage& light = IconImage(root, "lightTransform", Icon::Glow, {0.5f, 0.5f}, {0, 40}, 620);
    light.raycastTarget = false;
    offer.lightTransform = light.Object();
    // The skin's picture, grey beneath, filling in colour from the bottom as wins come. The grey is opaque: the
    // level behind, its name tags and all, would show through the part still to fill.
    UiImage& back = IconImage(root, "skinImageBg", Icon::Baby, {0.5f, 0.5f}, {0, 40}, 420);
    back.color = kUnwonGrey;
    offer.skinImageBg = back;
    UiImage& fill = IconImage(root, "skinImageFill", Icon::Baby, {0.5f, 0.5f}, {0, 40}, 420);
    fill.type = UiImage::Type::Filled;
    fill.fillMethod = UiImage::FillMethod::Vertical;
    fill.fillOrigin = 0;
    fill.fillAmount = 0;
    offer.skinImageFill = fill;
    UiImage& firework = IconImage(root, "fireworkObj", Icon::Star, {0.5f, 0.5f}, {260, 240}, 160);
    firework.raycastTarget = false;
    firework.Object().SetActive(false);
    offer.fireworkObj = firework.Object();

    // Side by side and centred together: while the picture fills, the skip button stands alone in the middle.
    SceneObject& buttons = At(root, "buttons", {0.5f, 0}, {0, 70}, {1000, 150}).Object();
    HorizontalLayoutGroup& row = buttons.Add<HorizontalLayoutGroup>();
    row.spacing = 60;
    row.childAlignment = Alignment::MiddleCenter;
    Button& reward = IconButton(buttons, "rewardButton", Icon::Play, "GET IT", UiKit::kMint, {480, 150});
    reward.NameBy(offer, "rewardButton");
    offer.rewardButton = reward;
    Button& skip = UiKit::BigButton(buttons, "skipButton", "Next", UiKit::kCream, {360, 130});
    skip.NameBy(offer, "skipButton");
    offer.skipButton = skip;
    ClickSounds(root);
    return offer;
}

WeaponRewardUI& GunOffer(const WeaponDataSO* weapons) {
    const LifeCycle::BuildScope building;
    DefineItemPictures();
    SceneObject& canvas = UiSystem::CreateCanvas("WeaponRewardUI", kOfferLayer);
    SceneObject& root = ScreenRoot(canvas, "offer");
    WeaponRewardUI& offer = root.Add<WeaponRewardUI>();
    offer.weaponDataSo = weapons;
    Dim(root, 0.7f);
    UiKit::Title(root, "title", "NEW GUN!", 110).Rect()->Place({0.5f, 0.5f}, kOfferTitleAt, kOfferTitleSize);
    UiImage& light = IconImage(root, "light", Icon::Glow, {0.5f, 0.5f}, {0, 40}, 620);
    light.raycastTarget = false;
    UiImage& picture = At(root, "weaponImage", {0.5f, 0.5f}, {0, 40}, {460, 460}).Object().Add<UiImage>();
    picture.Rect()->pivot = {0.5f, 0.5f};
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    // A gun until the offer names its own, so that the popup never shows an empty card.
    if (weapons && !weapons->weaponGuns.empty())
        picture.sprite = WeaponSprites::Find(weapons->weaponGuns.front().spriteUI);
    offer.weaponImage = picture;
    UiImage& firework = IconImage(root, "fireworkPs", Icon::Star, {0.5f, 0.5f}, {260, 240}, 160);
    firework.raycastTarget = false;
    firework.Object().SetActive(false);
    offer.fireworkPs = firework.Object();

    Button& reward = IconButton(root, "rewardButton", Icon::Play, "GET IT", UiKit::kMint, {480, 150});
    Place(reward, {0.5f, 0}, {-270, 70});
    reward.NameBy(offer, "rewardButton");
    offer.rewardButton = reward;
    Button& skip = UiKit::BigButton(root, "skipButton", "No thanks", UiKit::kCream, {360, 130});
    Place(skip, {0.5f, 0}, {270, 80});
    skip.NameBy(offer, "skipButton");
    offer.skipButton = skip;
    // Active at load: it hides itself when created.
    ClickSounds(root);
    return offer;
}

}  // namespace MetaScreenRecipes
