/*
 * Builds the screens shown before and during play: the HUD with its pause popup, the role card,
 * the skin and role choosers, the trap backpack, the start countdown and the movement hint.
 * Repeated pieces, such as a tally icon or a skin card, are described once as templates, which the
 * builders hand to the components that need copies. The builders keep one order: object off,
 * component added, parts made and stored in its fields, object left off for others to show. The
 * skin and weapon catalogues are only passed on, not read here.
 */
#include <fmt/format.h>

#include "content/screens/ScreenParts.h"
#include "content/screens/ScreenRecipes.h"
#include "content/sounds/EffectSound.h"
#include "core/catalogs/SkinData.h"
#include "core/catalogs/WeaponData.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/KitSprites.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/sensors/HudAreas.h"
#include "screens/hud/KillFeed.h"
#include "screens/hud/LevelHudFeed.h"
#include "screens/hud/LevelInfo.h"
#include "screens/hud/UIGameplay.h"
#include "screens/hud/UIKillCounter.h"
#include "screens/hud/UIKillCounterItem.h"
#include "screens/hud/UIToy.h"
#include "screens/hud/UiRemainTimeToPlay.h"
#include "screens/start/BackpackItemButton.h"
#include "screens/start/BackpackUI.h"
#include "screens/start/ItemChooseSkin.h"
#include "screens/start/PopupChooseRole.h"
#include "screens/start/PopupChooseSkin.h"
#include "screens/start/UITutorial.h"
#include "screens/start/UiShowRole.h"
#include "screens/start/UiTimeCountdown.h"

using namespace ScreenParts;
using ScreenIcons::Icon;

