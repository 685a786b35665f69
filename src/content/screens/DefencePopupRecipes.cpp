#include "combat/popups/TowerChooseButton.h"
#include "combat/popups/TowerChoosePopup.h"
#include "combat/popups/UpgradeTowerPopup.h"
#include "combat/popups/WeaponChooseButton.h"
#include "combat/popups/WeaponChoosePopup.h"
#include "content/defence/DefenceTemplates.h"
#include "content/screens/ScreenParts.h"
#include "content/screens/ScreenRecipes.h"
#include "content/sounds/EffectSound.h"
#include "engine/ui/Button.h"
#include "engine/ui/KitSprites.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiKit.h"

using namespace ScreenParts;
using ScreenIcons::Icon;

namespace ScreenRecipes {
namespace {

constexpr Vec2 kChoiceSize{300, 360};
/// The tower's upgrade card, from the screen's top right: left of the power-up column, which stands 152 in from
/// the right edge, under the toy counter, whose bottom is 280 down, and over the ride button, whose top stands 568
/// up from the bottom of a 1080-high screen.
constexpr Vec2 kUpgradeCardAt{-162, -290};
constexpr Vec2 kUpgradeCard{250, 214};

/// The parts a choice button of either kind has: a card that is its button, the item's picture, a video mark and the
/// stock count. The owned card is cream, the one to get by video yellow.
struct ChoiceCard {
    UiImage* background;
    UiImage* picture;
    UiImage* video;
    Label* count;
    Button* button;
};

ChoiceCard BuildChoiceCard(SceneObject& root) {
    RectTransform& rect = root.Add<RectTransform>();
    rect.sizeDelta = kChoiceSize;
    UiImage& background = root.Add<UiImage>(KitSprites::Button(UiKit::kCream), UiImage::Type::Sliced);
    Button& button = root.Add<Button>();
    UiImage& picture = At(root, "picture", {0.5f, 0.5f}, {0, 30}, {220, 220}).Object().Add<UiImage>();
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    UiImage& video = IconImage(root, "iconAds", Icon::Play, {1, 1}, {-20, -20}, 70);
    Label& count = UiKit::Text(root, "textCount", "x0", 40, {200, 60});
    count.Rect()->Place({0.5f, 0}, {0, 30}, {200, 60});
    return {&background, &picture, &video, &count, &button};
}

const TemplateOf<TowerChooseButton>& TowerChoice(const VoidEvent& close) {
    static const TemplateOf<TowerChooseButton> recipe("TowerChooseButton", [close](SceneObject& root) {
        TowerChooseButton& choice = root.Add<TowerChooseButton>();
        const ChoiceCard card = BuildChoiceCard(root);
        choice.background = card.background;
        choice.backgrounds = {KitSprites::Button(UiKit::kCream), KitSprites::Button(UiKit::kYellow)};
        choice.iconAds = card.video;
        choice.towerImage = card.picture;
        choice.textCount = card.count;
        choice.chooseButton = card.button;
        card.button->NameBy(choice, "chooseButton");
        choice.closeTowerChooseEvent = close;
        ClickSound(*card.button);
    });
    return recipe;
}

const TemplateOf<WeaponChooseButton>& TrapChoice(const VoidEvent& close) {
    static const TemplateOf<WeaponChooseButton> recipe("WeaponChooseButton", [close](SceneObject& root) {
        WeaponChooseButton& choice = root.Add<WeaponChooseButton>();
        const ChoiceCard card = BuildChoiceCard(root);
        choice.background = card.background;
        choice.backgrounds = {KitSprites::Button(UiKit::kCream), KitSprites::Button(UiKit::kYellow)};
        choice.iconAds = card.video;
        choice.weaponImage = card.picture;
        choice.textCount = card.count;
        choice.chooseButton = card.button;
        card.button->NameBy(choice, "chooseButton");
        choice.textWeaponChoose = UiKit::Text(root, "textWeaponChoose", "Use", 34, {200, 50});
        choice.textWeaponChoose->Rect()->Place({0.5f, 1}, {0, -12}, {200, 50});
        choice.closeWeaponChooseEvent = close;
        ClickSound(*card.button);
    });
    return recipe;
}

/// A shaded popup with a title and a row for the choice buttons.
SceneObject& ChoiceRow(SceneObject& root, const char* title) {
    Dim(root, 0.45f);
    UiImage& panel = UiKit::Panel(root, "panel", {1100, 600});
    UiKit::Title(panel.Object(), "title", title, 80).Rect()->Place({0.5f, 1}, {0, -30}, {1000, 120});
    RectTransform& row = At(panel.Object(), "content", {0.5f, 0.5f}, {0, -40}, {1020, kChoiceSize.y});
    HorizontalLayoutGroup& group = row.Object().Add<HorizontalLayoutGroup>();
    group.spacing = 30;
    group.childAlignment = Alignment::MiddleCenter;
    return row.Object();
}

void UpgradePopup(SceneObject& canvas) {
    // In the top right, under the toy counter and between the radar and the power-ups: the baby stands at its
    // tower and the middle of the screen stays the game's.
    RectTransform& rect = At(canvas, "UpgradeTowerPopup", {1, 1}, kUpgradeCardAt, kUpgradeCard);
    SceneObject& root = rect.Object();
    // Built switched off, so that its creation step finds its channel wired.
    root.SetActive(false);
    UpgradeTowerPopup& popup = root.Add<UpgradeTowerPopup>();
    popup.showUpgradeTowerEvent = DefenceTemplates::ShowUpgradeTowerEvent();
    root.Add<UiImage>(KitSprites::Panel(), UiImage::Type::Sliced);
    UiKit::Text(root, "title", "UPGRADE", 34, {230, 44}).Rect()->Place({0.5f, 1}, {0, -8}, {230, 44});
    popup.towerImage = At(root, "towerImage", {0.5f, 1}, {0, -52}, {76, 76}).Object().Add<UiImage>();
    popup.towerImage->preserveAspect = true;
    popup.towerImage->raycastTarget = false;
    Button& upgrade = UiKit::BigButton(root, "upgradeButton", "", UiKit::kMint, {220, 76});
    Place(upgrade, {0.5f, 0}, {0, 8});
    upgrade.NameBy(popup, "upgradeButton");
    popup.upgradeButton = upgrade;
    // The price with its coin, or the video mark when the coins fall short.
    popup.coinImage = IconImage(upgrade.Object(), "coinImage", Icon::Coin, {0, 0.5f}, {14, 4}, 48);
    popup.coinText = UiKit::Text(upgrade.Object(), "coinText", "50", 40, {130, 60});
    popup.coinText->Rect()->Place({1, 0.5f}, {-12, 4}, {130, 60});
    popup.adImage = IconImage(upgrade.Object(), "adImage", Icon::Play, {0.5f, 0.5f}, {0, 4}, 56);
    // Active at load: its start step hides it until a tower asks for it.
    root.SetActive(true);
}

void TowerChoices(SceneObject& canvas, const TowerDataSO* towers) {
    static const VoidEvent close;
    SceneObject& root = ScreenRoot(canvas, "TowerChoosePopup");
    root.SetActive(false);
    TowerChoosePopup& popup = root.Add<TowerChoosePopup>();
    popup.towerDataSo = towers;
    popup.closeTowerChooseEvent = close;
    popup.buttonTemplate = TowerChoice(close);
    popup.content = ChoiceRow(root, "PICK A TOWER");
    root.SetActive(true);
}

void TrapChoices(SceneObject& canvas, const WeaponDataSO* weapons) {
    static const VoidEvent close;
    SceneObject& root = ScreenRoot(canvas, "WeaponChoosePopup");
    root.SetActive(false);
    WeaponChoosePopup& popup = root.Add<WeaponChoosePopup>();
    popup.weaponDataSo = weapons;
    popup.closeWeaponChooseEvent = close;
    popup.buttonTemplate = TrapChoice(close);
    popup.content = ChoiceRow(root, "PICK A TRAP");
    Button& closeButton = RoundButton(root, "closeButton", Icon::Cross, UiKit::kCoral, 110);
    Place(closeButton, {1, 1}, {-60, -60});
    closeButton.NameBy(popup, "closeButton");
    popup.closeButton = closeButton;
    root.SetActive(true);
}

}  // namespace

void DefencePopups(SceneObject& canvas, const TowerDataSO* towers, const WeaponDataSO* weapons) {
    TowerChoices(canvas, towers);
    TrapChoices(canvas, weapons);
    UpgradePopup(canvas);
}

}  // namespace ScreenRecipes
