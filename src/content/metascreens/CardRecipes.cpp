#include <fmt/format.h>

#include "content/metascreens/MetaScreenRecipes.h"
#include "content/screens/ScreenParts.h"
#include "core/levels/LevelData.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/SceneObject.h"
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
#include "screens/cards/UILevelCard.h"
#include "screens/cards/UILevelChooser.h"

using namespace ScreenParts;
using Quenda::Crandle::LevelData;
using Quenda::Crandle::UILevelCard;
using ScreenIcons::Icon;

namespace MetaScreenRecipes {
namespace {

constexpr Vec2 kCardSize{380, 520};
constexpr float kCardSpacing = 40;
// Four cards and the edge of a fifth, which tells that the row goes on.
constexpr Vec2 kListSize{1800, 600};
// The plate at the foot of a locked card: it hides the record lines, which say nothing of a level not yet open.
constexpr Vec2 kPlateSize{340, 160};
constexpr float kPlateLift = 16;
constexpr Vec2 kHintLine{310, 60};

/// A hint on the lock's plate: an icon over a line that shrinks to stay on one line.
SceneObject& Hint(SceneObject& plate, const char* name, Icon icon, std::string words, Ref<Label>* label) {
    SceneObject& hint = ScreenRoot(plate, name);
    IconImage(hint, "icon", icon, {0.5f, 1}, {0, -12}, 64);
    Label& line = UiKit::Text(hint, "text", std::move(words), 36, kHintLine);
    line.Rect()->Place({0.5f, 0}, {0, 12}, kHintLine);
    line.wrap = false;
    line.bestFit = true;
    line.maxSize = 36;
    if (label) *label = line;
    return hint;
}

UILevelCard& Card(SceneObject& row, LevelData& level, int number) {
    RectTransform& rect = UiSystem::AddElement(row, fmt::format("UILevelCard{}", number));
    rect.sizeDelta = kCardSize;
    UiImage& face = rect.Object().Add<UiImage>(KitSprites::Panel(), UiImage::Type::Sliced);
    auto& card = rect.Object().Add<UILevelCard>();
    card.levelData = &level;
    Button& button = rect.Object().Add<Button>();
    button.targetGraphic = face;
    button.SetHolderName("UILevelCard.button");
    card.button = button;

    UiKit::Title(rect.Object(), "number", fmt::format("{}", number), 150)
        .Rect()
        ->Place({0.5f, 1}, {0, -20}, {340, 190});
    IconImage(rect.Object(), "icon", level.SceneBuildIndex == UILevelCard::kSpeedRunScene ? Icon::Sprint : Icon::Baby,
              {0.5f, 0.5f}, {0, 20}, 110);
    card.txtWin = UiKit::Text(rect.Object(), "txtWin", "Win: 0", 38, {320, 56});
    card.txtWin->Rect()->Place({0.5f, 0}, {0, 100}, {320, 56});
    card.txtWin->color = UiKit::kInk;
    card.txtWin->outlineWidth = 0;
    card.txtLose = UiKit::Text(rect.Object(), "txtLose", "Lose: 0", 38, {320, 56});
    card.txtLose->Rect()->Place({0.5f, 0}, {0, 40}, {320, 56});
    card.txtLose->color = UiKit::kInk;
    card.txtLose->outlineWidth = 0;

    // The lock covers the card without taking its touches: a tap on a locked card asks to unlock it.
    SceneObject& lock = ScreenRoot(rect.Object(), "lockedObject");
    UiImage& shade = lock.Add<UiImage>(KitSprites::Panel(), UiImage::Type::Sliced);
    shade.color = UiKit::kInk.WithAlpha(0.72f);
    shade.raycastTarget = false;
    IconImage(lock, "lock", Icon::KeyLit, {0.5f, 0.5f}, {0, 60}, 150);
    card.lockedObject = lock;
    SceneObject& plate = At(lock, "plate", {0.5f, 0}, {0, kPlateLift}, kPlateSize).Object();
    UiImage& plateFace = plate.Add<UiImage>(KitSprites::Button(UiKit::kInk), UiImage::Type::Sliced);
    plateFace.raycastTarget = false;
    card.objLevel =
        Hint(plate, "objLevel", Icon::Star, fmt::format("Reach level {0}", level.LevelsToUnlock), &card.txtLevel);
    card.objDays = Hint(plate, "objDays", Icon::Clock, fmt::format("{0} days in a row", level.DaysToUnlock), nullptr);

    // The price sizes itself to its number and the row to what it holds, so the coin stays beside it.
    SceneObject& price = At(plate, "objPrice", {0.5f, 0.5f}, {0, 0}, {300, 90}).Object();
    card.objPrice = price;
    HorizontalLayoutGroup& priceRow = price.Add<HorizontalLayoutGroup>();
    priceRow.spacing = 10;
    priceRow.childAlignment = Alignment::MiddleCenter;
    ContentSizeFitter& rowFitter = price.Add<ContentSizeFitter>();
    rowFitter.horizontalFit = ContentSizeFitter::Fit::PreferredSize;
    card.priceSizeFitter = rowFitter;
    UiKit::CoinIcon(price, "coin", 80);
    card.txtPrice = UiKit::Title(price, "txtPrice", fmt::format("{0}", level.Price), 60);
    card.txtPrice->Rect()->sizeDelta = {120, 80};
    ContentSizeFitter& textFitter = card.txtPrice->Object().Add<ContentSizeFitter>();
    textFitter.horizontalFit = ContentSizeFitter::Fit::PreferredSize;
    card.priceTextSizeFitter = textFitter;
    // The price shows unless the level or days step hides it: the price step itself only lifts the lock.
    card.objLevel->SetActive(false);
    card.objDays->SetActive(false);
    return card;
}

}  // namespace

UILevelChooser& LevelChooser(SceneObject& canvas, std::vector<LevelData>& levels,
                             std::vector<Ref<UILevelCard>>* cards) {
    // Each part is created once the whole screen stands, with its fields wired.
    const LifeCycle::BuildScope building;
    SceneObject& root = ScreenRoot(canvas, "UILevelChooser");
    UILevelChooser& chooser = root.Add<UILevelChooser>();
    Dim(root, 0.7f);
    UiKit::Title(root, "title", "LEVELS", 110).Rect()->Place({0.5f, 1}, {0, -40}, {900, 150});

    // A row of cards that the finger drags sideways.
    RectTransform& view = At(root, "list", {0.5f, 0.5f}, {0, -50}, kListSize);
    view.pivot = {0.5f, 0.5f};
    view.Object().Add<UiImage>().color = kClear;
    view.Object().Add<RectMask>();
    RectTransform& content = UiSystem::AddElement(view.Object(), "content");
    content.anchorMin = {0, 0};
    content.anchorMax = {0, 1};
    content.pivot = {0, 0.5f};
    content.sizeDelta = {kListSize.x, 0};
    HorizontalLayoutGroup& row = content.Object().Add<HorizontalLayoutGroup>();
    row.spacing = kCardSpacing;
    row.padding = {kCardSpacing, kCardSpacing, kCardSpacing, kCardSpacing};
    row.childAlignment = Alignment::MiddleLeft;
    content.Object().Add<ContentSizeFitter>().horizontalFit = ContentSizeFitter::Fit::PreferredSize;
    ScrollView& scroll = view.Object().Add<ScrollView>();
    scroll.content = content;
    scroll.horizontal = true;
    scroll.vertical = false;
    int number = 1;
    for (LevelData& level : levels) {
        UILevelCard& card = Card(content.Object(), level, number++);
        if (cards) cards->push_back(card);
    }

    Button& close = UiKit::CloseButton(root, "btnClose", 130);
    Place(close, {1, 1}, {-40, -40});
    close.NameBy(chooser, "btnClose");
    close.onClick.Subscribe(&chooser, &UILevelChooser::OnBackPressed);
    root.SetActive(false);
    return chooser;
}

}  // namespace MetaScreenRecipes
