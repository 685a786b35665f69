/*
 * Builds the screens that close a level: the win screen, the speed-run win, two lose screens and
 * the tooltip for a new power-up. Each builder makes its root under the canvas, switches it off,
 * adds the screen's component, then creates the pictures, labels and buttons and stores them in
 * that component's fields. It returns the component with its object still switched off, so showing
 * it is left to others. The dimming layer goes in before the rest, because later children lie over
 * earlier ones. What a button does is not set here; the component gets the button and acts on it.
 */
#include <fmt/format.h>

#include "content/screens/ScreenParts.h"
#include "content/screens/ScreenRecipes.h"
#include "content/sounds/EffectSound.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/KitSprites.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiKit.h"
#include "engine/ui/UiSystem.h"
#include "screens/base/UiTweens.h"
#include "screens/end/UIVictorySpeedRun.h"
#include "screens/end/UiLose.h"
#include "screens/end/ui/UiLose.h"
#include "screens/win/ForceBar.h"
#include "screens/win/UiReward.h"
#include "screens/win/UiWin.h"

using namespace ScreenParts;
using ScreenIcons::Icon;

namespace ScreenRecipes {
namespace {

// Win makes one label per byte of this word, so it has to stay plain ASCII: a letter of two bytes
// would be split into two broken pieces.
constexpr const char* kVictory = "VICTORY";
constexpr float kTitleSize = 120;
/// The title's letters stand a little wider apart than in running text.
constexpr float kTitleTracking = 1.12f;
/// The multiplier bar's length, in the handle's anchored x, and how long one sweep of the handle takes.
constexpr float kBarLength = 700;
// This is one way only. The handle swings there and back, so a full round takes 1.8 seconds.
constexpr float kSweepSeconds = 0.9f;
/// The reward card's centre below the bar's, in canvas units: the bar stands near the card's top.
constexpr float kCardBelowBar = -155;

/// The reward under the ribbon reads as one card: the multiplier, the video's gold and the plain collect. It hangs
/// behind the bar and lands with it, so that no empty card waits on screen while the title and stars drop in.
void RewardCard(SceneObject& bar) {
    // The bar's centre is at -95 on the win screen, so the card's is at -250 and its 440 units of
    // height run from -30 to -470. That takes in the bar and both of Win's buttons, the lowest of
    // which ends at -460. Move any of them and these numbers need checking again.
    RectTransform& card = At(bar, "rewardCard", {0.5f, 0.5f}, {0, kCardBelowBar}, {820, 440});
    UiImage& cardFace = card.Object().Add<UiImage>(KitSprites::Panel(), UiImage::Type::Sliced);
    cardFace.color = UiKit::kCream.WithAlpha(0.92f);
    // A backdrop must not take the taps meant for what lies around and over it.
    cardFace.raycastTarget = false;
}

// Lays out one cell for each of the component's own values, so the picture follows the list. The
// card is added before the cells and the handle, which keeps it behind them.
Quenda::UI::ForceBar& MultiplierBar(SceneObject& parent) {
    RectTransform& rect = At(parent, "forceBar", {0.5f, 0.5f}, {0, -95}, {kBarLength, 70});
    auto& bar = rect.Object().Add<Quenda::UI::ForceBar>();
    RewardCard(rect.Object());
    bar.MinPosition = 0;
    bar.MaxPosition = kBarLength;
    const Color colours[] = {UiKit::kMint, UiKit::kYellow, UiKit::kCoral, UiKit::kYellow, UiKit::kMint};
    // The values share the length evenly. Five of them would get 140 units each, with cells
    // starting at 0, 140, 280, 420 and 560. Each face is drawn 4 units narrower to leave a gap,
    // but the handle's range has no gaps.
    const float section = kBarLength / static_cast<float>(bar.values.size());
    for (size_t i = 0; i < bar.values.size(); ++i) {
        RectTransform& cell = At(rect.Object(), fmt::format("x{}", bar.values[i]), {0, 0.5f},
                                 {section * static_cast<float>(i), 0}, {section - 4, 70});
        UiImage& face = cell.Object().Add<UiImage>(KitSprites::Bar(), UiImage::Type::Sliced);
        // With more than five values the colours start over, and the coral peak no longer marks
        // the middle.
        face.color = colours[i % 5];
        face.borderScale = 70.0f / 64;
        face.raycastTarget = false;
        Label& value = UiKit::Text(cell.Object(), "value", fmt::format("x{}", bar.values[i]), 40, {section, 60});
        value.Rect()->Stretch();
    }
    // The handle measures from the bar's left edge.
    RectTransform& handle = At(rect.Object(), "handle", {0, 0.5f}, {0, 0}, {34, 110});
    // With the pivot in the middle, the anchored x is where the knob's centre stands, so at 0 it
    // straddles the bar's left end.
    handle.pivot = {0.5f, 0.5f};
    UiImage& knob = handle.Object().Add<UiImage>(KitSprites::Bar(), UiImage::Type::Sliced);
    knob.color = UiKit::kInk;
    knob.borderScale = 0.5f;
    knob.raycastTarget = false;
    bar.handle = handle;
    // The sweep stops at 699, one short of MaxPosition, so the handle's centre stays inside the
    // last cell instead of on its outer edge. The easing is slow at the ends and fast in the
    // middle: with five cells, a sweep spends about 0.27 seconds in the first and only about 0.12
    // in the third.
    bar.handleAnimation = UiTweens::AnchoredX(handle, kBarLength - 1, kSweepSeconds)
                              .SetEase(Ease::InOutSine)
                              .SetLoops(-1, LoopType::Yoyo);
    return bar;
}

/// Bits of coloured paper, still until the screen drops them in.
SceneObject& Confetti(SceneObject& parent) {
    SceneObject& root = ScreenRoot(parent, "objFx");
    const Color colours[] = {UiKit::kCoral, UiKit::kYellow, UiKit::kMint, UiKit::kHoney, UiKit::kCream};
    // The fixed seed gives the same scatter on every build. Each bit draws five numbers in turn
    // (x, y, width, height, angle), so one more draw in the loop changes all the bits after it.
    RandomGenerator looks(7);
    for (int i = 0; i < 40; ++i) {
        const Vec2 at{looks.Range(-900.0f, 900.0f), looks.Range(-100.0f, 520.0f)};
        RectTransform& bit = At(root, "bit", {0.5f, 0.5f}, at, {looks.Range(14.0f, 26.0f), looks.Range(24.0f, 40.0f)});
        bit.Object().SetLocalEuler({0, 0, looks.Range(0.0f, 360.0f)});
        UiImage& paper = bit.Object().Add<UiImage>();
        paper.color = colours[i % 5];
        paper.raycastTarget = false;
    }
    return root;
}

/// The revive offer with its countdown ring.
Button& ReviveButton(SceneObject& parent, const Tracked& holder, Ref<UiImage>& ring) {
    // Both lose screens use this button though their classes differ, which is why the holder comes
    // in as a plain Tracked and the ring as a reference to the holder's own field.
    Button& revive = IconButton(parent, "btnSkipLevel", Icon::Play, "REVIVE", UiKit::kMint, {520, 170});
    Place(revive, {0.5f, 0.5f}, {0, -40});
    revive.NameBy(holder, "btnSkipLevel");
    // Beside the button's left end, clear of its play sign.
    UiImage& track = IconImage(revive.Object(), "imgSkipLevelBg", Icon::Coin, {0, 0.5f}, {-140, 6}, 120);
    // The coin only served to create the image. The disk replaces it, and the radial fill then
    // shows it as a slice that can shrink or grow.
    track.sprite = KitSprites::Disk();
    track.type = UiImage::Type::Filled;
    track.fillMethod = UiImage::FillMethod::Radial360;
    track.fillOrigin = 2;
    track.color = UiKit::kYellow;
    IconImage(track.Object(), "clock", Icon::Clock, {0.5f, 0.5f}, {0, 0}, 90);
    ring = track;
    return revive;
}

}  // namespace

// Creates things from back to front: dimming, confetti, glow, stars, ribbon, letters, bar,
// buttons. Reordering the blocks changes what covers what.
UiWin& Win(SceneObject& canvas) {
    SceneObject& root = ScreenRoot(canvas, "UiWin");
    // Built switched off, so that its creation step finds its fields wired.
    root.SetActive(false);
    UiWin& win = root.Add<UiWin>();
    Dim(root, 0.45f);
    win.objFx = Confetti(root);

    UiImage& glow = IconImage(root, "glow", Icon::Glow, {0.5f, 0.5f}, {0, 250}, 640);
    win.glow = glow;
    for (int i = 0; i < 3; ++i) {
        // The middle star is larger and higher: the three stand at x -210, 0 and 210, with heights
        // of 240, 280 and 240. They are stored from left to right.
        const float size = i == 1 ? 200 : 150;
        UiImage& star = IconImage(root, fmt::format("star{}", i), Icon::Star, {0.5f, 0.5f},
                                  {(i - 1) * 210.0f, i == 1 ? 280.0f : 240.0f}, size);
        win.stars.push_back(star.Object());
    }

    RectTransform& ribbon = At(root, "ribbon", {0.5f, 0.5f}, {0, 90}, {1000, 150});
    UiImage& band = ribbon.Object().Add<UiImage>(KitSprites::Button(UiKit::kCoral), UiImage::Type::Sliced);
    band.raycastTarget = false;
    win.ribbon = ribbon.Object();
    // Each letter drops in on its own, set at its own width so that the pieces still read as one word.
    const float advance = kTitleSize * kTitleTracking;
    // The first pass only adds up the word's width, so that the second can start half of it left
    // of centre. Both must use the same advance, or the word ends up off centre. At 134.4 units
    // per unit of advance, a letter with an advance of 0.5 takes 67.2.
    float width = 0;
    for (size_t i = 0; kVictory[i]; ++i) width += Font::Default().Advance(static_cast<char32_t>(kVictory[i])) * advance;
    float pen = -width / 2;
    for (size_t i = 0; kVictory[i]; ++i) {
        const float step = Font::Default().Advance(static_cast<char32_t>(kVictory[i])) * advance;
        Label& piece = UiKit::Title(root, fmt::format("title{}", i), std::string(1, kVictory[i]), kTitleSize);
        // Each label is placed by its centre, half a step past the pen. Its box is 120 wide
        // whatever the letter, so neighbouring boxes may overlap; the spacing comes from the pen
        // alone.
        piece.Rect()->Place({0.5f, 0.5f}, {pen + step / 2, 100}, {kTitleSize, 160});
        win.textsVictory.push_back(piece.Object());
        pen += step;
    }

    win.forceBar = MultiplierBar(root);
    // The buttons are children of the root, not of the card, so they do not move along with the
    // bar. They are made after it to lie on top of the card.
    Button& x3 = IconButton(root, "btnX3Coin", Icon::Play, "", UiKit::kYellow, {520, 170});
    Place(x3, {0.5f, 0.5f}, {0, -240});
    x3.NameBy(win, "btnX3Coin");
    win.txtCoinBonus = LabelOf(x3);
    win.btnX3Coin = x3;
    Button& collect = UiKit::BigButton(root, "btnCollectGold", "COLLECT 100", kWhite, {440, 110});
    Place(collect, {0.5f, 0.5f}, {0, -405});
    collect.NameBy(win, "btnCollectGold");
    win.txtCoin = LabelOf(collect);
    win.btnCollectGold = collect;
    root.SetActive(false);
    return win;
}

// A panel near the bottom edge rather than a full screen: it has no dimming and no button, and its
// background lets taps through.
UiReward& RewardTooltip(SceneObject& canvas) {
    RectTransform& rect = At(canvas, "UiReward", {0.5f, 0}, {0, 320}, {900, 300});
    rect.Object().SetActive(false);
    UiReward& reward = rect.Object().Add<UiReward>();
    rect.Object().Add<UiImage>(KitSprites::Panel(), UiImage::Type::Sliced).raycastTarget = false;
    reward.image = IconImage(rect.Object(), "image", Icon::Sprint, {0, 0.5f}, {40, 0}, 200);
    reward.txtDescription = UiKit::Text(rect.Object(), "txtDescription", "", 46, {600, 240});
    reward.txtDescription->Rect()->Place({1, 0.5f}, {-30, 0}, {600, 240});
    reward.txtDescription->color = UiKit::kInk;
    reward.txtDescription->outlineWidth = 0;
    // These pictures and the descriptions below are parallel lists in the order sprint, eye,
    // invisible. A new power-up needs an entry at the same place in both.
    reward.imagePrefabs = {ScreenIcons::Get(Icon::Sprint), ScreenIcons::Get(Icon::Eye),
                           ScreenIcons::Get(Icon::Invisible)};
    reward.descriptionPrefabs = {"New power-up: <color=#E08A2E>Sprint</color>!<br>Dash away from the Thieves",
                                 "New power-up: <color=#3C8FD0>Eye</color>!<br>See everyone through walls",
                                 "New power-up: <color=#8A5CC8>Invisible</color>!<br>Vanish for a while"};
    rect.Object().SetActive(false);
    return reward;
}

Quenda::UIVictorySpeedRun& SpeedRunWin(SceneObject& canvas) {
    SceneObject& root = ScreenRoot(canvas, "UIVictorySpeedRun");
    // Built switched off, so that its creation step finds its fields wired.
    root.SetActive(false);
    auto& win = root.Add<Quenda::UIVictorySpeedRun>();
    Dim(root, 0.45f);
    UiImage& panel = UiKit::Panel(root, "panel", {1000, 760});
    SceneObject& card = panel.Object();
    UiKit::Title(card, "title", "FOUND THEM!", 100).Rect()->Place({0.5f, 1}, {0, -30}, {900, 140});
    // A bare marker with nothing drawn on it. An icon of 180 centred here spans -220 to -40 and
    // just meets the count's box, which runs from -40 to 260. The icon itself starts at x 0, where
    // it overlaps that box.
    win.rectPosIcon = At(card, "rectPosIcon", {0.5f, 0.5f}, {-130, 60}, {10, 10});
    win.imgIcon = IconImage(card, "imgIcon", Icon::Baby, {0.5f, 0.5f}, {0, 60}, 180);
    win.sprBaby = ScreenIcons::Get(Icon::Baby);
    win.txtCount = UiKit::Title(card, "txtCount", "0", 130);
    win.txtCount->Rect()->Place({0.5f, 0.5f}, {110, 60}, {300, 170});
    RectTransform& badge = At(card, "objHighScore", {1, 1}, {40, 40}, {300, 110});
    badge.Object().SetLocalEuler({0, 0, -12});
    badge.Object().Add<UiImage>(KitSprites::Button(UiKit::kCoral), UiImage::Type::Sliced).raycastTarget = false;
    UiKit::Text(badge.Object(), "text", "NEW BEST!", 44, {280, 90}).Rect()->Stretch(8);
    // The ribbon and its text hang under this one object, so switching it shows or hides the whole
    // badge.
    win.objHighScore = badge.Object();
    Button& x3 = IconButton(card, "btnX3", Icon::Play, "+0", UiKit::kYellow, {480, 160});
    Place(x3, {0.5f, 0}, {0, 170});
    x3.NameBy(win, "btnX3");
    win.txtGoldX3 = LabelOf(x3);
    win.btnX3 = x3;
    Button& collect = UiKit::BigButton(card, "btnNoThanks", "COLLECT 0", UiKit::kCream, {420, 110});
    Place(collect, {0.5f, 0}, {0, 40});
    collect.NameBy(win, "btnNoThanks");
    win.txtgold = LabelOf(collect);
    win.btnNoThanks = collect;
    // Comes after both buttons have been added under the root.
    ClickSounds(root);
    root.SetActive(false);
    return win;
}

// The revive button sits in the middle and retry near the bottom edge. ReviveButton fills the ring
// field itself while returning the button.
UiLose& Lose(SceneObject& canvas) {
    SceneObject& root = ScreenRoot(canvas, "UiLose");
    // Built switched off, so that its creation step finds its fields wired.
    root.SetActive(false);
    UiLose& lose = root.Add<UiLose>();
    Dim(root, 0.5f);
    UiKit::Title(root, "title", "CAUGHT!", 150).Rect()->Place({0.5f, 0.5f}, {0, 260}, {1000, 200});
    lose.btnSkipLevel = ReviveButton(root, lose, lose.imgSkipLevelBg);
    Button& retry = UiKit::BigButton(root, "btnRetry", "RETRY", UiKit::kCoral, {400, 120});
    Place(retry, {0.5f, 0}, {0, 110});
    retry.NameBy(lose, "btnRetry");
    lose.btnRetry = retry;
    root.SetActive(false);
    return lose;
}

// The same layout as Lose for a different class of the same short name, so a change to the look of
// one has to be made in both. Its root has its own name, which keeps the two apart under one
// canvas.
Quenda::UI::UiLose& LateRetryLose(SceneObject& canvas) {
    SceneObject& root = ScreenRoot(canvas, "UiLoseLateRetry");
    // Built switched off, so that its creation step finds its fields wired.
    root.SetActive(false);
    auto& lose = root.Add<Quenda::UI::UiLose>();
    Dim(root, 0.5f);
    UiKit::Title(root, "title", "CAUGHT!", 150).Rect()->Place({0.5f, 0.5f}, {0, 260}, {1000, 200});
    lose.btnSkipLevel = ReviveButton(root, lose, lose.imgSkipLevelBg);
    Button& retry = UiKit::BigButton(root, "btnRetry", "RETRY", UiKit::kCoral, {400, 120});
    Place(retry, {0.5f, 0}, {0, 110});
    retry.NameBy(lose, "btnRetry");
    // Unlike in Lose, the component also gets the retry button's label, so it can reach the text
    // as well as the button.
    lose.txtRetry = LabelOf(retry);
    lose.btnRetry = retry;
    root.SetActive(false);
    return lose;
}

}  // namespace ScreenRecipes