namespace ScreenRecipes {
namespace {

/// A small dark pill for HUD readings, so that they read over any room.
UiImage& Pill(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    UiImage& pill = At(parent, std::move(name), anchor, position, size)
                        .Object()
                        .Add<UiImage>(KitSprites::Bar(), UiImage::Type::Sliced);
    pill.color = UiKit::kInk.WithAlpha(0.55f);
    // The border follows the pill's height, 1.5625 for a height of 100 and 1.25 for 80, so pills
    // of different heights scale theirs alike.
    pill.borderScale = size.y / 64;
    pill.raycastTarget = false;
    return pill;
}

// The template is a static made on the first call, so the reference stays valid as long as the
// process runs and the layout is described once. The builder inside runs for each icon made from
// it, which is why the give-way call sits in there. FeedLine, SkinRow and BackpackRow follow the
// same pattern.
const TemplateOf<UIKillCounterItem>& KillCounterIcon() {
    static const TemplateOf<UIKillCounterItem> icon("UIKillCounterItem", [](SceneObject& root) {
        RectTransform& rect = root.Add<RectTransform>();
        rect.sizeDelta = Vec2(64);
        // Each icon is given way to, not the row it stands in: the row is wider and taller than the icons it holds.
        HudAreas::GiveWayTo(&rect);
        UIKillCounterItem& item = root.Add<UIKillCounterItem>();
        UiImage& face = root.Add<UiImage>(ScreenIcons::Get(Icon::Baby));
        face.raycastTarget = false;
        item.imgDead = IconImage(root, "imgDead", Icon::Cross, {0.5f, 0.5f}, {0, 0}, 54);
    });
    return icon;
}

const TemplateOf<Label>& FeedLine() {
    static const TemplateOf<Label> line("KillFeedLine", [](SceneObject& root) {
        // As wide as the KillFeed object in the HUD, 620. Wrapping is off, so a longer text stays
        // on its one line of 52.
        root.Add<RectTransform>().Place({0, 1}, {0, 0}, {620, 52});
        Label& label = root.Add<Label>();
        label.fontSize = 38;
        label.alignment = Alignment::MiddleLeft;
        label.wrap = false;
    });
    return line;
}

const TemplateOf<ItemChooseSkin>& SkinRow() {
    static const TemplateOf<ItemChooseSkin> row("ItemChooseSkin", [](SceneObject& root) {
        // The size of one grid cell in ChooseSkin. Down the card, the picture takes 14 to 164, the
        // name 166 to 212 and the button 226 to 316 of the 330, so a taller picture has to push
        // the other two.
        root.Add<RectTransform>().sizeDelta = {300, 330};
        root.Add<UiImage>(KitSprites::Panel(), UiImage::Type::Sliced).raycastTarget = false;
        ItemChooseSkin& item = root.Add<ItemChooseSkin>();
        item.iconSkin = IconImage(root, "iconSkin", Icon::Baby, {0.5f, 1}, {0, -14}, 150);
        item.nameSkin = UiKit::Text(root, "nameSkin", "", 34, {270, 46});
        item.nameSkin->Rect()->Place({0.5f, 1}, {0, -166}, {270, 46});
        item.nameSkin->color = UiKit::kInk;
        item.nameSkin->outlineWidth = 0;
        Button& use = IconButton(root, "buttonUseSkin", Icon::Play, "WEAR", UiKit::kMint, {250, 90});
        Place(use, {0.5f, 0}, {0, 14});
        // Spelled out as type and field, where the buttons built once per screen pass their
        // component and the field's name to NameBy.
        use.SetHolderName("ItemChooseSkin.buttonUseSkin");
        item.buttonUseSkin = use;
    });
    return row;
}

const TemplateOf<Quenda::Garrowen::BackpackItemButton>& BackpackRow() {
    static const TemplateOf<Quenda::Garrowen::BackpackItemButton> row("BackpackItemButton", [](SceneObject& root) {
        root.Add<RectTransform>().sizeDelta = {0, 130};
        root.Add<UiImage>(KitSprites::Panel(), UiImage::Type::Sliced).raycastTarget = false;
        auto& item = root.Add<Quenda::Garrowen::BackpackItemButton>();
        UiImage& picture = At(root, "weaponImage", {0, 0.5f}, {20, 0}, {100, 100}).Object().Add<UiImage>();
        picture.preserveAspect = true;
        picture.raycastTarget = false;
        item.weaponImage = picture;
        item.textWeaponName = UiKit::Text(root, "textWeaponName", "", 40, {360, 60});
        // Name and count share the column that starts at 140, 20 past the picture's right edge at
        // 120: the name is centred 18 above the row's middle and the count 30 below it.
        item.textWeaponName->Rect()->Place({0, 0.5f}, {140, 18}, {360, 60});
        item.textWeaponName->alignment = Alignment::MiddleLeft;
        item.textCount = UiKit::Text(root, "textCount", "x0", 34, {200, 50});
        item.textCount->Rect()->Place({0, 0.5f}, {140, -30}, {200, 50});
        item.textCount->alignment = Alignment::MiddleLeft;
        Button& choose = UiKit::BigButton(root, "chooseButton", "Use", UiKit::kMint, {260, 100});
        Place(choose, {1, 0.5f}, {-20, 0});
        choose.SetHolderName("BackpackItemButton.chooseButton");
        item.chooseButton = choose;
        item.textWeaponChoose = LabelOf(choose);
        // Hung on the choose button, not on the row, and pushed 10 out over its top left corner,
        // so it goes wherever the button goes.
        item.iconAds = IconImage(choose.Object(), "iconAds", Icon::Play, {0, 1}, {-10, 10}, 56);
    });
    return row;
}

}  // namespace

Quenda::Crandle::UIGameplay& Hud(SceneObject& canvas, MasterScreens& screens) {
    SceneObject& root = ScreenRoot(canvas, "UIGameplay");
    // Built switched off, so that its creation step finds its fields wired.
    root.SetActive(false);
    auto& gameplay = root.Add<Quenda::Crandle::UIGameplay>();
    // The readings go under hud and the pause popup directly under root, so hiding hud takes the
    // readings away and leaves the popup.
    SceneObject& hud = ScreenRoot(root, "hud");
    gameplay.hud = hud;

    // Everything keeps to the edges: the middle of the screen is the game's.
    SceneObject& clockPill = Pill(hud, "clock", {0, 1}, {40, -40}, {330, 100}).Object();
    auto& clock = clockPill.Add<UiRemainTimeToPlay>();
    IconImage(clockPill, "icon", Icon::Clock, {0, 0.5f}, {8, 0}, 84);
    clock.txtTime = UiKit::Text(clockPill, "txtTime", "00:00", 56, {200, 90});
    clock.txtTime->Rect()->Place({0, 0.5f}, {105, 0}, {200, 90});
    ProgressBar& runner = UiKit::Bar(clockPill, "runner", {290, 14}, UiKit::kYellow);
    // Hung under the pill's foot: with a height of 14 and an offset of -22, it runs from 8 to 22
    // below it.
    runner.Get<RectTransform>()->Place({0.5f, 0}, {0, -22}, {290, 14});
    // The runner fills as the time runs out.
    clock.imgTimeRunner = runner.fill->Object().Get<UiImage>();
    clock.imgTimeRunner->type = UiImage::Type::Filled;
    runner.SetValue(1);
    // The function returns UIGameplay only, so the clock, and the kill counter further down, leave
    // through the struct passed in.
    screens.clock = clock;

    SceneObject& info = Pill(hud, "LevelInfo", {0.5f, 1}, {0, -30}, {560, 80}).Object();
    auto& levelInfo = info.Add<Quenda::Crandle::LevelInfo>();
    levelInfo.timer = UiKit::Text(info, "timer", "Prepare", 42, {520, 70});
    levelInfo.timer->Rect()->Place({0.5f, 0.5f}, {0, 0}, {520, 70});
    // The icons and counts are children of hud rather than of the pill, and flank it: the pill
    // reaches 280 to either side of the middle, the inner edge of the hider count stands at 295
    // and that of the seeker icon at 300. They therefore need their own entries in the give-way
    // list below.
    UiImage& hiderIcon = IconImage(hud, "hiderIcon", Icon::Baby, {0.5f, 1}, {-390, -40}, 60);
    levelInfo.hiderCount = UiKit::Text(hud, "hiderCount", "0", 44, {70, 60});
    levelInfo.hiderCount->Rect()->Place({0.5f, 1}, {-330, -40}, {70, 60});
    UiImage& seekerIcon = IconImage(hud, "seekerIcon", Icon::Eye, {0.5f, 1}, {330, -40}, 60);
    levelInfo.seekerCount = UiKit::Text(hud, "seekerCount", "0", 44, {70, 60});
    levelInfo.seekerCount->Rect()->Place({0.5f, 1}, {390, -40}, {70, 60});

    RectTransform& tally = At(hud, "UIKillCounter", {0.5f, 1}, {0, -125}, {700, 70});
    HorizontalLayoutGroup& tallyRow = tally.Object().Add<HorizontalLayoutGroup>();
    // The icons are 64 wide, so nine take 9 x 64 + 8 x 8 = 640 of the row's 700, and a tenth would
    // bring it to 712.
    tallyRow.spacing = 8;
    tallyRow.childAlignment = Alignment::MiddleCenter;
    auto& counter = tally.Object().Add<UIKillCounter>();
    counter.killCounterPrefab = KillCounterIcon();
    screens.killCounter = counter;

    RectTransform& feed = At(hud, "KillFeed", {0, 1}, {50, -170}, {620, 0});
    feed.Object().Add<Quenda::Crandle::KillFeed>().prefab = FeedLine();

    SceneObject& toyPill = Pill(hud, "UIToy", {1, 1}, {-40, -170}, {360, 110}).Object();
    auto& toy = toyPill.Add<Quenda::Crandle::UIToy>();
    // Turned off with the pill's drawing on a level that is not played hiding or names no toys.
    toy.canvas = &toyPill.Add<Canvas>();
    toy.toyImage = IconImage(toyPill, "toyImage", Icon::Star, {0, 0.5f}, {10, 0}, 90);
    // Side by side, the count beside the toy and its two-line name at the end: stacked, the three lines crowd.
    toy.txtCount = UiKit::Text(toyPill, "txtCount", "1/1", 44, {90, 60});
    toy.txtCount->Rect()->Place({0, 0.5f}, {105, 0}, {90, 60});
    toy.txtTitle = UiKit::Text(toyPill, "txtTitle", "", 24, {150, 60});
    toy.txtTitle->Rect()->Place({1, 0.5f}, {-15, 0}, {150, 60});
    toy.txtTitle->alignment = Alignment::MiddleRight;

    Button& pause = RoundButton(hud, "btnSetting", Icon::Pause, UiKit::kHoney, 120);
    Place(pause, {1, 1}, {-40, -30});
    pause.NameBy(gameplay, "btnSetting");
    gameplay.btnSetting = pause;
    gameplay.gameplayViews = {hud};
    // The names and emotes over the figures give way to the rows along the top rather than show through them; the
    // baby icons of the tally are given way to as each is made.
    for (const Ref<RectTransform>& row :
         {clockPill.Get<RectTransform>(), info.Get<RectTransform>(), hiderIcon.Rect(), levelInfo.hiderCount->Rect(),
          seekerIcon.Rect(), levelInfo.seekerCount->Rect(), toyPill.Get<RectTransform>(), pause.Get<RectTransform>()}) {
        HudAreas::GiveWayTo(row);
    }
    // Put on root, not on hud, so it does not go off when hud alone is hidden.
    LevelHudFeed& feedLevel = root.Add<LevelHudFeed>();
    feedLevel.clock = clock;
    feedLevel.killCounter = counter;

    SceneObject& popup = ScreenRoot(root, "popupGamePause");
    Button& background = Dim(popup, 0.6f).Object().Add<Button>();
    // The shade doubles as a button, so a tap beside the panel reaches btnBackground; without a
    // transition the shade keeps its colour when pressed.
    background.transition = Selectable::Transition::None;
    background.NameBy(gameplay, "btnBackground");
    gameplay.btnBackground = background;
    UiImage& panel = UiKit::Panel(popup, "panel", {760, 560});
    UiKit::Title(panel.Object(), "title", "PAUSED", 96).Rect()->Place({0.5f, 1}, {0, -40}, {700, 140});
    Button& resume = IconButton(panel.Object(), "btnResume", Icon::Play, "RESUME", UiKit::kMint, {480, 150});
    // Counted from the panel's foot, HOME takes 45 to 175, RESUME 200 to 350 and the title 380 to
    // 520 of the 560.
    Place(resume, {0.5f, 0}, {0, 200});
    resume.NameBy(gameplay, "btnResume");
    gameplay.btnResume = resume;
    Button& home = IconButton(panel.Object(), "btnHome", Icon::Home, "HOME", UiKit::kCoral, {480, 130});
    Place(home, {0.5f, 0}, {0, 45});
    home.NameBy(gameplay, "btnHome");
    gameplay.btnHome = home;
    // The pause button clicks as it opens the popup; its two ways out click as well.
    ClickSound(resume);
    ClickSound(home);
    gameplay.popupGamePause = popup;

    root.SetActive(false);
    return gameplay;
}

UiShowRole& ShowRole(SceneObject& canvas) {
    SceneObject& root = ScreenRoot(canvas, "UiShowRole");
    // Built switched off, so that its creation step finds its fields wired.
    root.SetActive(false);
    UiShowRole& card = root.Add<UiShowRole>();
    card.canvasGroup = root.Add<CanvasGroup>();
    Dim(root, 0.35f);
    UiImage& panel = UiKit::Panel(root, "panel", {900, 620});
    SceneObject& face = panel.Object();
    card.txtTitle = UiKit::Title(face, "txtTitle", "Baby", 110);
    card.txtTitle->Rect()->Place({0.5f, 1}, {0, -30}, {820, 150});
    card.hider = At(face, "hider", {0.5f, 0.5f}, {0, 20}, {220, 220}).Object();
    card.hider->Add<UiImage>(ScreenIcons::Get(Icon::Baby)).raycastTarget = false;
    // Placed on the same spot as the hider's picture, so one of the two has to be off when the
    // card is seen. Its image gets no sprite here; roleSprites below holds one for each of five
    // roles.
    card.seeker = At(face, "seeker", {0.5f, 0.5f}, {0, 20}, {220, 220}).Object();
    card.imgSeeker = card.seeker->Add<UiImage>();
    card.imgSeeker->preserveAspect = true;
    card.imgSeeker->raycastTarget = false;
    // The map has an entry per role although the picture is the same for all five, so one role can
    // be given its own by changing its entry.
    for (const Role kind : {Role::Daddy, Role::Mommy, Role::DaddySpy, Role::DaddyBeggar, Role::DaddyThief}) {
        card.roleSprites[kind] = ScreenIcons::Get(Icon::Eye);
    }
    card.txtDescription = UiKit::Text(face, "txtDescription", "", 46, {800, 150});
    card.txtDescription->Rect()->Place({0.5f, 0}, {0, 40}, {800, 150});
    root.SetActive(false);
    return card;
}

PopupChooseSkin& ChooseSkin(SceneObject& canvas, const SkinDataSO* skins) {
    SceneObject& root = ScreenRoot(canvas, "PopupChooseSkin");
    // Built switched off, so that its creation step finds its fields wired.
    root.SetActive(false);
    PopupChooseSkin& popup = root.Add<PopupChooseSkin>();
    popup.skinDataSo = skins;
    Dim(root);
    // Over the cards, placed from the screen's middle as they are: a tall screen's top lies far above them.
    UiKit::Title(root, "title", "PICK A LOOK", 96).Rect()->Place({0.5f, 0.5f}, {0, 435}, {1200, 130});
    RectTransform& grid = At(root, "rectContainer", {0.5f, 0.5f}, {0, 20}, {1300, 690});
    GridLayoutGroup& cells = grid.Object().Add<GridLayoutGroup>();
    // Four cards across take 4 x 300 + 3 x 30 = 1290 of the container's 1300, and two rows take 2
    // x 330 + 30 = 690, its full height: room for eight skins. The container's top is at 20 + 345
    // = 365, just under the title, which starts at 370.
    cells.cellSize = {300, 330};
    cells.spacing = {30, 30};
    cells.childAlignment = Alignment::MiddleCenter;
    popup.rectContainer = grid;
    popup.buttonChooseSkinPrefabs = SkinRow();
    Button& random = UiKit::BigButton(root, "btnNoThanks", "No thanks", UiKit::kCream, {360, 100});
    // Above the banner's strip along the bottom edge.
    Place(random, {0.5f, 0}, {0, 80});
    random.NameBy(popup, "btnNoThanks");
    popup.btnNoThanks = random;
    root.SetActive(false);
    return popup;
}

PopupChooseRole& ChooseRole(SceneObject& canvas) {
    SceneObject& root = ScreenRoot(canvas, "PopupChooseRole");
    // Built switched off, so that its creation step finds its fields wired.
    root.SetActive(false);
    PopupChooseRole& popup = root.Add<PopupChooseRole>();
    Dim(root);
    UiKit::Title(root, "title", "WHO WILL YOU BE?", 90).Rect()->Place({0.5f, 1}, {0, -80}, {1400, 130});
    RectTransform& row = At(root, "roleGroup", {0.5f, 0.5f}, {0, 20}, {1700, 200});
    HorizontalLayoutGroup& group = row.Object().Add<HorizontalLayoutGroup>();
    group.childAlignment = Alignment::MiddleCenter;
    popup.roleGroup = group;
    const std::pair<Role, const char*> roles[] = {{Role::Daddy, "Daddy"},
                                                  {Role::Mommy, "Mommy"},
                                                  {Role::DaddySpy, "Spy"},
                                                  {Role::DaddyBeggar, "Beggar"},
                                                  {Role::DaddyThief, "Thief"}};
    for (const auto& [role, name] : roles) {
        // The short name serves both as the label and as the object's name. Five buttons of 300
        // take 1500 of the row's 1700.
        Button& button = IconButton(row.Object(), name, Icon::Play, name, UiKit::kYellow, {300, 140});
        button.SetHolderName("PopupChooseRole.roleButtons");
        // The role is stored with its button, so the popup can tell which role a tap stands for;
        // the five share one holder name and cannot be told apart by it.
        popup.roleButtons.emplace_back(role, button);
    }
    Button& none = UiKit::BigButton(root, "btNoThanks", "No thanks", UiKit::kCream, {360, 100});
    Place(none, {0.5f, 0}, {0, 80});
    none.NameBy(popup, "btNoThanks");
    popup.btNoThanks = none;
    root.SetActive(false);
    return popup;
}

Quenda::Garrowen::BackpackUI& Backpack(SceneObject& canvas, const WeaponDataSO* weapons) {
    SceneObject& root = ScreenRoot(canvas, "BackpackUI");
    // Built switched off, so that its creation step finds its fields wired.
    root.SetActive(false);
    auto& backpack = root.Add<Quenda::Garrowen::BackpackUI>();
    backpack.canvasGroup = root.Add<CanvasGroup>();
    backpack.weaponDataSo = weapons;
    Dim(root);
    UiImage& panel = UiKit::Panel(root, "panel", {1000, 900});
    UiKit::Title(panel.Object(), "title", "TRAPS", 90).Rect()->Place({0.5f, 1}, {0, -30}, {800, 130});
    ScrollView& list = UiKit::ScrollList(panel.Object(), "list", {900, 560});
    // From the panel's top, the title ends at 160, the list runs from 170 to 730 and the accept
    // button from 740 to 870 of the 900, so the list cannot grow much without moving the button.
    list.Get<RectTransform>()->Place({0.5f, 1}, {0, -170}, {900, 560});
    // Rows belong under the scroll list's content, not under the list itself.
    backpack.content = list.content;
    backpack.backpackItemButtonPrefab = BackpackRow();
    backpack.textTrapChooseCount = UiKit::Text(panel.Object(), "textTrapChooseCount", "", 36, {400, 60});
    backpack.textTrapChooseCount->Rect()->Place({0, 0}, {40, 60}, {400, 60});
    Button& accept = IconButton(panel.Object(), "acceptButton", Icon::Play, "GO", UiKit::kMint, {360, 130});
    Place(accept, {1, 0}, {-40, 30});
    accept.NameBy(backpack, "acceptButton");
    backpack.acceptButton = accept;
    root.SetActive(false);
    return backpack;
}

UiTimeCountdown& Countdown(SceneObject& canvas) {
    // Not a full screen but a block 230 below the top edge, clear of the HUD's tally, which ends
    // at 195. Title and number fill its height exactly: 90 + 210 = 300.
    RectTransform& rect = At(canvas, "UiTimeCountdown", {0.5f, 1}, {0, -230}, {700, 300});
    rect.Object().SetActive(false);
    UiTimeCountdown& countdown = rect.Object().Add<UiTimeCountdown>();
    countdown.txtTitle = UiKit::Title(rect.Object(), "txtTitle", "Starting in", 64);
    countdown.txtTitle->Rect()->Place({0.5f, 1}, {0, 0}, {700, 90});
    countdown.txtTime = UiKit::Title(rect.Object(), "txtTime", "3", 170);
    countdown.txtTime->Rect()->Place({0.5f, 0}, {0, 0}, {400, 210});
    rect.Object().SetActive(false);
    return countdown;
}

SceneObject& Tutorial(SceneObject& canvas) {
    SceneObject& root = ScreenRoot(canvas, "ObjTutorial");
    // Built switched off, so that its creation step finds its fields wired.
    root.SetActive(false);
    root.Add<_00_Travane::Scripts::UITutorial>();
    // Lets every touch through to the sticks: the first one only has to be seen.
    root.Add<CanvasGroup>().blocksRaycasts = false;
    // The pill reaches 450 left of the middle, and the hand, 130 wide around -520, ends at -455,
    // so they stand side by side without touching.
    Pill(root, "hint", {0.5f, 0}, {0, 90}, {900, 110});
    UiKit::Text(root, "text", "Touch and drag to move", 54, {860, 100}).Rect()->Place({0.5f, 0}, {0, 95}, {860, 100});
    IconImage(root, "hand", Icon::Finger, {0.5f, 0}, {-520, 90}, 130);
    root.SetActive(false);
    // Returned as the plain object rather than as its component, the form in which BuildAll passes
    // it to the hub.
    return root;
}

}  // namespace ScreenRecipes
