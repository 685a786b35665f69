/*
 * Drives the action panel of the HUD: ride buttons, the disguise button, the hide button, alerts
 * and the hide-time gauge. The first fixture builds the panel, a user and a ride that counts its
 * uses, and its tests mostly hand offers to the panel themselves. The second fixture puts a real
 * chest and slide within reach of the user's sensor, so the offer has to travel from sensor to
 * panel and the click back to the object. A level player has to be set before the panel is set up,
 * which User() sees to.
 */
#include <set>

#include "combat/ui/ActionUI.h"
#include "content/master/ControlsCanvas.h"
#include "content/worldprops/ActionPanel.h"
#include "core/cosmetics/PrefabStorage.h"
#include "core/level/LevelManager.h"
#include "engine/input/Input.h"
#include "engine/physics/SphereCollider.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/disguise/Transformation.h"
#include "gameplay/map/IInteractable.h"
#include "gameplay/panel/ButtonTransform.h"
#include "gameplay/panel/UiInteractInput.h"
#include "gameplay/world/WorldFixture.h"
#include "gameplay/world/boxes/HideBox.h"
#include "gameplay/world/rides/Slide.h"
#include "platform/EventsFile.h"
#include "screens/bubbles/FloatingSpawner.h"
#include "support/ScreenLayout.h"

namespace {

/// A usable object that only counts its uses.
class CountingRide : public Component, public IInteractable {
public:
    ::SceneObject& SceneObject() override { return Object(); }
    // Agrees to everything, so a use that does not arrive was stopped before it got to the ride.
    bool CanInteract() const override { return true; }
    bool Interact(::SceneObject& caller) override {
        ++uses;
        // Tells which object made the use, for the case where the user has two sensors below it.
        lastCaller = &caller;
        return true;
    }
    Signal<Ref<IInteractable>>& FinishedInteraction() override { return finished; }

    int uses = 0;
    Ref<::SceneObject> lastCaller;
    Signal<Ref<IInteractable>> finished;
};

/// The panel as the HUD recipe lays it out, with the user's character beside a ride.
class ActionPanelTest : public WorldFixture {
protected:
    ActionPanelTest() {
        level = &SceneObject::Create("level").Add<LevelManager>();
        panel = &WorldProps::ActionPanel(SceneObject::Create("hud"));
        // The panel switches itself off by the end of its first frame. It has to be turned on
        // after that frame, since turning it on earlier would be undone and the buttons would stay
        // hidden.
        Step();
        EXPECT_FALSE(panel->Object().IsActive()) << "the HUD shows the panel";
        panel->Object().SetActive(true);
    }

    // Spawns the user and gives it a disguise, then sets up the panel last, when the level knows
    // its player and the player has its Transformation. Setting up earlier would show the panel a
    // user without a disguise.
    Character& User(Role role) {
        Character& user = SpawnUser(role, {0, 0, 0});
        level->player = &user;
        props.TransformationObject.emplace_back("stool", [](SceneObject& root) { root.AddChild("seat"); });
        SceneObject& holder = user.Object().AddChild("disguise");
        // The holder is off while the component gets its model and storage, so that both are in
        // place when it is switched on.
        holder.SetActive(false);
        Transformation& disguise = holder.Add<Transformation>();
        disguise.originalModel = &user.Object().AddChild("model");
        disguise.prefabStorage = &props;
        holder.SetActive(true);
        user.Transformation = &disguise;
        panel->SetupOnStartLevel();
        return user;
    }

    // Puts the ride 2 units to the side as a trigger on the interactable layer, which is what the
    // user's sensor looks for. The two steps give physics and the sensor time to notice it;
    // without them a tap would count as out of reach.
    CountingRide& RideNextToUser() {
        SceneObject& ride = SceneObject::Create("slide");
        ride.SetPosition({2, 1.5f, 0});
        ride.SetLayer(Layers::kInteractable);
        SphereCollider& body = ride.Add<SphereCollider>();
        body.isTrigger = true;
        body.radius = 0.5f;
        CountingRide& counting = ride.Add<CountingRide>();
        Step(2);
        return counting;
    }

