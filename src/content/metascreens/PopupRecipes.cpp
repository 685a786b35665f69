/*
 * Builds the settings, data consent and no-internet popups, and registers a template for the
 * rating popup. The first two hang under the caller's canvas and start inactive, while the
 * no-internet popup has a canvas of its own that stays active with only its cover hidden. Buttons
 * are wired in two ways: some have their click subscribed here, others are just stored in the
 * popup's fields. Anyone adding a button must see which way its popup uses.
 */
#include <array>
#include <string>

#include <fmt/format.h>

#include "content/metascreens/MetaScreenRecipes.h"
#include "content/screens/ScreenParts.h"
#include "content/sounds/EffectSound.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KitSprites.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiSystem.h"
#include "screens/popups/PopupGDPR.h"
#include "screens/popups/PopupNoInternet.h"
#include "screens/popups/PopupRateGame.h"
#include "screens/popups/UISetting.h"

using namespace ScreenParts;
using ScreenIcons::Icon;

namespace MetaScreenRecipes {
namespace {

/// Above the screens, under the loading cover and the blocker: the same layer as the other popups.
constexpr int kPopupLayer = 30;
/// Over everything but the waiting blocker, since play stops while it shows.
constexpr int kNoInternetLayer = 45;
/// The switches' face when on, and when off.
constexpr Color kSwitchOff = Color::Hex(0xB9AEC0);

// The parts of one settings row, handed back together so that Settings can copy them into the
// popup's separate music, sound and vibration fields.
struct Switch {
    Ref<Button> button;
    Ref<UiImage> image;
    Ref<Toggle> toggle;
};

/// A row of the settings: a big switch, whose face the popup turns mint or grey, and a tick that shows the state.
Switch SwitchRow(SceneObject& card, const char* field, const char* words, Icon icon, float y, UISetting& setting) {
    Switch row;
    Button& button = IconButton(card, field, icon, words, UiKit::kMint, {560, 130});
    Place(button, {0.5f, 1}, {-60, y});
    button.NameBy(setting, field);
    row.button = button;
    // The image comes from the button's own object, so it is the switch's face that the popup
    // recolours and not the icon on it.
    row.image = button.Get<UiImage>();
    // The 15 lines up the middles of a 130 high switch and a 100 high box, both hung from the top.
    // With y at -190 the switch spans -190 to -320 and the box -205 to -305, so both centre on
    // -255. Across, the switch ends at 220 and the box starts at 240.
    SceneObject& box = At(card, fmt::format("{}State", field), {0.5f, 1}, {290, y - 15}, {100, 100}).Object();
    UiImage& well = box.Add<UiImage>(KitSprites::Disk());
    well.color = UiKit::kInk.WithAlpha(0.2f);
    well.raycastTarget = false;
    Toggle& toggle = box.Add<Toggle>();
    // It only shows the state: the switch beside it takes the taps.
    toggle.interactable = false;
    toggle.graphic = IconImage(box, "tick", Icon::Tick, {0.5f, 0.5f}, {0, 0}, 80);
    row.toggle = toggle;
    return row;
}

}  // namespace

UISetting& Settings(SceneObject& canvas) {
    // Each part is created once the whole screen stands, with its fields wired.
    const LifeCycle::BuildScope building;
    SceneObject& root = ScreenRoot(canvas, "UISetting");
    UISetting& setting = root.Add<UISetting>();
    Dim(root);
    SceneObject& card = UiKit::Panel(root, "panel", {860, 760}).Object();
    UiKit::Title(card, "title", "SETTINGS", 96).Rect()->Place({0.5f, 1}, {0, -30}, {760, 130});
    // The rows step down by 170, which leaves 40 between switches 130 high. The last one ends at
    // -660 on a card 760 high, so a fourth row would need a taller card.
    const Switch music = SwitchRow(card, "btnMusic", "MUSIC", Icon::Music, -190, setting);
    const Switch sound = SwitchRow(card, "btnSound", "SOUND", Icon::Sound, -360, setting);
    const Switch vibration = SwitchRow(card, "btnVibration", "SHAKE", Icon::Shake, -530, setting);
    setting.btnMusic = music.button;
    setting.imgMusic = music.image;
    setting.tglMusic = music.toggle;
    setting.btnSound = sound.button;
    setting.imgSound = sound.image;
    setting.tglSound = sound.toggle;
    setting.btnVibration = vibration.button;
    setting.imgVibration = vibration.image;
    setting.tglVibration = vibration.toggle;
    // Order matters: the mint face is at index 0 and the grey one at index 1, and all three
    // switches share the pair.
    const std::array<Sprite, 2> faces{KitSprites::Button(UiKit::kMint), KitSprites::Button(kSwitchOff)};
    setting.sprMusic = faces;
    setting.sprSounds = faces;
    setting.sprVibration = faces;

    Button& close = CornerClose(card, setting, "btnClose");
    // Only the close button is subscribed here; the three switches reach the popup through its
    // fields alone.
    close.onClick.Subscribe(&setting, &UISetting::Close);
    root.SetActive(false);
    return setting;
}

// Offers two answers and no corner close, so the card itself gives no way out without choosing.
// Both clicks are subscribed here, and the buttons are not stored in the popup.
PopupGDPR& Gdpr(SceneObject& canvas) {
    const LifeCycle::BuildScope building;
    SceneObject& root = ScreenRoot(canvas, "PopupGDPR");
    PopupGDPR& popup = root.Add<PopupGDPR>();
    Dim(root);
    SceneObject& card = UiKit::Panel(root, "panel", {1000, 640}).Object();
    UiKit::Title(card, "title", "YOUR DATA", 90).Rect()->Place({0.5f, 1}, {0, -30}, {900, 130});
    UiKit::Text(card, "text", "We keep a count of how you play to make the game better. Is that all right?", 44,
                {860, 220})
        .Rect()
        ->Place({0.5f, 0.5f}, {0, 20}, {860, 220});
    Button& agree = IconButton(card, "btnAgree", Icon::Tick, "YES", UiKit::kMint, {360, 130});
    Place(agree, {0.5f, 0}, {-200, 50});
    agree.NameBy(popup, "btnAgree");
    agree.onClick.Subscribe(&popup, &PopupGDPR::OnClickAgree);
    Button& disagree = UiKit::BigButton(card, "btnDisagree", "No", UiKit::kCream, {300, 110});
    // Ten units higher than the taller button beside it, so that their middles agree: 50 plus half
    // of 130 and 60 plus half of 110 both give 115.
    Place(disagree, {0.5f, 0}, {220, 60});
    disagree.NameBy(popup, "btnDisagree");
    disagree.onClick.Subscribe(&popup, &PopupGDPR::OnClikNoAgree);
    ClickSounds(root);
    root.SetActive(false);
    return popup;
}

Quenda::UI::PopupNoInternet& NoInternet() {
    const LifeCycle::BuildScope building;
    SceneObject& canvas = UiSystem::CreateCanvas("PopupNoInternet", kNoInternetLayer);
    // The watcher shows and hides its first child.
    SceneObject& cover = ScreenRoot(canvas, "cover");
    Dim(cover, 0.75f);
    SceneObject& card = UiKit::Panel(cover, "panel", {900, 560}).Object();
    UiKit::Title(card, "title", "NO INTERNET", 90).Rect()->Place({0.5f, 1}, {0, -40}, {820, 130});
    // Not a cross, which reads as a close button on a popup that has none.
    IconImage(card, "icon", Icon::NoSignal, {0.5f, 0.5f}, {0, -10}, 160);
    UiKit::Text(card, "text", "Check your connection: the game goes on when it is back", 40, {800, 110})
        .Rect()
        ->Place({0.5f, 0}, {0, 40}, {800, 110});
    // Only the cover is switched off. The watcher goes on the canvas object, which stays active,
    // so hiding the cover does not switch the watcher off with it.
    cover.SetActive(false);
    return canvas.Add<Quenda::UI::PopupNoInternet>();
}

// Builds nothing yet: it files the recipe under the name the popup's singleton carries, so it has
// to run before the popup is first asked for.
void DefineRateGame() {
    Resources::Define(
        std::string(Quenda::UI::PopupRateGame::kSingleton.Name), Template("PopupRateGame", [](SceneObject& root) {
            // The popup is not built under a caller's canvas, so its root brings its own canvas
            // and layer.
            root.Add<Canvas>().sortOrder = kPopupLayer;
            root.Add<RectTransform>().Stretch();
            auto& popup = root.Add<Quenda::UI::PopupRateGame>();
            Dim(root);
            SceneObject& card = UiKit::Panel(root, "panel", {1000, 660}).Object();
            UiKit::Title(card, "title", "DO YOU LIKE IT?", 84).Rect()->Place({0.5f, 1}, {0, -30}, {900, 120});
            // Filled before the loop, which reads the first picture for every star's starting
            // look.
            popup.listSprStar = {ScreenIcons::Get(Icon::Star), ScreenIcons::Get(Icon::Glow)};
            for (int i = 0; i < Quenda::UI::PopupRateGame::kStars; ++i) {
                // Stars stand 160 apart around the third one: index 0 lands at -320, 2 at 0 and 4
                // at 320. The 2 centres a row of five, so it must change along with kStars.
                RectTransform& rect =
                    At(card, fmt::format("star{}", i), {0.5f, 0.5f}, {(i - 2) * 160.0f, 30}, Vec2(140));
                rect.pivot = {0.5f, 0.5f};
                UiImage& star = rect.Object().Add<UiImage>(popup.listSprStar[0]);
                star.preserveAspect = true;
                Button& button = rect.Object().Add<Button>();
                button.SetHolderName("PopupRateGame.listBtnStar");
                // Both lists grow in the same turn of the loop, so one index means the same star
                // in each.
                popup.listBtnStar.push_back(button);
                popup.listImgStar.push_back(star);
            }
            Button& confirm = IconButton(card, "btnConfirm", Icon::Star, "RATE", UiKit::kMint, {380, 130});
            Place(confirm, {0.5f, 0}, {-200, 50});
            confirm.NameBy(popup, "btnConfirm");
            // The click is not subscribed here; the popup gets both of its answer buttons as
            // fields.
            popup.btnConfirm = confirm;
            Button& later = UiKit::BigButton(card, "btnNoThanks", "No thanks", UiKit::kCream, {320, 110});
            Place(later, {0.5f, 0}, {220, 60});
            later.NameBy(popup, "btnNoThanks");
            popup.btnNoThanks = later;
        }));
}

}  // namespace MetaScreenRecipes
