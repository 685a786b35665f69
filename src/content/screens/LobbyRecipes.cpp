/*
 * Builds the lobby, the coin bar, the loading cover, the not-enough-coins popup and the waiting
 * canvas in code, and puts the whole set of screens together. BuildAll is the entry: it registers
 * the pictures and the waiting template, makes the screens one after another, and then hands them
 * to the UiController found in the wiring. The builders switch an object off, add its component,
 * fill the fields and only then let it come on, because the creation step reads those fields. The
 * lobby is returned switched off, while the coin bar, the popup and the cover are switched on at
 * once.
 */
#include <fmt/format.h>

#include "content/screens/ScreenParts.h"
#include "content/screens/ScreenRecipes.h"
#include "content/sounds/EffectSound.h"
#include "core/cosmetics/DataTextureSkin.h"
#include "core/flow/GameManager.h"
#include "core/flow/UiController.h"
#include "core/progress/PlayerDataManager.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/KitSprites.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiSystem.h"
#include "screens/base/LoadingUI.h"
#include "screens/base/NotEnoughCoinPopup.h"
#include "screens/base/WaitingCanvas.h"
#include "screens/end/UIVictorySpeedRun.h"
#include "screens/end/UiLose.h"
#include "screens/hud/UIGameplay.h"
#include "screens/hud/UIKillCounter.h"
#include "screens/hud/UiRemainTimeToPlay.h"
#include "screens/lobby/GoldReward.h"
#include "screens/lobby/UiMainLobby.h"
#include "screens/lobby/UiResources.h"
#include "screens/start/BackpackUI.h"
#include "screens/start/PopupChooseRole.h"
#include "screens/start/PopupChooseSkin.h"
#include "screens/start/UiShowRole.h"
#include "screens/start/UiTimeCountdown.h"
#include "screens/win/UiReward.h"
#include "screens/win/UiWin.h"

using namespace ScreenParts;
using ScreenIcons::Icon;