    // Collects the lines of this run's events file that mention an interaction. Lines written
    // earlier may be among them, so a test takes the count beforehand and looks at the difference.
    static std::vector<std::string> InteractEvents() {
        std::vector<std::string> found;
        for (const std::string& line : EventsFile::ForRun().Lines()) {
            if (line.find("\"interact\"") != std::string::npos) found.push_back(line);
        }
        return found;
    }

    static bool Shown(const Ref<Button>& button) { return button->Object().IsActive(); }

    PrefabStorage props;
    Ref<LevelManager> level;
    Ref<UiInteractInput> panel;
};

TEST_F(ActionPanelTest, OffersARideAndReportsItsUse) {
    Character& user = User(kUserHider);
    CountingRide& ride = RideNextToUser();
    const size_t before = InteractEvents().size();

    panel->ShowInteractButton(InteractButtonType::Slide, &ride);
    EXPECT_TRUE(Shown(panel->slideBtn));
    EXPECT_FALSE(Shown(panel->trainBtn));
    panel->slideBtn->Click();
    EXPECT_EQ(ride.uses, 1);
    EXPECT_FALSE(Shown(panel->slideBtn)) << "every button goes once it is used";
    const std::vector<std::string> events = InteractEvents();
    ASSERT_EQ(events.size(), before + 1);
    // The report names the ride by its class; its scene object is called slide.
    EXPECT_NE(events.back().find("\"object\": \"CountingRide\""), std::string::npos) << events.back();
    EXPECT_NE(events.back().find("\"role\": \"Hider, Manual, Baby\""), std::string::npos) << events.back();
    EXPECT_NE(events.back().find("\"has_baby\": 0"), std::string::npos) << events.back();

    // Out of reach the tap does nothing, and is not reported.
    user.SetPosition({20, 0, 0});
    Step(2);
    // The offer is made again because the first use took every button away. The ride stays at x =
    // 2 while the user is now at 20, so the tap itself has to be refused.
    panel->ShowInteractButton(InteractButtonType::Slide, &ride);
    panel->slideBtn->Click();
    EXPECT_EQ(ride.uses, 1);
    EXPECT_EQ(InteractEvents().size(), before + 1);
}

// A hider held in the user's arms brings a sensor of its own, met first among the user's children: the use goes
// through the user's own sensor all the same, which alone knows what the user stands by.
TEST_F(ActionPanelTest, AHiderInTheUsersArmsDoesNotStandInForTheUsersOwnSensor) {
    Character& user = User(Role::Seeker | Role::Manual | Role::Daddy);
    SceneObject& held = user.Object().AddChild("held");
    held.Add<Interactor>();
    // Moved in front of the children the user already has; left at the end, a search in child
    // order could meet the right sensor first and the test would prove nothing.
    held.SetSiblingIndex(0);
    CountingRide& ride = RideNextToUser();
    panel->ShowInteractButton(InteractButtonType::Train, &ride);
    panel->trainBtn->Click();
    EXPECT_EQ(ride.uses, 1);
    ASSERT_TRUE(user.Interactor());
    EXPECT_EQ(ride.lastCaller.Get(), &user.Interactor()->Object());
}

TEST_F(ActionPanelTest, ASeekerInTheMiddleOfACatchOrADeadPlayerCannotUseARide) {
    Character& user = User(Role::Seeker | Role::Manual | Role::Daddy);
    CountingRide& ride = RideNextToUser();
    user.SetIsAttacking(true);
    panel->ShowInteractButton(InteractButtonType::Train, &ride);
    panel->trainBtn->Click();
    EXPECT_EQ(ride.uses, 0) << "mid-catch";
    user.SetIsAttacking(false);
    user.SetIsAlive(false);
    // A refused tap leaves the offer standing, so the same button is tapped again without a new
    // offer. The last tap, which succeeds, shows that the two refusals came from the user's state
    // and not from a lost ride.
    panel->trainBtn->Click();
    EXPECT_EQ(ride.uses, 0) << "dead";
    user.SetIsAlive(true);
    panel->trainBtn->Click();
    EXPECT_EQ(ride.uses, 1);
}

TEST_F(ActionPanelTest, TheDisguiseButtonDisguisesAndCoolsDownAcrossAHiddenHud) {
    Character& user = User(kUserHider);
    const Ref<ButtonTransform> disguise = panel->transformBtn;
    disguise->Object().SetActive(true);
    ASSERT_TRUE(disguise->IsUsable());
    disguise->button->Click();
    EXPECT_TRUE(user.Transformation->IsTransformed());
    EXPECT_FALSE(disguise->IsUsable());
    EXPECT_EQ(KeyValueStore::Current().GetInt("TutBtnTransform", 0), 1) << "the first use is recorded";
    Run(10.0);
    // Half the shade after 10 s means a cooldown of 20 s, twice as long as the disguise itself.
    EXPECT_NEAR(disguise->fadeImg->fillAmount, 0.5f, 0.02f);
    EXPECT_FALSE(user.Transformation->IsTransformed()) << "the disguise lasts 10 s";

    panel->SetBlockBtnWhenInteracting(true);
    EXPECT_FALSE(disguise->Object().IsActive()) << "the disguise button hides while the user rides";
    // These 3 s pass while the button is hidden and must not count. If they did, the shade would
    // be off by 3 / 20 = 0.15, well beyond the tolerance of 0.02.
    Run(3.0);
    panel->SetBlockBtnWhenInteracting(false);
    Step();
    EXPECT_FALSE(disguise->IsUsable());
    EXPECT_NEAR(disguise->fadeImg->fillAmount, 0.5f, 0.02f) << "the shade carries on where it was";
    // Shown time now adds up to 20.1 s, just past the full cooldown.
    Run(10.1);
    EXPECT_TRUE(disguise->IsUsable());
}

TEST_F(ActionPanelTest, TheGunCountStaysOnOneLineForEveryGunTheShopSells) {
    ASSERT_TRUE(panel->actionUI && panel->actionUI->magazineText);
    Label& count = *panel->actionUI->magazineText;
    // The widest counts a gun can show: a full magazine over its reserve, or over the first gun's endless one.
    for (const char* shown :
         {"<color=green>12</color>/<size=46><color=yellow>∞</color></size>",
          "<color=green>5</color>/<color=green>40</color>", "<color=green>30</color>/<color=green>240</color>",
          "<color=green>60</color>/<color=green>400</color>"}) {
        SCOPED_TRACE(shown);
        count.text = shown;
        // The label's rectangle is only settled by a layout pass, so this has to run before the
        // two are compared.
        UiSystem::Layout();
        const TextLayout laid = count.Layout();
        EXPECT_EQ(laid.lines, 1);
        // A single line is not proof enough: text that does not wrap would stay on one line and
        // still run out of its rectangle.
        EXPECT_LE(laid.size.x, count.Rect()->Size().x);
    }
}

TEST_F(ActionPanelTest, ASeekerNeverSeesTheDisguiseButton) {
    User(Role::Seeker | Role::Manual | Role::Daddy);
    // Switched on by hand and expected to be off again at once, with no frame in between.
    panel->transformBtn->Object().SetActive(true);
    EXPECT_FALSE(panel->transformBtn->Object().IsActive());
}

TEST_F(ActionPanelTest, HideButtonFollowsTheBoxStateAndAlertsDoNotOverlap) {
    User(kUserHider);
    const char* texts[] = {"Open", "Close", "Hide in", "Push out"};
    // Holds textures by address, so two states that share a picture leave fewer than four entries.
    std::set<const Texture*> pictures;
    for (int state = 0; state < 4; ++state) {
        // The empty interactable is enough here, as only the look of the button is checked and it
        // is never clicked.
        panel->ShowHideButton(state, {});
        EXPECT_TRUE(Shown(panel->hideBtn));
        EXPECT_EQ(panel->hideText->text, texts[state]);
        // A picture of its own for each state, on the button and not in place of the button's face.
        ASSERT_TRUE(panel->hideImage->sprite) << texts[state];
        EXPECT_NE(&panel->hideImage->Object(), &panel->hideBtn->Object()) << texts[state];
        pictures.insert(panel->hideImage->sprite.texture.get());
    }
    EXPECT_EQ(pictures.size(), 4u) << "the states look alike";
    // The known states are 0 to 3. The button still shows for 7, with the wording left over from
    // state 3.
    panel->ShowHideButton(7, {});
    EXPECT_TRUE(Shown(panel->hideBtn));
    EXPECT_EQ(panel->hideText->text, "Push out") << "an unknown state leaves the text";

    // A level of -1 falls back to 8 in the text, while the 12 given further down is used as it is.
    panel->ShowAlertLockDoor(-1);
    EXPECT_EQ(panel->textLookDoor->text, "<color=\"red\">Doors</color> unlocks at <color=\"red\">level 8</color>");
    panel->ShowAlertMessage("<color=\"red\">WARNING: Thieves got Crazy</color>", 2.5f);
    EXPECT_NE(panel->textLookDoor->text.find("Doors"), std::string::npos) << "dropped while the door alert shows";
    // Long enough for the door alert to end. A warning that had been queued instead of dropped
    // would be showing now, and the next check would catch it.
    Run(2.6);
    EXPECT_FALSE(panel->textLookDoor->Object().IsActive());
    panel->ShowAlertLockDoor(12);
    EXPECT_EQ(panel->textLookDoor->text, "<color=\"red\">Doors</color> unlocks at <color=\"red\">level 12</color>");
}

TEST_F(ActionPanelTest, TheHideButtonsPictureStandsBesideItsWordWithinTheButton) {
    Input::SetScreenSize({1280, 720});
    UiInteractInput& shown = WorldProps::ActionPanel(UiSystem::CreateCanvas("shown"));
    UiSystem::Layout();
    // All three rectangles are taken in canvas space, so they can be compared although they belong
    // to different parents.
    const Rect face = shown.hideBtn->Get<RectTransform>()->CanvasRect();
    const Rect picture = shown.hideImage->Get<RectTransform>()->CanvasRect();
    const Rect word = shown.hideText->Rect()->CanvasRect();
    for (const Rect& part : {picture, word}) {
        EXPECT_TRUE(face.Contains(part.Min()) && face.Contains(part.Max())) << "off the button";
    }
    EXPECT_LE(picture.Max().x, word.Min().x) << "the word over the picture";
}

TEST_F(ActionPanelTest, EachRideButtonStandsClearOfTheControlsBeneathIt) {
    Input::SetScreenSize({1280, 720});
    // The controls have to exist, or there would be nothing for the ride buttons to cover and the
    // test would pass without meaning.
    ControlsCanvas::Build();
    // On a canvas of its own, as the HUD holds it, so that a finger can reach its buttons.
    UiInteractInput& shown = WorldProps::ActionPanel(UiSystem::CreateCanvas("shown"));
    // As in the fixture, the first frame comes before the panel is switched on, because that frame
    // switches it off.
    Step();
    shown.Object().SetActive(true);
    User(kUserHider);
    CountingRide& ride = RideNextToUser();
    const std::pair<InteractButtonType, Ref<Button>> rides[] = {{InteractButtonType::Slide, shown.slideBtn},
                                                                {InteractButtonType::Train, shown.trainBtn},
                                                                {InteractButtonType::Ferris, shown.ferrisBtn},
                                                                {InteractButtonType::Trapoline, shown.trapolineBtn}};
    for (const auto& [type, button] : rides) {
        shown.ShowInteractButton(type, &ride);
        Step();
        ASSERT_TRUE(button);
        EXPECT_TRUE(UiSystem::ReachableButtonArea(button->HolderName())) << button->HolderName();
        // Checked both ways: the ride button must not lie under the controls, nor cover the jump
        // control so far that no finger can reach it.
        EXPECT_TRUE(UiSystem::ReachableButtonArea("JumpJoystick.button"));
        ExpectLaidOutForAFinger(button->HolderName());
    }
}

TEST_F(ActionPanelTest, TheEndOfALevelStopsTheOfferBubbles) {
    User(kUserHider);
    auto& spawner = SceneObject::Create("bubbles").Add<Vorlen::Mothwick::FloatingSpawner>();
    panel->floatingSpawner = spawner;
    Step();
    // Raised by hand after the first frame, so that the end of the level has something to stop.
    spawner.isSpawning = true;
    panel->SetupOnEndGame();
    EXPECT_FALSE(spawner.isSpawning) << "a new level may offer a bubble again";
}

/// A chest and a slide that the user's sensor can find, two units off on either side.
class PanelWiringTest : public ActionPanelTest {
protected:
    // Gives an object the same layer and trigger sphere as the counting ride, without which the
    // sensor would pass it by.
    static void MakeSensed(SceneObject& object) {
        object.SetLayer(Layers::kInteractable);
        SphereCollider& body = object.Add<SphereCollider>();
        body.isTrigger = true;
        body.radius = 0.5f;
    }

