/*
 * Plays levels through the driver's text commands and checks what the spots on a level's floor
 * give when the baby stands on them, along with the roll and reload buttons. IntoPlay comes first
 * in these tests: it sets the save, reaches play and takes the seekers out of it, and the helpers
 * that look up spots, the baby or a thief then read the live scene. Walking, tapping and ads go
 * through commands, while offers, thieves and many of the expected results are set or read on the
 * scene objects themselves. Waiting is done in quarter-second steps, with the condition asked
 * between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "combat/characters/Enemy.h"
#include "combat/characters/Player.h"
#include "combat/guns/Gun.h"
#include "combat/guns/PlayerAction.h"
#include "combat/popups/UpgradeTowerPopup.h"
#include "combat/spots/BulletSpot.h"
#include "combat/spots/GoldCollect.h"
#include "combat/spots/GunSpot.h"
#include "combat/spots/ReviveDetector.h"
#include "combat/spots/SkinSpot.h"
#include "combat/spots/TowerSpot.h"
#include "combat/spots/TrapSpot.h"
#include "combat/towers/Tower.h"
#include "combat/traps/Trap.h"
#include "core/flow/GameManager.h"
#include "core/level/LevelManager.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/ads/AdScreen.h"
#include "playtest/Driver.h"
#include "playtest/DriverSteps.h"
#include "services/ads/AdManager.h"

namespace {

using Json = nlohmann::json;
using DriverSteps::Answer;
using DriverSteps::Has;

// Unlike DriverSteps::RunUntil, the condition takes no state, so it can look at scene objects
// directly. It is asked before each step and once after the last: with 2 seconds that is eight
// steps and up to nine questions.
template <class Wanted>
bool RunUntil(playtest::Driver& driver, Wanted wanted, double seconds) {
    for (double spent = 0; spent < seconds; spent += 0.25) {
        if (wanted()) return true;
        Answer(driver, "run 0.25");
    }
    // The last step may be the one that brings it about, so the answer is asked for once more.
    return wanted();
}

// Asks for a new state on each call, so it can serve as a condition that is polled.
bool ButtonUp(playtest::Driver& driver, const std::string& button) {
    return Has(Answer(driver, "state")["buttons"], button);
}

// The JSON value converts to int on return, which throws if the state holds no number there.
int Gold(playtest::Driver& driver) {
    return Answer(driver, "state")["gold"];
}

// Two decimals are kept, so (1.234, 0, 5) becomes "goto 1.23 0.00 5.00" and the target can be
// 0.005 off on each axis.
std::string Goto(Vec3 at) {
    return fmt::format("goto {:.2f} {:.2f} {:.2f}", at.x, at.y, at.z);
}

// The player is kept among the level's hiders and is told apart by its type. The Ref is empty when
// none of them is a Player.
Ref<Player> User() {
    for (const Ref<Character>& hider : LevelManager::Instance->hiders) {
        if (const Ref<Player> player = hider.As<Player>()) return player;
    }
    return {};
}

/// Puts a thief where the test needs one, as if it had walked there; it catches nobody.
Ref<Enemy> BringThief(Vec3 at, bool catches = false) {
    for (const Ref<Character>& seeker : LevelManager::Instance->seekers) {
        const Ref<Enemy> thief = seeker.As<Enemy>();
        // Inactive living thieves are the free ones, since IntoPlay switches them all off. One
        // that is active is already in use, so a test must switch its thief off again before it
        // can be brought a second time.
        if (!thief || !thief->IsAlive() || thief->Object().IsActive()) continue;
        thief->CanKill = catches;
        thief->Object().SetActive(true);
        // The agent and the object are both moved, so that they agree on where the thief stands.
        if (const Ref<NavAgent> agent = thief->NavAgent()) agent->Warp(at);
        thief->Object().SetPosition(at);
        return thief;
    }
    // With no free thief left the Ref is empty, and callers assert on it before use.
    return {};
}

// Collects the spots that are in play at the moment of the call. The list does not follow later
// changes: a spot that is used up stays in it, which lets the trap test watch the same spot come
// back.
template <class Spot>
std::vector<Ref<Spot>> Spots() {
    std::vector<Ref<Spot>> found;
    for (const Ref<Spot>& spot : Scenes::FindAll<Spot>()) {
        if (spot->IsActiveAndEnabled()) found.push_back(spot);
    }
    return found;
}

// Returns a reference into the game's own table, not a copy. An unknown name throws, which fails
// the test at once instead of proving the wrong kind.
const TowerData& TowerRecord(const std::string& name) {
    for (const TowerData& data : GameManager::Instance->saveData.towerDataSo->towerDatas) {
        if (data.tower == name) return data;
    }
    throw std::runtime_error("no tower " + name);
}

// Trap kinds are rows of weapon data, matched by their trap field.
const WeaponData& TrapRecord(const std::string& name) {
    for (const WeaponData& data : GameManager::Instance->saveData.weaponDataSo->weaponTraps) {
        if (data.trap == name) return data;
    }
    throw std::runtime_error("no trap " + name);
}

/// A spot draws its offer when the scene is built; the test puts the kind it proves in its place.
void Offer(TowerSpot& spot, const TowerData& data) {
    // The accessor gives a const reference to the spot's own offer, so casting the const away
    // overwrites that offer in place. CallUpdateInfo follows the write so that it works from the
    // new record.
    const_cast<TowerData&>(spot.OfferedTower()) = data;
    spot.CallUpdateInfo();
}

// Like the tower's version, this must run before the baby reaches the spot, because what is
// offered then is what gets bought.
void Offer(TrapSpot& spot, const WeaponData& data) {
    const_cast<WeaponData&>(spot.OfferedTrap()) = data;
    spot.CallUpdateInfo();
}

/// From a fresh save with coins to spend, into play on a level, the first touch made.
void IntoPlay(playtest::Driver& driver, int level, int gold) {
    // The level and the coins must be in the store before the way to the lobby begins, so that the
    // game starts from them.
    DriverSteps::SaveAtLevel(level);
    KeyValueStore::Current().SetInt("GOLD", gold);
    // Ads are set not to fill here, so no app-open card has to be closed on the way.
    ASSERT_TRUE(Has(DriverSteps::ToTheLobby(driver, false)["buttons"], "UiMainLobby.btnTapToPlay"));
    DriverSteps::TapPlay(driver);
    ASSERT_TRUE(RunUntil(
        driver, [&] { return Answer(driver, "state")["state"] == "IN_GAME"; }, 10));
    // The first touch of a run takes away the hint that asks for it and brings the controls on.
    Answer(driver, "run 2");
    Answer(driver, "touch down 1 320 410");
    Answer(driver, "touch up 1 320 410");
    Answer(driver, "run 0.5");
    // From here on ads fill again, so that rewarded videos can load for the pick-up tests.
    Answer(driver, "ads fill");
    // The thieves wait out of play until a test brings one where it needs it: hunting the baby, they would catch
    // it or shove it off its spot, and shot down they would end the level.
    for (const Ref<Character>& thief : LevelManager::Instance->seekers) thief->Object().SetActive(false);
}

// A tower less than 1 away counts as the one built on that spot. The Ref is empty until then, so
// callers can poll it.
Ref<Tower> TowerAt(Vec3 at) {
    for (const Ref<Tower>& tower : Scenes::FindAll<Tower>()) {
        if (glm::distance(tower->Object().Position(), at) < 1) return tower;
    }
    return {};
}

/// Builds the offered tower by standing on its spot, proves it at work and upgrades it twice through its popup.
void BuildAndUpgrade(playtest::Driver& driver, TowerSpot& spot, const TowerData& record) {
    SCOPED_TRACE(record.tower);
    const Vec3 at = spot.Object().Position();
    Offer(spot, record);
    // The coins are read before the walk, because arriving on the spot is what spends them.
    const int gold = Gold(driver);
    Answer(driver, Goto(at));
    Ref<Tower> tower;
    // The condition also stores the tower it finds, so the variable is set once the wait succeeds.
    ASSERT_TRUE(RunUntil(
        driver, [&] { return (tower = TowerAt(at)) && tower->IsActive(); }, 5));
    EXPECT_EQ(Gold(driver), gold - record.priceInShop);
    // It belongs to the level, and goes with it.
    EXPECT_EQ(&tower->Object().OwningScene(), &spot.Object().OwningScene());
    const Ref<Player> baby = User();
    ASSERT_TRUE(baby);
    // A buff tower is proved by the damage bonus it gives the baby, any other kind by the harm it
    // does to a thief.
    if (record.towerType == TowerType::Buff) {
        // The baby stands inside the drum's range.
        EXPECT_TRUE(RunUntil(
            driver, [&] { return baby->DamageBuffed() == tower->CurrentTowerData().Damage; }, 2));
    } else {
        // The thief stands at half the tower's range: with a range of 8 it is 4 away along z. The
        // wait is 3 seconds plus the record's fireRate.
        const Ref<Enemy> thief = BringThief(at + Vec3(0, 0, record.towerStat.range * 0.5f));
        ASSERT_TRUE(thief);
        EXPECT_TRUE(RunUntil(
            driver, [&] { return thief->Health() < thief->MaxHealth(); }, 3 + record.towerStat.fireRate))
            << "its shots reach the thief";
        // Out of play again, the thief can be brought for the next tower.
        thief->Object().SetActive(false);
    }
    // Standing beside the tower brings its popup: two upgrades for coins, and the top level closes it.
    if (!ButtonUp(driver, "UpgradeTowerPopup.upgradeButton")) {
        // Walking 4 away and back makes the baby arrive afresh when the popup did not come up by
        // itself after the building.
        Answer(driver, Goto(at + Vec3(4, 0, 0)));
        Answer(driver, Goto(at));
    }
    for (const int level : {2, 3}) {
        ASSERT_TRUE(RunUntil(
            driver, [&] { return ButtonUp(driver, "UpgradeTowerPopup.upgradeButton"); }, 2));
        const int before = Gold(driver);
        // The price is read before the tap, because the upgrade moves CurrentTowerData on to the
        // next level.
        const int price = tower->CurrentTowerData().CoinToUpgrade;
        Answer(driver, "tap UpgradeTowerPopup.upgradeButton");
        EXPECT_EQ(tower->CurrentLevel(), level);
        EXPECT_EQ(Gold(driver), before - price);
    }
    EXPECT_FALSE(ButtonUp(driver, "UpgradeTowerPopup.upgradeButton"));
    // Both upgrades add a share of the base damage and do not compound: a base of 10 with an
    // upgradePercent of 0.2 ends at 10 * (1 + 0.4) = 14, not 14.4.
    EXPECT_FLOAT_EQ(tower->CurrentTowerData().Damage,
                    record.towerStat.damage * (1 + 2 * record.towerStat.upgradePercent));
}

// The parameter is a list of tower names built in one level, the first name on the first spot and
// so on.
class TowerRoadTest : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(TowerRoadTest, EachTowerKindBuiltOnTheCottagesSpotsWorksAndUpgradesTwice) {
    playtest::Driver driver({});
    IntoPlay(driver, 2, 5000);
    const std::vector<Ref<TowerSpot>> spots = Spots<TowerSpot>();
    ASSERT_GE(spots.size(), GetParam().size());
    for (size_t i = 0; i < GetParam().size(); ++i) BuildAndUpgrade(driver, *spots[i], TowerRecord(GetParam()[i]));
    EXPECT_EQ(Answer(driver, "state")["faults"], 0);
}

// The kinds are split into short lists because a list may not be longer than the level's active
// tower spots. Each list plays in a driver of its own.
INSTANTIATE_TEST_SUITE_P(Kinds, TowerRoadTest,
                         testing::Values(std::vector<std::string>{"TowerGunRiffle", "TowerGunGatling"},
                                         std::vector<std::string>{"TowerGunSniper", "TowerRobotGun"},
                                         std::vector<std::string>{"TowerThrow", "TowerStraightWay"},
                                         std::vector<std::string>{"TowerBuff"}));

TEST(BuildPopupRoadTest, PausingPutsAwayTheTowerUpgradeAndResumingLeavesItAway) {
    playtest::Driver driver({});
    IntoPlay(driver, 2, 5000);
    const std::vector<Ref<TowerSpot>> spots = Spots<TowerSpot>();
    ASSERT_FALSE(spots.empty());
    const Vec3 at = spots[0]->Object().Position();
    Offer(*spots[0], TowerRecord("TowerGunRiffle"));
    Answer(driver, Goto(at));
    ASSERT_TRUE(RunUntil(
        driver, [&] { return TowerAt(at) && TowerAt(at)->IsActive(); }, 5));
    // The popup has to be up before the pause, or its absence afterwards would prove nothing.
    if (!ButtonUp(driver, "UpgradeTowerPopup.upgradeButton")) {
        Answer(driver, Goto(at + Vec3(4, 0, 0)));
        Answer(driver, Goto(at));
    }
    ASSERT_TRUE(RunUntil(
        driver, [&] { return ButtonUp(driver, "UpgradeTowerPopup.upgradeButton"); }, 2));

    Answer(driver, "tap UIGameplay.btnSetting");
    // The popup object itself is asked, since a button missing from the state could also mean that
    // the pause screen covers it.
    EXPECT_FALSE(UpgradeTowerPopup::Instance()->Object().IsActive()) << "not left behind the pause";
    Answer(driver, "tap UIGameplay.btnResume");
    Answer(driver, "run 0.5");
    // The baby has not moved off the spot, so this shows that standing there does not bring the
    // popup back after the pause.
    EXPECT_FALSE(ButtonUp(driver, "UpgradeTowerPopup.upgradeButton"));
    EXPECT_EQ(Answer(driver, "state")["faults"], 0);
}

Ref<Trap> TrapNear(Vec3 at) {
    for (const Ref<Trap>& trap : Scenes::FindAll<Trap>()) {
        // Heights are multiplied away, so a trap at (2, 0.4, 3) is at distance 0 from a spot at
        // (2, 0, 3). Traps that have fired are passed over, so a spent one is not taken for a new
        // one.
        if (!trap->HasFired() && glm::distance(trap->Object().Position() * Vec3(1, 0, 1), at * Vec3(1, 0, 1)) < 1) {
            return trap;
        }
    }
    return {};
}

/// What a trap of the kind leaves the thief in, besides the damage.
StateEnemy StateAfter(const WeaponData& record) {
    // The name is tested before the type, so a bear trap gives Injure whatever its trapType says.
    // Normal at the end means that there is no special state to wait for.
    if (record.trap.starts_with("BearTrap")) return StateEnemy::Injure;
    if (record.trapType == TrapType::Stun) return StateEnemy::Stun;
    if (record.trapType == TrapType::Fall) return StateEnemy::Fall;
    return StateEnemy::Normal;
}

class TrapRoadTest : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(TrapRoadTest, EachTrapKindBuiltOnTheCottagesSpotsFiresOnceAndItsSpotComesBack) {
    playtest::Driver driver({});
    IntoPlay(driver, 2, 5000);
    const std::vector<Ref<TrapSpot>> spots = Spots<TrapSpot>();
    ASSERT_GE(spots.size(), GetParam().size());
    std::vector<Ref<Trap>> traps;
    // The first pass buys every trap and the second sets them off, so no thief is about while the
    // baby is building.
    for (size_t i = 0; i < GetParam().size(); ++i) {
        const WeaponData& record = TrapRecord(GetParam()[i]);
        const Vec3 at = spots[i]->Object().Position();
        Offer(*spots[i], record);
        const int gold = Gold(driver);
        Answer(driver, Goto(at));
        Ref<Trap> trap;
        ASSERT_TRUE(RunUntil(
            driver, [&] { return static_cast<bool>(trap = TrapNear(at)); }, 4))
            << record.trap;
        EXPECT_EQ(Gold(driver), gold - record.priceInShop) << record.trap;
        // A spot leaves play once its trap is bought, and the end of the test waits for its
        // return.
        EXPECT_FALSE(spots[i]->Object().IsActive()) << record.trap;
        EXPECT_EQ(&trap->Object().OwningScene(), &spots[i]->Object().OwningScene()) << record.trap;
        traps.push_back(trap);
        // Off the trap before a thief comes: the baby does not set it off.
        Answer(driver, Goto(at + Vec3(5, 0, 0)));
        EXPECT_FALSE(trap->HasFired()) << record.trap;
    }
    for (size_t i = 0; i < traps.size(); ++i) {
        const WeaponData& record = TrapRecord(GetParam()[i]);
        SCOPED_TRACE(record.trap);
        const Ref<Enemy> thief = BringThief(traps[i]->Object().Position() * Vec3(1, 0, 1));
        ASSERT_TRUE(thief);
        const StateEnemy wanted = StateAfter(record);
        // Starts true for a trap that leaves no special state, so that only the damage is waited
        // for.
        bool seen = wanted == StateEnemy::Normal;
        EXPECT_TRUE(RunUntil(
            driver,
            [&] {
                // The state is remembered once seen, as it may be over before the health is found
                // lowered. Both must have happened, but not in the same step.
                seen = seen || thief->EnemyState() == wanted;
                return seen && thief->Health() < thief->MaxHealth();
            },
            2.5));
        EXPECT_TRUE(RunUntil(
            driver, [&] { return !traps[i]->Object().IsActive(); }, 2));
        EXPECT_TRUE(traps[i]->HasFired());
        thief->Object().SetActive(false);
    }
    // The spots come back with the same offer after their time.
    Answer(driver, "run 7");
    for (size_t i = 0; i < traps.size(); ++i) {
        EXPECT_TRUE(RunUntil(
            driver, [&] { return spots[i]->Object().IsActive(); }, 2))
            << GetParam()[i];
        // The offer is compared by name, to show that the spot has not drawn another kind while it
        // was away.
        EXPECT_EQ(spots[i]->OfferedTrap().trap, GetParam()[i]);
    }
    EXPECT_EQ(Answer(driver, "state")["faults"], 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, TrapRoadTest,
                         testing::Values(std::vector<std::string>{"TrapTacks", "StunTrapJelly"},
                                         std::vector<std::string>{"FallTrapBanana", "FallTrapMarbles"},
                                         std::vector<std::string>{"BearTrapToy"}));

/// Walks onto a pick-up spot. Its video may come up before the baby is in its middle, which ends the walk there.
void StepOn(playtest::Driver& driver, Vec3 at) {
    // Execute is used in place of Answer, which would fail the test when the walk is cut short and
    // the command is not ok.
    driver.Execute(Goto(at));
}

/// Off the spot the way the baby came, and back onto it.
void StepOffAndBack(playtest::Driver& driver, Vec3 at, Vec3 from) {
    // The point lies 7 from the spot, on the level, towards where the baby came from. For a spot
    // at (10, 0, 0) and a start at (4, 0, 8) the direction is (-0.6, 0, 0.8) and the point (5.8,
    // 0, 5.6). The two places must differ in x or z, or there is no direction to normalize.
    const Vec3 away = at + glm::normalize((from - at) * Vec3(1, 0, 1)) * 7.0f;
    Answer(driver, Goto(away));
    StepOn(driver, at);
}

bool VideoUp(playtest::Driver& driver) {
    return Answer(driver, "state")["ad"] == "rewarded";
}

/// Tries a pick-up three times: its video failing, its video closed early and its video watched. Only the last pays.
template <class Paid>
void TakeByVideo(playtest::Driver& driver, Vec3 at, double hold, Paid paid, const char* what) {
    SCOPED_TRACE(what);
    // Read before the first step onto the spot, since it gives the way off it for the later tries.
    const Vec3 from = User()->Object().Position();
    Answer(driver, "ads fail");
    StepOn(driver, at);
    // Waits 1.5 seconds beyond the time the spot asks the baby to stand, so the failing video has
    // been tried by then.
    Answer(driver, fmt::format("run {}", hold + 1.5));
    EXPECT_FALSE(paid()) << "a video that fails to show pays nothing";
    // The game says there was no video.
    EXPECT_TRUE(ButtonUp(driver, "UIPopup.btnClose"));
    if (ButtonUp(driver, "UIPopup.btnClose")) Answer(driver, "tap UIPopup.btnClose");
    // The next video loads in the meantime.
    Answer(driver, "ads fill");
    const auto ready = [] { return Vorlen::AdManager::Instance()->IsRewardReady(); };
    // The next try waits until a video is loaded, so that a missing one is not mistaken for a spot
    // that does not work.
    EXPECT_TRUE(RunUntil(driver, ready, 15));
    StepOffAndBack(driver, at, from);
    ASSERT_TRUE(RunUntil(
        driver, [&] { return VideoUp(driver); }, hold + 2))
        << glm::distance(User()->Object().Position(), at) << " " << Answer(driver, "state").dump();
    // One second is meant to fall short of the time that earns the reward, so closing now must pay
    // nothing.
    Answer(driver, "run 1");
    Answer(driver, "tap Ad.close");
    Answer(driver, "run 0.5");
    EXPECT_FALSE(paid()) << "a video closed early pays nothing";
    EXPECT_TRUE(RunUntil(driver, ready, 15));
    StepOffAndBack(driver, at, from);
    ASSERT_TRUE(RunUntil(
        driver, [&] { return VideoUp(driver); }, hold + 2));
    // Half a second past the time that earns the reward, so that the close comes after it.
    Answer(driver, fmt::format("run {}", AdScreen::kRewardAfter + 0.5));
    Answer(driver, "tap Ad.close");
    Answer(driver, "run 0.5");
    EXPECT_TRUE(paid()) << "a video watched to its end pays";
}

TEST(PickUpRoadTest, GunAndAmmunitionSpotsPayOnlyAfterTheirVideo) {
    playtest::Driver driver({});
    IntoPlay(driver, 2, 300);
    const Ref<Player> baby = User();
    ASSERT_TRUE(baby && baby->playerAction);
    // The gun is looked up on each call, because the gun spot changes which one is in hand.
    const auto gun = [&] { return baby->playerAction->CurrentWeapon().As<Gun>(); };
    ASSERT_TRUE(gun());

    const std::vector<Ref<BulletSpot>> ammo = Spots<BulletSpot>();
    ASSERT_FALSE(ammo.empty());
    const int reserve = gun()->WeaponData().remainMagazine;
    const int magazine = gun()->WeaponData().magazine;
    // Paid means at least one full magazine more in reserve: with 30 in reserve and a magazine of
    // 12, that is 42 or more.
    TakeByVideo(
        driver, ammo[0]->Object().Position(), ammo[0]->timeForGetBullet,
        [&] { return gun()->WeaponData().remainMagazine >= reserve + magazine; }, "ammunition");
    EXPECT_FALSE(ammo[0]->Object().IsActive());

    const std::vector<Ref<GunSpot>> guns = Spots<GunSpot>();
    ASSERT_FALSE(guns.empty());
    // The id is kept as a number before the pick-up, so it still names the old gun after the
    // change.
    const int held = gun()->WeaponData().id;
    TakeByVideo(
        driver, guns[0]->Object().Position(), guns[0]->timeForGetGun,
        [&] { return gun() && gun()->WeaponData().id != held; }, "gun");
    EXPECT_FALSE(guns[0]->IsActiveAndEnabled());

    EXPECT_EQ(Answer(driver, "state")["faults"], 0);
}

TEST(PickUpRoadTest, ASkinSpotDressesTheBabyOnlyAfterItsVideo) {
    playtest::Driver driver({});
    IntoPlay(driver, 2, 300);
    const Ref<Player> baby = User();
    ASSERT_TRUE(baby);
    const std::vector<Ref<SkinSpot>> skins = Spots<SkinSpot>();
    ASSERT_FALSE(skins.empty());
    // One flag for each body of the baby, true where that body is shown. An empty Ref counts as
    // not shown.
    const auto worn = [&] {
        std::vector<bool> shown;
        for (const Ref<SceneObject>& body : baby->characterRenderers) shown.push_back(body && body->IsActive());
        return shown;
    };
    const std::vector<bool> before = worn();
    TakeByVideo(
        driver, skins[0]->Object().Position(), skins[0]->timeForGetSkin,
        [&] { return !skins[0]->IsActiveAndEnabled(); }, "skin");
    // The spot's pictures stop where they were when the video paid: the baby wears that skin.
    const int pictured = skins[0]->skinIds[skins[0]->currentIndex] - 1;
    ASSERT_LT(pictured, static_cast<int>(worn().size()));
    EXPECT_TRUE(worn()[pictured]);
    // If the baby already wore the pictured skin, its look need not change, so the two are
    // compared only otherwise.
    if (!before[pictured]) {
        EXPECT_NE(worn(), before);
    }

    EXPECT_EQ(Answer(driver, "state")["faults"], 0);
}

TEST(PickUpRoadTest, CoinsInTheBigHouseFlyIntoTheBabysMagnetAndPayOnce) {
    playtest::Driver driver({});
    IntoPlay(driver, 4, 300);
    // Each coin pays its 50 once, as it lands in the baby's magnet.
    const std::vector<Ref<GoldCollect>> coins = Spots<GoldCollect>();
    ASSERT_FALSE(coins.empty());
    const int gold = Gold(driver);
    int paid = 0;
    for (const Ref<GoldCollect>& coin : coins) {
        // Counted before the check below, because a coin picked up on the way to another is
        // already gone but has paid since the gold was read.
        paid += coin->coinNumber;
        if (!coin->Object().IsActive()) continue;
        Answer(driver, Goto(coin->Object().Position() * Vec3(1, 0, 1)));
        EXPECT_TRUE(RunUntil(
            driver, [&] { return !coin->Object().IsActive(); }, 2));
    }
    Answer(driver, "run 0.5");
    // Exact equality catches a coin that pays twice as well as one that does not pay.
    EXPECT_EQ(Gold(driver), gold + paid);
    EXPECT_EQ(Answer(driver, "state")["faults"], 0);
}

TEST(PickUpRoadTest, ASleepingHiderIsWokenByItsRingAfterAVideo) {
    playtest::Driver driver({});
    IntoPlay(driver, 2, 300);
    // A thief beside a hider in the open lays it down asleep, and its ring opens.
    Ref<Character> hider;
    for (const Ref<Character>& one : LevelManager::Instance->hiders) {
        // Low height stands for being in the open. The loop does not stop at a match, so the last
        // fitting hider is taken.
        if (!one.As<Player>() && one->IsAlive() && one->Object().Position().y < 0.3f) hider = one;
    }
    ASSERT_TRUE(hider);
    // This thief is allowed to catch, unlike those of the other tests, and starts 1.5 from the
    // hider.
    const Ref<Enemy> thief = BringThief(hider->Object().Position() + Vec3(1.5f, 0, 0), true);
    ASSERT_TRUE(thief);
    Ref<ReviveDetector> ring;
    const auto open = [&] {
        // Looks only at rings in play and keeps the one it finds, so the ring is set when the wait
        // succeeds.
        for (const Ref<ReviveDetector>& one : Spots<ReviveDetector>()) ring = one;
        return static_cast<bool>(ring);
    };
    ASSERT_TRUE(RunUntil(driver, open, 20));
    EXPECT_FALSE(hider->IsAlive());
    // The thief goes out of play before the revival, so it cannot catch the hider or the baby
    // again.
    thief->Object().SetActive(false);
    // Read after the catch, so the revival must bring it down by one.
    const int found = LevelManager::Instance->hiderFoundCount;
    Answer(driver, "run 1");
    StepOn(driver, ring->Object().Position());
    ASSERT_TRUE(RunUntil(
        driver, [&] { return VideoUp(driver); }, ring->timeForRevive + 2));
    Answer(driver, fmt::format("run {}", AdScreen::kRewardAfter + 0.5));
    Answer(driver, "tap Ad.close");
    Answer(driver, "run 0.5");
    EXPECT_TRUE(hider->IsAlive());
    EXPECT_EQ(LevelManager::Instance->hiderFoundCount, found - 1);
    EXPECT_FALSE(ring->Object().IsActive());
    EXPECT_EQ(Answer(driver, "state")["faults"], 0);
}

}  // namespace

TEST(GunPanelRoadTest, TheRollButtonRollsTheBabyAndCoolsDownAndReloadFillsTheMagazine) {
    playtest::Driver driver({});
    IntoPlay(driver, 2, 300);
    const Ref<Player> baby = User();
    ASSERT_TRUE(baby && baby->playerAction);
    const Ref<Gun> gun = baby->playerAction->CurrentWeapon().As<Gun>();
    ASSERT_TRUE(gun);
    Json state = Answer(driver, "state");
    ASSERT_TRUE(Has(state["buttons"], "ActionUI.rollButton")) << state.dump();
    ASSERT_TRUE(Has(state["buttons"], "ActionUI.reloadButton")) << state.dump();
    // The panel shows the bullets of the gun in hand, endless in reserve for the first gun.
    EXPECT_TRUE(std::any_of(state["texts"].begin(), state["texts"].end(), [](const Json& text) {
        return text.get<std::string>().find("∞") != std::string::npos;
    })) << state.dump();

    Answer(driver, "tap ActionUI.rollButton");
    // No time is run after the tap, so the roll must start with the tap itself.
    EXPECT_TRUE(baby->IsRolling());
    // The button cools down for ten seconds, then takes taps again.
    EXPECT_FALSE(Has(Answer(driver, "state")["buttons"], "ActionUI.rollButton"));
    // Twelve seconds leave two to spare over the cooling down.
    EXPECT_TRUE(Has(DriverSteps::RunUntilButton(driver, "ActionUI.rollButton", 12)["buttons"], "ActionUI.rollButton"));

    // The magazine is emptied directly, without shooting, so that the reload has something to
    // fill.
    gun->SetCurrentMagazine(0);
    Answer(driver, "tap ActionUI.reloadButton");
    EXPECT_EQ(gun->CurrentMagazine(), gun->WeaponData().magazine);
    EXPECT_EQ(Answer(driver, "state")["faults"], 0);
}