namespace ScreenRecipes {
namespace {

/// Above the screens, in this order.
constexpr int kBarLayer = 20;
constexpr int kPopupLayer = 30;
// The number is declared elsewhere, so a change to it must still leave the cover between the
// popup's 30 and the waiting canvas's 50, or the order stated above no longer holds.
constexpr int kLoadingLayer = kLoadingOrder;
constexpr int kWaitingLayer = 50;
constexpr int kBurstCoins = 10;

}  // namespace

SceneObject& ScreensCanvas() {
    return UiSystem::CreateCanvas("Screens");
}

UiMainLobby& Lobby(SceneObject& canvas) {
    SceneObject& root = ScreenRoot(canvas, "UiMainLobby");
    // Built switched off, so that its creation step finds its fields wired.
    root.SetActive(false);
    UiMainLobby& lobby = root.Add<UiMainLobby>();

    // A shade that fades up from the foot of the screen: the buttons stand out and the picture shows no edge.
    RectTransform& shade = At(root, "backGround", {0.5f, 0}, {0, 0}, {0, 240});
    // The anchors span the whole bottom edge, so the width of 0 given above means the full width
    // of the screen, and only the height of 240 is fixed.
    shade.anchorMin = {0, 0};
    shade.anchorMax = {1, 0};
    UiImage& background = shade.Object().Add<UiImage>(ScreenIcons::ShadeFromBelow());
    background.color = kWhite.WithAlpha(0.3f);
    background.raycastTarget = false;
    lobby.backGround = background;

    lobby.txtCurrentLevel = UiKit::Title(root, "txtCurrentLevel", "LEVEL 1", 110);
    lobby.txtCurrentLevel->Rect()->Place({0.5f, 1}, {0, -60}, {900, 150});
    // Places are counted from the second key: 0, 1 and 2 land at -110, 0 and 110, so a row of
    // three is centred under the title. Another kKeysShown would need another offset than 1 to
    // stay centred.
    for (int i = 0; i < UiMainLobby::kKeysShown; ++i) {
        UiImage& key =
            IconImage(root, fmt::format("key{}", i), Icon::KeyUnlit, {0.5f, 1}, {(i - 1) * 110.0f, -230}, 100);
        lobby.listImgKeys.push_back(key);
    }

    Button& play = IconButton(root, "btnTapToPlay", Icon::Play, "PLAY", UiKit::kMint, {560, 180});
    Place(play, {0.5f, 0}, {0, 90});
    play.NameBy(lobby, "btnTapToPlay");
    lobby.btnTapToPlay = play;

    Button& spin = RoundButton(root, "btnLuckySpin", Icon::Wheel, UiKit::kYellow, 170);
    Place(spin, {0, 0.5f}, {60, 40});
    spin.NameBy(lobby, "btnLuckySpin");
    lobby.btnLuckySpin = spin;

    // The skin shop has no screen: its button opens nothing and stays hidden.
    Button& skin = RoundButton(root, "btnSkin", Icon::Shirt, UiKit::kCoral, 170);
    Place(skin, {0, 0.5f}, {60, -160});
    skin.NameBy(lobby, "btnSkin");
    skin.Object().SetActive(false);
    lobby.btnSkin = skin;

    Button& setting = RoundButton(root, "btnSetting", Icon::Gear, UiKit::kHoney, 130);
    Place(setting, {1, 1}, {-40, -40});
    setting.NameBy(lobby, "btnSetting");
    lobby.btnSetting = setting;

    // Handed back still off: the creation step waits for whoever first switches the lobby on, by
    // which time the fields above are set.
    root.SetActive(false);
    return lobby;
}

UiResources& ResourceBar() {
    SceneObject& canvas = UiSystem::CreateCanvas("UiResources", kBarLayer);
    canvas.SetActive(false);
    UiResources& bar = canvas.Add<UiResources>();

    // The block and its two places all hang from their centres.
    bar.lobbyTransform = At(canvas, "lobbyPlace", {0, 1}, {40 + 210, -40 - 55}, {420, 110});
    bar.lobbyTransform->pivot = {0.5f, 0.5f};
    // In play the block shrinks and slides left of its place: it lands between the thieves' count and the pause button.
    bar.inGameRect = At(canvas, "inGamePlace", {1, 1}, {-220, -40 - 55}, {420, 110});
    bar.inGameRect->pivot = {0.5f, 0.5f};

    // Starts on the lobby place, with the same numbers. As the pivot is in the middle, the
    // position names the centre: 40 of margin plus half of 420 is 250 across, and 40 plus half of
    // 110 is 95 down.
    RectTransform& block = At(canvas, "transCoin", {0, 1}, {40 + 210, -40 - 55}, {420, 110});
    block.pivot = {0.5f, 0.5f};
    UiImage& pill = block.Object().Add<UiImage>(KitSprites::Bar(), UiImage::Type::Sliced);
    pill.color = UiKit::kInk.WithAlpha(0.6f);
    pill.borderScale = 110.0f / 64;
    pill.raycastTarget = false;
    bar.transCoin = block;

    UiImage& coin = UiKit::CoinIcon(block.Object(), "transCoinIcon", 100);
    coin.Rect()->Place({0, 0.5f}, {6, 0}, {100, 100});
    // Moving the pivot to the middle shifts the icon, so its position is set again: a left edge at
    // 6 plus half of 100 gives 56, and the picture stays where Place put it. The burst takes this
    // rect as its destination.
    coin.Rect()->pivot = {0.5f, 0.5f};
    coin.Rect()->anchoredPosition = {56, 0};
    bar.transCoinIcon = coin.Object();

    bar.txtGold = UiKit::Text(block.Object(), "txtGold", "300", 60, {200, 100});
    bar.txtGold->Rect()->Place({0, 0.5f}, {115, 0}, {200, 100});
    bar.txtGold->alignment = Alignment::MiddleLeft;

    // A plus beside the coins, the usual sign for getting more of them.
    Button& earn = RoundButton(block.Object(), "earnCoinButton", Icon::Plus, UiKit::kMint, 90);
    Place(earn, {1, 0.5f}, {-10, 0});
    earn.NameBy(bar, "earnCoinButton");
    ClickSound(earn);
    bar.earnCoinButton = earn;

    // The burst flies from wherever it is played into the coin icon.
    RectTransform& burst = At(canvas, "goldReward", {0.5f, 0.5f}, {0, 0}, {10, 10});
    for (int i = 0; i < kBurstCoins; ++i) UiKit::CoinIcon(burst.Object(), fmt::format("coin{}", i), 64);
    GoldReward& gold = burst.Object().Add<GoldReward>();
    gold.destination = coin.Rect();
    bar.goldReward = gold;
    canvas.SetActive(true);
    return bar;
}

LoadingUI& Loading() {
    SceneObject& canvas = UiSystem::CreateCanvas("LoadingUI", kLoadingLayer);
    canvas.SetActive(false);
    LoadingUI& loading = canvas.Add<LoadingUI>();
    RectTransform& cover = UiSystem::AddElement(canvas, "background");
    cover.Stretch();
    UiImage& background = cover.Object().Add<UiImage>();
    background.color = UiKit::kMint;
    loading.background = background;
    for (int i = 0; i < 3; ++i) {
        UiImage& dot = UiKit::CoinIcon(canvas, fmt::format("icon{}", i), 90);
        dot.Rect()->Place({0.5f, 0.5f}, {(i - 1) * 130.0f, -40}, {90, 90});
        loading.loadingIcons.push_back(dot);
    }
    Label& title = UiKit::Title(canvas, "title", "Tiptoe", 140);
    title.Rect()->Place({0.5f, 0.5f}, {0, 120}, {900, 200});
    loading.title = title;
    canvas.SetActive(true);
    // Up until the first loading signal lowers it.
    return loading;
}

NotEnoughCoinPopup& NotEnoughCoin() {
    SceneObject& canvas = UiSystem::CreateCanvas("NotEnoughCoinPopup", kPopupLayer);
    canvas.SetActive(false);
    NotEnoughCoinPopup& popup = canvas.Add<NotEnoughCoinPopup>();
    // The free-coins offer's card, its title smaller for its longer words.
    SceneObject& card = OfferCard(canvas, "NOT ENOUGH COINS", 72);
    popup.coinText = OfferAmount(card);
    const OfferAnswers answers = OfferButtons(card, popup, "rewardCoinButton", "FREE");
    popup.rewardCoinButton = answers.take;
    popup.passButton = answers.pass;
    popup.closeButton = CornerClose(card, popup, "closeButton");
    canvas.SetActive(true);
    // Given the whole canvas once the offer's buttons and the corner button are in it, in place of
    // a ClickSound call for one button at a time.
    ClickSounds(canvas);
    return popup;
}

void DefineWaitingCanvas() {
    // Only a recipe is registered here, under a resource path; the builder runs when a copy is
    // made from it. The copy brings its own Canvas at order 50, so it needs none of the canvases
    // built by BuildAll.
    Resources::Define("Popup/WaitingCanvas", Template("WaitingCanvas", [](SceneObject& root) {
                          root.Add<Canvas>().sortOrder = kWaitingLayer;
                          root.Add<RectTransform>().Stretch();
                          WaitingCanvas& waiting = root.Add<WaitingCanvas>();
                          Dim(root, 0.45f);
                          UiImage& spinner = IconImage(root, "spinner", Icon::Clock, {0.5f, 0.5f}, {0, 40}, 160);
                          spinner.color = kWhite;
                          waiting.text = UiKit::Text(root, "text", "", 48, {900, 80});
                          waiting.text->Rect()->Place({0.5f, 0.5f}, {0, -90}, {900, 80});
                      }));
}

MasterScreens BuildAll(const Wiring& wiring) {
    const Ref<UiController> hub = wiring.hub;
    ScreenIcons::DefineAll();
    DefineWaitingCanvas();
    if (const Ref<PlayerDataManager> data = wiring.data) {
        // Pictures only, made once for the process; the skin table with its random bag is the run's own.
        static DataTexture textures;
        // A table already set on the player data is kept and refilled; the static one only steps
        // in when there is none, and its address stays good as long as the process runs.
        if (!data->DataTexture) data->DataTexture = &textures;
        ScreenIcons::FillTextures(*data->DataTexture, data->DataTextureSkin);
    }
    MasterScreens screens;
    SceneObject& canvas = ScreensCanvas();
    screens.canvas = canvas;
    screens.lobby = Lobby(canvas);
    // Takes the half-filled struct as well, because the HUD also makes the clock and the kill
    // counter and writes them straight into it; the return value carries UIGameplay alone.
    screens.hud = Hud(canvas, screens);
    screens.showRole = ShowRole(canvas);
    screens.chooseSkin = ChooseSkin(canvas, wiring.skins);
    screens.chooseRole = ChooseRole(canvas);
    screens.backpack = Backpack(canvas, wiring.weapons);
    screens.countdown = Countdown(canvas);
    screens.tutorial = Tutorial(canvas);
    screens.win = Win(canvas);
    screens.speedRunWin = SpeedRunWin(canvas);
    screens.lose = Lose(canvas);
    screens.reward = RewardTooltip(canvas);
    screens.resources = ResourceBar();
    screens.notEnoughCoin = NotEnoughCoin();
    screens.loading = Loading();
    // The cover listens to the game's loading signal.
    if (wiring.game) screens.loading->loadingEvent = wiring.game->loadingEvent;
    // Without a hub the screens are built all the same and simply handed back. The clock, the kill
    // counter, the coin popup and the loading cover are not passed to the hub below, so the
    // returned struct is the way to reach them.
    if (!hub) return screens;
    hub->UiMainLobby = screens.lobby;
    hub->UIGameplay = screens.hud;
    hub->UiShowRole = screens.showRole;
    hub->popupChooseSkin = screens.chooseSkin;
    hub->PopupChooseRole = screens.chooseRole;
    hub->BackpackUI = screens.backpack;
    hub->UiTimeCountdown = screens.countdown;
    hub->ObjTutorial = screens.tutorial;
    hub->UiWin = screens.win;
    hub->UIVictorySpeedRun = screens.speedRunWin;
    hub->UiLose = screens.lose;
    hub->reward = screens.reward;
    hub->uiResources = screens.resources;
    return screens;
}

}  // namespace ScreenRecipes