    // Builds the chest switched off, so that the box has its lid, seat and exit when it wakes. The
    // exit is an offset from the chest: 4 units along z puts it at {2, 0.5, 4} in the world.
    HideBox& ChestBeside() {
        SceneObject& chest = SceneObject::Create("chest");
        chest.SetActive(false);
        chest.SetPosition({2, 0.5f, 0});
        MakeSensed(chest);
        HideBox& box = chest.Add<HideBox>();
        box.boxLid1 = &chest.AddChild("lid", {0, 2.5f, -1.4f});
        box.boxLid1Rotate = {-100, 0, 0};
        box.sitPos = &chest.AddChild("sit", {0, 0.5f, 0});
        box.outPos = &chest.AddChild("out", {0, 0, 4});
        chest.SetActive(true);
        return box;
    }

    // Wired while switched off, as the chest is. The seat hangs below the sled and so moves along
    // with it, whereas the exit hangs below the root and stays put.
    Slide& SlideBeside() {
        SceneObject& root = SceneObject::Create("slide");
        root.SetActive(false);
        root.SetPosition({-2, 0.5f, 0});
        MakeSensed(root);
        Slide& slide = root.Add<Slide>();
        slide.train = &root.AddChild("sled");
        slide.sitPos = &slide.train->AddChild("sit", {0, 0.5f, 0});
        slide.outPos = &root.AddChild("out", {-6, 0, 0});
        // These points repeat the root's own x and y, unlike the seat and exit, which are given as
        // offsets from their parents.
        slide.listPos = {{-2, 0.5f, -4}, {-2, 0.5f, -8}};
        root.SetActive(true);
        return slide;
    }
};

TEST_F(PanelWiringTest, AChestOffersItsHideButtonAndCountsTheHideDownOnTheGauge) {
    Character& user = User(kUserHider);
    user.IsPlayer = true;
    HideBox& box = ChestBeside();
    // No offer is made by the test: the button has to come up through the user's sensor within
    // these two steps.
    Step(2);
    ASSERT_TRUE(Shown(panel->hideBtn)) << "the sensor found the chest";
    EXPECT_EQ(panel->hideText->text, "Hide in");

    panel->hideBtn->Click();
    Run(1.2);
    ASSERT_TRUE(box.EffectableInside());
    EXPECT_TRUE(panel->alertTimeHide->IsActive()) << "the hide-time gauge runs while the user hides";
    Run(2);
    // A band and not an exact value, because the gauge started at some moment during the 1.2 s
    // before the user was found inside.
    EXPECT_LT(panel->imgTimeCounter->fillAmount, 0.85f);
    EXPECT_GT(panel->imgTimeCounter->fillAmount, 0.6f);
    // That is 0.6 s, or 36 frames at 60 a second, which brings the time since the click to 3.8 s.
    Run(36.0 / 60.0);
    EXPECT_TRUE(Shown(panel->hideBtn)) << "offered again once the lid has shut";
    EXPECT_EQ(panel->hideText->text, "Push out");

    panel->hideBtn->Click();
    // Read straight after the click, before any time passes, while leaving the box is given
    // another 1.5 s.
    EXPECT_FALSE(panel->alertTimeHide->IsActive()) << "the gauge goes at once";
    Run(1.5);
    EXPECT_FALSE(box.EffectableInside());
    // Being killable again shows that the protection of the box does not outlast the hiding.
    EXPECT_TRUE(user.CanDie());
}

TEST_F(PanelWiringTest, ARideShowsItsButtonWhileTheUserIsByItAndWithdrawsIt) {
    Character& user = User(kUserHider);
    user.IsPlayer = true;
    Slide& slide = SlideBeside();
    Step(2);
    ASSERT_TRUE(Shown(panel->slideBtn));
    // The slide is wrapped as the interface, so that both sides of the comparison have the same
    // type.
    EXPECT_EQ(panel->currentInteractable, Ref<IInteractable>(&slide));
    // Moves the user about 20 units from the slide; the second that follows lets the sensor lose
    // it and the panel take the button back.
    user.SetPosition({0, 0, 20});
    Run(1);
    EXPECT_FALSE(Shown(panel->slideBtn)) << "withdrawn when the user walks off";
}

}  // namespace
