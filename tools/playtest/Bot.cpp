#include "playtest/Bot.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "combat/characters/Enemy.h"
#include "combat/characters/Player.h"
#include "combat/popups/UpgradeTowerPopup.h"
#include "combat/spots/BuildSpot.h"
#include "combat/towers/Tower.h"
#include "combat/tutorial/TutorialTrackable.h"
#include "core/camera/CameraController.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameState.h"
#include "core/joysticks/RotationJoystick.h"
#include "core/level/LevelManager.h"
#include "core/progress/PlayerDataManager.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DragArea.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/characters/Character.h"
#include "gameplay/disguise/Effectable.h"
#include "gameplay/world/boxes/HideBox.h"
#include "platform/ads/AdScreen.h"
#include "platform/ads/AdsOnScreen.h"
#include "playtest/Driver.h"
#include "playtest/Watch.h"

namespace playtest {
namespace {

/// The look finger's id, clear of the ids scripts and taps use.
constexpr int kLookFinger = 41;
constexpr int kStartFinger = 42;
/// A decision in play covers this many frames.
constexpr int kPlayFrames = 6;
/// Thieves closer than this are run from.
constexpr float kTooClose = 14;
/// Random points tried for a wander, and the distance from the thieves past which any of them will do.
constexpr int kWanderTries = 6;
constexpr float kWanderGap = 30;
/// The distance kept from a thief while shooting it.
constexpr float kShootingRange = 22;
/// Seconds at a time scale of nought, with no ad up, that make the game stalled.
constexpr double kStalledSeconds = 60;
/// Seconds of play after which a level that has not ended is stalled: every level has a clock of a few minutes.
constexpr double kLongestLevel = 600;
/// Seconds of being steered without moving between jumps.
constexpr double kJumpEvery = 1.5;
/// How far from a goal off the mesh the mesh is looked for.
constexpr float kGoalReach = 8;
/// A seeker this close to a baby it has not caught tries the box the baby may hide in.
constexpr float kOpenReach = 6;
/// How far the look finger travels before it lifts and takes a fresh grip.
constexpr float kLookReach = 220;
/// A way's start this far across from the user's character leaves it off the walkable mesh.
constexpr float kOffMesh = 0.5f;
/// Seconds of a step another way, and the turns from the way it was held up on, tried one after another.
constexpr double kSidestepSeconds = 0.75;
constexpr float kSidestepTurns[] = {90, -90, 135, -135, 180};

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

/// The field part of a button's name, "btnCollectGold" of "UiWin.btnCollectGold#1", in lower case.
std::string Field(const std::string& name) {
    std::string field = name.substr(name.find('.') == std::string::npos ? 0 : name.find('.') + 1);
    field = field.substr(0, field.find('#'));
    return Lower(field);
}

bool Contains(const std::string& text, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(),
                       [&text](const char* word) { return text.find(word) != std::string::npos; });
}

/// What a player moves on from a screen with, best first; a popup's way out comes before what lies under it.
int Preference(const std::string& name) {
    const std::string field = Field(name);
    const std::string whole = Lower(name);
    // Settings, home and other detours a player on the way to the next level leaves alone, as well as the offers
    // that cost a video: those are taken now and then, by chance.
    if (Contains(field, {"setting", "home", "shop", "skin", "spin", "wheel", "earn", "rate", "privacy", "policy",
                         "restore", "remove", "sound", "music", "vibrat", "language", "backpack"})) {
        return -1;
    }
    if (Contains(field, {"x3", "x2", "skiplevel", "reward", "video", "watch", "free"})) return -2;
    if (whole == "consent.accept") return 100;
    if (whole == "ad.close") return 95;
    // A plain "no", as the break's "btnNo", turns an offer down too.
    std::string_view word = field;
    for (const std::string_view prefix : {"btn", "bt"}) {
        if (word.starts_with(prefix)) {
            word.remove_prefix(prefix.size());
            break;
        }
    }
    if (word == "no" ||
        Contains(field, {"nothanks", "no_thanks", "pass", "later", "close", "back", "cancel", "exit", "skip"})) {
        return 80;
    }
    if (Contains(field, {"disagree", "decline"})) return 0;
    if (Contains(field, {"resume", "continue", "collect", "claim", "ok", "accept", "agree", "next", "done", "retry"})) {
        return 70;
    }
    if (Contains(field,
                 {"taptoplay", "play", "start", "go", "hider", "hide", "seek", "choose", "select", "use", "open"})) {
        return 60;
    }
    return 0;
}

/// The direction's yaw in degrees, clockwise from +Z seen from above.
float Yaw(Vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

float Pitch(Vec3 direction) {
    const float length = glm::length(direction);
    return length > 1e-4f ? glm::degrees(std::asin(std::clamp(direction.y / length, -1.0f, 1.0f))) : 0;
}

/// From -180 to 180.
float Wrap(float degrees) {
    degrees = std::fmod(degrees + 180, 360.0f);
    if (degrees < 0) degrees += 360;
    return degrees - 180;
}

Ref<SceneObject> CameraObject() {
    const Ref<GameManager> game = GameManager::Instance;
    if (game && game->mainCamera && game->mainCamera->Camera()) return &game->mainCamera->Camera()->Object();
    if (const Ref<Camera> main = Camera::Main()) return &main->Object();
    return {};
}

/// The movement stick while it takes a finger.
Ref<Joystick> MovementStick() {
    const Ref<Joystick> stick = Joystick::Named("Movement");
    return stick && stick->IsActiveAndEnabled() ? stick : Ref<Joystick>();
}

std::string StateName() {
    return GameStateNow();
}

/// The centre of a shown button in pixels from the top left, when a finger landing there reaches it.
std::optional<Vec2> ReachablePoint(const Selectable& button) {
    if (!button.IsActiveAndEnabled() || !button.IsInteractable()) return std::nullopt;
    const Ref<RectTransform> rect = button.Get<RectTransform>();
    if (!rect) return std::nullopt;
    const Vec2 pixels = rect->CanvasCenter() * Canvas::Scale();
    const Ref<Component> handler = UiSystem::HandlerAt(pixels);
    if (!handler || handler.Get() != &button) return std::nullopt;
    return Vec2(pixels.x, Input::ScreenSize().y - pixels.y);
}

int ObjectsUnder(const SceneObject& object) {
    int count = 1;
    for (int i = 0; i < object.ChildCount(); ++i) count += ObjectsUnder(object.Child(i));
    return count;
}

int ObjectsOf(const Scene& scene) {
    int count = 0;
    for (const SceneObject* root : scene.Roots()) count += ObjectsUnder(*root);
    return count;
}

/// Counts the objects under that one, itself too, by their kind: the names from its scene's root down.
void CountKindsUnder(const SceneObject& object, std::string& kind, std::unordered_map<std::string, int>& counts) {
    const size_t length = kind.size();
    kind += '/';
    kind += object.Name();
    ++counts[kind];
    for (int i = 0; i < object.ChildCount(); ++i) CountKindsUnder(object.Child(i), kind, counts);
    kind.resize(length);
}

/// The objects outside the level's scene whose kinds are not yet in `met`, which then holds them.
int CountFirstMet(const Scene& levelScene, std::unordered_set<std::string>& met) {
    std::unordered_map<std::string, int> kinds;
    const auto countKinds = [&kinds](const Scene& scene) {
        for (const SceneObject* root : scene.Roots()) {
            std::string kind = scene.Name();
            CountKindsUnder(*root, kind, kinds);
        }
    };
    countKinds(Scenes::Kept());
    for (const Ref<Scene>& scene : Scenes::Open()) {
        if (scene.Get() != &levelScene) countKinds(*scene);
    }
    int count = 0;
    for (const auto& [kind, objects] : kinds) {
        if (met.insert(kind).second) count += objects;
    }
    return count;
}

}  // namespace

Bot::Bot(Driver& driver, Watch& watch, uint64_t seed)
    : driver_(driver), watch_(watch), random_(seed), glance_(driver.Glance()) {}

void Bot::Advance(int frames) {
    for (int i = 0; i < frames; ++i) {
        driver_.Step(1);
        clock_ += Driver::kFrame;
        sinceLook_ += Driver::kFrame;
        if (sinceLook_ >= 0.25) {
            watch_.Look(sinceLook_);
            sinceLook_ = 0;
        }
    }
}

void Bot::CountResult() {
    const Ref<LevelManager> level = LevelManager::Instance;
    if (level && level != started_ && level->IsStarted()) {
        started_ = level;
        startedAt_ = clock_;
        startObjects_ = Scenes::ObjectCount();
        startLasting_ = startObjects_ - ObjectsOf(level->Object().OwningScene());
        // Kinds met at a level left without a result are told with the next play that has one.
        startFirstMet_ += CountFirstMet(level->Object().OwningScene(), kindsMet_);
        startHeap_ = HeapBytes();
        startLevel_ = GameManager::Instance ? GameManager::Instance->CurrentLevel() : 0;
        startDisplayLevel_ = PlayerDataManager::Instance ? PlayerDataManager::Instance->GetDataLevel().displayLevel : 0;
    }
    if (!level || level == counted_ || level->Result == Quenda::LevelResult::NotDecided) return;
    counted_ = level;
    const bool won = level->Result == Quenda::LevelResult::Win;
    ++(won ? wins_ : losses_);
    Played played;
    played.won = won;
    if (level == started_) {
        played.seconds = clock_ - startedAt_;
        played.objects = startObjects_;
        played.lastingObjects = startLasting_;
        played.firstMetObjects = std::exchange(startFirstMet_, 0);
        played.heapBytes = startHeap_;
    }
    played.scene = level->Object().OwningScene().BuildIndex();
    // The level as it began: a win moves the progress on to the next at once.
    if (level == started_) {
        played.level = startLevel_;
        played.displayLevel = startDisplayLevel_;
    } else {
        if (GameManager::Instance) played.level = GameManager::Instance->CurrentLevel();
        if (PlayerDataManager::Instance) played.displayLevel = PlayerDataManager::Instance->GetDataLevel().displayLevel;
    }
    played_.push_back(played);
}

bool Bot::Tap(const std::string& name) {
    std::string problem;
    if (!UiSystem::Tap(name, problem)) return false;
    Advance(2);
    return true;
}

void Bot::Play(double seconds) {
    PlayUntil(clock_ + seconds, 0);
}

bool Bot::PlayLevels(int levels, double seconds) {
    const int results = wins_ + losses_ + levels;
    PlayUntil(clock_ + seconds, results);
    return wins_ + losses_ >= results;
}

void Bot::PlayUntil(double end, int results) {
    while (clock_ < end) {
        CountResult();
        if (results > 0 && wins_ + losses_ >= results) break;
        if (started_ && started_ != counted_ && clock_ - startedAt_ > kLongestLevel && longReported_ != started_) {
            longReported_ = started_;
            const int level =
                PlayerDataManager::Instance ? PlayerDataManager::Instance->GetDataLevel().displayLevel : 0;
            watch_.Report(fmt::format("stalled: level {} has been in play for {:.0f} s without an end, in {}", level,
                                      clock_ - startedAt_, StateName()));
            // Levels that are counted cannot wait for it.
            if (results > 0) break;
        }
        const std::vector<std::string> buttons = UiSystem::ReachableButtons();
        if (const std::optional<std::string_view> ad = AdOnScreen()) {
            LetGo();
            AnswerAd(*ad);
            continue;
        }
        // The bot closes every pause it comes upon: a game that stays still for a minute cannot be played on.
        const double before = clock_;
        const Ref<LevelManager> level = LevelManager::Instance;
        const bool playing = StateName() == "IN_GAME" && level && level->IsStarted() &&
                             level->Result == Quenda::LevelResult::NotDecided && level->player &&
                             level->player->IsAlive() && Time::Scale() > 0 && MovementStick();
        // A popup over the level is answered before play goes on.
        const bool popup =
            std::any_of(buttons.begin(), buttons.end(), [](const std::string& name) { return Preference(name) >= 70; });
        if (playing && !popup) {
            PlayLevel(buttons);
        } else {
            LetGo();
            UseScreens(buttons);
        }
        still_ = Time::Scale() > 0 ? 0 : still_ + (clock_ - before);
        if (still_ >= kStalledSeconds && !stillReported_) {
            stillReported_ = true;
            watch_.Report(fmt::format("stalled: the game has stood still for {:.0f} s in {}, whatever was tapped",
                                      still_, StateName()));
        }
    }
    LetGo();
    CountResult();
}

void Bot::AnswerAd(std::string_view ad) {
    if (ad == "consent") {
        if (!Tap("Consent.accept")) Advance(6);
        return;
    }
    // A rewarded video is watched until it has paid, however the bot's turns were cut; the others are closed as
    // soon as they let a finger.
    if (ad == "rewarded" && !AdScreen::ForRun().Paid()) {
        Advance(6);
        return;
    }
    if (!Tap("Ad.close")) Advance(6);
}

void Bot::UseScreens(const std::vector<std::string>& buttons) {
    std::string screen = StateName();
    for (const std::string& name : buttons) screen += "|" + name;
    glance_.seconds = screen == glance_.screen ? glance_.seconds + 0.25 : 0;
    glance_.screen = screen;
    const double sameScreen = glance_.seconds;

    // A level without its controls waits for a first touch.
    const bool wayOn =
        std::any_of(buttons.begin(), buttons.end(), [](const std::string& name) { return Preference(name) > 0; });
    if (!wayOn && (StateName() == "IN_GAME" || StateName() == "PRE_START_GAME") && sinceStartTouch_ > 1) {
        sinceStartTouch_ = 0;
        const Vec2 middle = Input::ScreenSize() * 0.5f;
        Input::PutTouchDown(kStartFinger, middle);
        Advance(1);
        Input::LiftTouch(kStartFinger, middle);
    }
    sinceStartTouch_ += 0.25;
    if (buttons.empty()) {
        Advance(15);
        return;
    }
    // Screens animate in: give each a moment, as a person reads before tapping.
    if (sameScreen < 0.5) {
        Advance(15);
        return;
    }
    std::string best;
    int bestScore = -100;
    for (const std::string& name : buttons) {
        int score = Preference(name);
        // Now and then an offer for a video, as a player tempted by it.
        if (score == -2 && random_.Value() < 0.15f) score = 90;
        if (score > bestScore) {
            bestScore = score;
            best = name;
        }
    }
    // A screen that has not moved on: something else, as a person would try.
    if (sameScreen > 4 && sameScreen < 4.3) {
        best = buttons[static_cast<size_t>(random_.Range(0, static_cast<int>(buttons.size())))];
    } else if (bestScore < 0 && sameScreen < 8) {
        Advance(15);
        return;
    }
    if (!Tap(best)) Advance(6);
    Advance(13);
}

void Bot::PlayLevel(const std::vector<std::string>& buttons) {
    LevelManager& level = *LevelManager::Instance;
    const Vec3 at = level.player->Object().Position();
    sinceGoal_ += kPlayFrames * Driver::kFrame;
    sincePath_ += kPlayFrames * Driver::kFrame;
    sinceAction_ += kPlayFrames * Driver::kFrame;
    if (sinceGoal_ > 0.5) ChooseGoal(level, at);
    TapUpgradeWhenCheap();
    // At a hide box, the action button that the world shows near it. Seeking, beside a baby that cannot be reached,
    // the button that opens the box it hides in, when the world shows one.
    const bool atBox = hideBox_ && glm::distance(hideBox_->Position(), at) < 2.5f;
    const bool atHider =
        level.IsSeekMode() && goal_ && std::string_view(goalKind_) == "seek" && glm::distance(*goal_, at) < kOpenReach;
    if ((atBox || atHider) && sinceAction_ > 1.5) {
        for (const std::string& name : buttons) {
            const std::string lower = Lower(name);
            if (atBox ? Contains(lower, {"action", "hide", "interact", "use"})
                      : Contains(lower, {"hide", "interact"})) {
                sinceAction_ = 0;
                Tap(name);
                break;
            }
        }
    }
    for (int frame = 0; frame < kPlayFrames; ++frame) {
        if (!level.player || !LevelManager::Instance) break;
        const Vec3 now = level.player->Object().Position();
        Steer(now);
        Aim(level, now);
        Advance(1);
    }
    if (LevelManager::Instance.Get() == &level) WatchSteering(level, kPlayFrames * Driver::kFrame);
}

void Bot::WatchSteering(LevelManager& level, double seconds) {
    // Standing still on purpose, to shoot, to hide or on arrival, lets go of the stick; a baby that the game holds,
    // caught or in a box, is not steered.
    const Ref<Character> me = level.player;
    if (!me) return;
    const Vec3 at = me->Object().Position();
    // Across the ground: a jump on the spot goes nowhere.
    const Vec3 moved = at - steeredFrom_;
    if (!stickHeld_ || !me->CanMove() || glm::length(Vec2(moved.x, moved.z)) > Watch::kStillRadius) {
        steeredFrom_ = at;
        steeredStill_ = 0;
        return;
    }
    const double before = steeredStill_;
    steeredStill_ += seconds;
    // Held up by something low, as the rim of a sandpit, a player jumps.
    if (std::fmod(steeredStill_, kJumpEvery) < std::fmod(before, kJumpEvery)) {
        Tap("JumpJoystick.button");
        // Off the mesh, in a nook such as that between a swing's leg and its seat, the way starts from the nearest
        // mesh, which may lie past a gap too narrow to pass: a player tries another way out for a moment.
        if (!path_.empty() && corner_ < path_.size() &&
            glm::length(Vec2(path_.front().x - at.x, path_.front().z - at.z)) > kOffMesh) {
            const size_t turns = std::size(kSidestepTurns);
            sidestepHeading_ = Yaw(path_[corner_] - at) + kSidestepTurns[sidesteps_++ % turns];
            sidestepFor_ = kSidestepSeconds;
        }
    }
    if (steeredStill_ < Watch::kStuckSeconds || stuckReported_.Get() == &level) return;
    stuckReported_ = &level;
    const float left = goal_ ? glm::distance(*goal_, at) : 0;
    stuck_.push_back(fmt::format(
        "stuck: the user's character has been steered for {:.0f} s and stays at [{:.1f}, {:.1f}, {:.1f}], {:.1f} "
        "from where it is going ({}), in level {}",
        steeredStill_, at.x, at.y, at.z, left, goalKind_,
        PlayerDataManager::Instance ? PlayerDataManager::Instance->GetDataLevel().displayLevel : 0));
}

void Bot::ChooseGoal(LevelManager& level, Vec3 at) {
    sinceGoal_ = 0;
    const Ref<Character> me = level.player;
    std::optional<Vec3> goal;
    const char* kind = "wander";

    // The nearest living thief, and the nearest seeker of any kind when the user hides.
    Ref<Character> threat;
    float threatDistance = kInfinity;
    if (!level.IsSeekMode()) {
        for (const Ref<Character>& seeker : level.seekers) {
            if (!seeker || !seeker->IsAlive() || seeker == me) continue;
            // One that stands still, as a lesson's thief does, is no danger until it is upon the baby.
            const Ref<NavAgent> agent = seeker->NavAgent();
            const bool moving = !agent || glm::length(agent->Velocity()) > 0.3f || seeker->IsAttacking();
            const float d = glm::distance(seeker->Object().Position(), at);
            if (!moving && d > 5) continue;
            if (d < threatDistance) {
                threatDistance = d;
                threat = seeker;
            }
        }
    }
    Ref<Enemy> thief;
    float thiefDistance = kInfinity;
    for (const Ref<Enemy>& enemy : level.Enemies) {
        if (!enemy || !enemy->IsAlive()) continue;
        const float d = glm::distance(enemy->Object().Position(), at);
        if (d < thiefDistance) {
            thiefDistance = d;
            thief = enemy;
        }
    }
    const bool armed = level.Baby && level.Baby->IsHasGun();
    // How near the closest living thief stands to a point: a hider keeps its errands away from them.
    const auto thiefGap = [&level, &me](Vec3 point) {
        float gap = kInfinity;
        if (level.IsSeekMode()) return gap;
        for (const Ref<Character>& seeker : level.seekers) {
            if (seeker && seeker->IsAlive() && seeker != me)
                gap = std::min(gap, glm::distance(seeker->Object().Position(), point));
        }
        return gap;
    };

    if (level.IsSeekMode()) {
        // A baby in a hide box is sought from where the box lets its user out, in front of it.
        std::map<const Character*, Vec3> inBoxes;
        for (const Ref<HideBox>& box : Scenes::FindAll<HideBox>()) {
            const Ref<Effectable> inside = box->EffectableInside();
            if (inside && inside->character && box->outPos) inBoxes[inside->character.Get()] = box->outPos->Position();
        }
        float best = kInfinity;
        for (const Ref<Character>& hider : level.hiders) {
            if (!hider || !hider->IsAlive() || hider == me || hider->IsCaught) continue;
            const auto boxed = inBoxes.find(hider.Get());
            const Vec3 place = boxed != inBoxes.end() ? boxed->second : hider->Object().Position();
            const float d = glm::distance(place, at);
            if (d < best) {
                best = d;
                goal = place;
                kind = "seek";
            }
        }
    } else if (threat && threatDistance < kTooClose) {
        // Away from it, on the mesh, the farther the better among a few tries.
        // Keeps a way it has found while it still leads away; else the best of a few tries round the compass.
        const Vec3 from = threat->Object().Position();
        if (goal_ && std::string_view(goalKind_) == "flee" && glm::distance(*goal_, at) > 2 &&
            glm::distance(*goal_, from) > glm::distance(at, from)) {
            goal = goal_;
        }
        std::vector<Vec3> seekers;
        for (const Ref<Character>& seeker : level.seekers) {
            if (seeker && seeker->IsAlive() && seeker != me) seekers.push_back(seeker->Object().Position());
        }
        float best = -kInfinity;
        for (int i = 0; i < 12 && !goal; ++i) {
            const Vec3 direction = FromEuler({0, i * 30.0f + random_.Range(0.0f, 15.0f), 0}) * kForward;
            NavHit hit;
            if (!NavMesh::SamplePosition(at + direction * 15.0f, 5, hit)) continue;
            // Only ways that lead off from the thief: a player runs away from it, not round it.
            const Vec3 away = at - from;
            if (glm::dot(Vec2(hit.position.x - at.x, hit.position.z - at.z),
                         glm::normalize(Vec2(away.x, away.z) + 1e-4f)) < 4)
                continue;
            NavPath path;
            if (!NavMesh::CalculatePath(at, hit.position, path) || path.corners.size() < 2) continue;
            const float length = path.Length();
            if (length < 6 || length > 35) continue;
            // Never past a seeker: the closest the way comes to any of them counts most.
            float closest = kInfinity;
            float end = kInfinity;
            for (const Vec3& seeker : seekers) {
                end = std::min(end, glm::distance(hit.position, seeker));
                for (size_t corner = 1; corner < path.corners.size(); ++corner) {
                    for (int step = 1; step <= 4; ++step) {
                        const Vec3 on = glm::mix(path.corners[corner - 1], path.corners[corner], step / 4.0f);
                        closest = std::min(closest, glm::distance(on, seeker));
                    }
                }
            }
            const float score = std::min(closest, 12.0f) * 3 + std::min(end, 40.0f);
            if (score > best) {
                best = score;
                goal = hit.position;
            }
        }
        if (goal) kind = "flee";
    }
    if (!goal) {
        // A lesson's marker, which the level waits for the player to reach.
        float best = kInfinity;
        for (const Ref<TutorialTrackable>& marker : Scenes::FindAll<TutorialTrackable>()) {
            if (!marker->IsActiveAndEnabled() || !marker->GetCanBeTracked()) continue;
            const float d = glm::distance(marker->Position(), at);
            if (d < best) {
                best = d;
                goal = marker->Position();
                kind = "lesson";
            }
        }
    }
    if (!goal && !level.IsSeekMode()) {
        // A spot it can pay for, near enough to reach.
        const int gold = GameManager::Instance ? GameManager::Instance->Profile.GetGold() : 0;
        float best = 40;
        for (const Ref<BuildSpot>& spot : Scenes::FindAll<BuildSpot>()) {
            if (!spot->IsActiveAndEnabled() || spot->IsReward() || gold <= 0) continue;
            if (thiefGap(spot->Object().Position()) < kTooClose) continue;
            const float d = glm::distance(spot->Object().Position(), at);
            if (d < best) {
                best = d;
                goal = spot->Object().Position();
                kind = "build";
            }
        }
        // A tower it can raise a level, when the coins are there.
        for (const Ref<Tower>& tower : Scenes::FindAll<Tower>()) {
            if (goal || tower->CurrentLevel() >= Tower::kTopLevel) continue;
            if (gold < (tower->CurrentLevel() + 1) * Tower::kCoinsPerLevel * 2) continue;
            const Vec3 place = tower->Object().Position();
            if (glm::distance(place, at) < 30) {
                goal = place + glm::normalize(at - place + Vec3(1e-3f, 0, 0)) * 2.0f;
                kind = "upgrade";
            }
        }
    }
    if (!goal && thief && armed) {
        // Close enough to shoot, not so close as to be caught.
        if (thiefDistance > kShootingRange) {
            // Up to the range and no nearer: walking on to where it stood meets it halfway.
            const Vec3 from = thief->Object().Position();
            goal = from + glm::normalize(at - from) * kShootingRange;
            kind = "fight";
        } else {
            goal = at;
            kind = "shoot";
        }
    }
    if (!goal && !level.IsSeekMode()) {
        // A free hide box away from the seekers.
        float best = -kInfinity;
        hideBox_ = {};
        for (const Ref<HideBox>& box : Scenes::FindAll<HideBox>()) {
            if (!box->IsActiveAndEnabled() || box->EffectableInside()) continue;
            const Vec3 place = box->outPos ? box->outPos->Position() : box->Object().Position();
            const float score =
                (threat ? glm::distance(place, threat->Object().Position()) : 0) - glm::distance(place, at) * 0.5f;
            if (score > best) {
                best = score;
                goal = place;
                hideBox_ = &box->Object();
                kind = "hide";
            }
        }
    }
    if (!goal) {
        // Somewhere else on the mesh, away from seekers, now and then.
        if (goal_ && std::string_view(goalKind_) == "wander" && glm::distance(*goal_, at) > 1.5f) {
            goal = goal_;
        } else {
            // The farthest from the thieves of a few points, not one that walks into them.
            float widest = -1;
            for (int i = 0; i < kWanderTries; ++i) {
                Vec3 point;
                if (!NavMesh::RandomPoint(point)) continue;
                const float gap = std::min(thiefGap(point), kWanderGap);
                if (gap > widest) {
                    widest = gap;
                    goal = point;
                }
            }
        }
        kind = "wander";
    }
    if (goal && (!goal_ || glm::distance(*goal, *goal_) > 1)) sincePath_ = 1e9;
    goal_ = goal;
    goalKind_ = kind;
}

void Bot::Steer(Vec3 at) {
    const Ref<Joystick> stick = MovementStick();
    if (!goal_ || !stick) {
        LetGo();
        return;
    }
    const Ref<SceneObject> camera = CameraObject();
    const float cameraYaw = camera ? camera->Euler().y : 0;
    if (sidestepFor_ > 0) {
        sidestepFor_ -= Driver::kFrame;
        // Then a fresh way from wherever the step has led.
        if (sidestepFor_ <= 0) sincePath_ = 1e9;
        const float heading = sidestepHeading_ - cameraYaw;
        stick->Hold(Vec2(std::sin(glm::radians(heading)), std::cos(glm::radians(heading))));
        stickHeld_ = true;
        return;
    }
    if (sincePath_ > 1) {
        sincePath_ = 0;
        NavPath path;
        path_.clear();
        corner_ = 0;
        // A goal off the mesh, in the air between floors or inside furniture, is walked to from the mesh nearest
        // to it; a straight line to it leads into walls.
        NavHit near;
        const bool found =
            NavMesh::CalculatePath(at, *goal_, path) ||
            (NavMesh::SamplePosition(*goal_, kGoalReach, near) && NavMesh::CalculatePath(at, near.position, path));
        if (found && path.corners.size() > 1) {
            path_ = path.corners;
            corner_ = 1;
        } else {
            path_ = {at, *goal_};
            corner_ = 1;
        }
    }
    while (corner_ < path_.size()) {
        const Vec3 to = path_[corner_] - at;
        if (glm::length(Vec2(to.x, to.z)) > 0.6f) break;
        ++corner_;
    }
    const bool standing = std::string_view(goalKind_) == "shoot";
    if (corner_ >= path_.size() || standing) {
        if (stickHeld_) stick->Hold(Vec2(0));
        stickHeld_ = false;
        return;
    }
    const Vec3 to = path_[corner_] - at;
    const float heading = Yaw(to) - cameraYaw;
    stick->Hold(Vec2(std::sin(glm::radians(heading)), std::cos(glm::radians(heading))));
    stickHeld_ = true;
}

void Bot::Aim(LevelManager& level, Vec3 at) {
    Ref<Enemy> thief;
    float best = kInfinity;
    for (const Ref<Enemy>& enemy : level.Enemies) {
        if (!enemy || !enemy->IsAlive()) continue;
        const float d = glm::distance(enemy->Object().Position(), at);
        if (d < best) {
            best = d;
            thief = enemy;
        }
    }
    const Ref<SceneObject> camera = CameraObject();
    Vec3 look;
    if (thief && best < 25) {
        const Vec3 eye = level.player->Face() ? level.player->Face()->Position() : at + Vec3(0, 1, 0);
        look = thief->Object().Position() + Vec3(0, 1.0f, 0) - eye;
    } else if (goal_) {
        // With nobody to shoot, along the way, level.
        look = *goal_ - at;
        look.y = 0;
    }
    if (!camera || glm::length(look) < 0.5f) {
        if (lookDown_) {
            Input::LiftTouch(kLookFinger, lookAt_);
            lookDown_ = false;
        }
        return;
    }
    AimAlong(look, static_cast<bool>(thief));
}

bool Bot::AimAlong(Vec3 look, bool pitch) {
    const Ref<SceneObject> camera = CameraObject();
    if (!camera) return false;
    const Vec3 forward = camera->Forward();
    const float yawError = Wrap(Yaw(look) - Yaw(forward));
    const float pitchError = pitch ? Pitch(look) - Pitch(forward) : 0;
    if (std::abs(yawError) < 1.5f && std::abs(pitchError) < 1.5f) return true;
    if (!lookDown_) {
        const std::optional<Vec2> point = LookPadPoint();
        if (!point) return false;
        lookStart_ = lookAt_ = *point;
        Input::PutTouchDown(kLookFinger, lookAt_);
        lookDown_ = true;
        return false;
    }
    // About 0.19 degrees of heading for each pixel across a 1280-wide screen; half the error a frame.
    const float perPixel = 300.0f / (Input::ScreenSize().x * 1.25f);
    const Vec2 move(std::clamp(yawError * 0.5f / perPixel, -60.0f, 60.0f),
                    std::clamp(-pitchError * 1.5f, -20.0f, 20.0f));
    if (glm::length(lookAt_ + move - lookStart_) > kLookReach) {
        Input::LiftTouch(kLookFinger, lookAt_);
        lookDown_ = false;
        return false;
    }
    lookAt_ += move;
    Input::MoveTouch(kLookFinger, lookAt_);
    return false;
}

bool Bot::WalkTo(Vec3 target, float reach, double seconds) {
    LetGo();
    goal_ = target;
    goalKind_ = "walk";
    bool arrived = false;
    for (double waited = 0; waited <= seconds; waited += Driver::kFrame) {
        const Ref<LevelManager> level = LevelManager::Instance;
        if (!level || !level->player) break;
        const Vec3 at = level->player->Object().Position();
        if (glm::distance(at, target) <= reach) {
            arrived = true;
            break;
        }
        Steer(at);
        Advance(1);
        sincePath_ += Driver::kFrame;
    }
    LetGo();
    Advance(1);
    return arrived;
}

bool Bot::FaceTowards(Vec3 point, double seconds) {
    LetGo();
    bool facing = false;
    double sinceTouch = 1e9;
    for (double waited = 0; waited <= seconds; waited += Driver::kFrame, sinceTouch += Driver::kFrame) {
        const Ref<SceneObject> camera = CameraObject();
        if (!camera) break;
        // The first run's hint keeps the controls off until the screen is touched, as a player would.
        if (!lookDown_ && !LookPadPoint() && sinceTouch > 1) {
            sinceTouch = 0;
            const Vec2 middle = Input::ScreenSize() * 0.5f;
            Input::PutTouchDown(kStartFinger, middle);
            Advance(1);
            Input::LiftTouch(kStartFinger, middle);
        }
        if (AimAlong(point - camera->Position(), true)) {
            facing = true;
            break;
        }
        Advance(1);
    }
    LetGo();
    Advance(1);
    return facing;
}

void Bot::LetGo() {
    if (lookDown_) {
        Input::LiftTouch(kLookFinger, lookAt_);
        lookDown_ = false;
    }
    if (stickHeld_) {
        if (const Ref<Joystick> stick = Joystick::Named("Movement")) stick->Hold(Vec2(0));
        stickHeld_ = false;
    }
    goal_.reset();
    path_.clear();
    sinceGoal_ = sincePath_ = 1e9;
    sidestepFor_ = 0;
}

void Bot::TapUpgradeWhenCheap() {
    const Ref<UpgradeTowerPopup> popup = UpgradeTowerPopup::Instance();
    if (!popup || !popup->IsShown() || !popup->upgradeButton) return;
    // Coins, not a video: the coin mark shows.
    if (!popup->coinImage || !popup->coinImage->Object().IsActiveInHierarchy()) return;
    const std::optional<Vec2> point = ReachablePoint(*popup->upgradeButton);
    if (!point || sinceAction_ < 1) return;
    sinceAction_ = 0;
    Input::PutTouchDown(kStartFinger, *point);
    Input::LiftTouch(kStartFinger, *point);
    Advance(2);
}

std::optional<Vec2> Bot::LookPadPoint() const {
    const Ref<RotationJoystick> pad = RotationJoystick::Instance;
    if (!pad || !pad->dragArea || !pad->IsActiveAndEnabled()) return std::nullopt;
    const Vec2 size = Input::ScreenSize();
    // Middle height, from the middle rightwards: clear of the stick on the left and the buttons at the edges.
    for (const float fx : {0.55f, 0.45f, 0.65f, 0.35f, 0.7f, 0.3f}) {
        for (const float fy : {0.5f, 0.4f, 0.6f, 0.3f}) {
            const Vec2 fromBottom(size.x * fx, size.y * fy);
            const Ref<Component> handler = UiSystem::HandlerAt(fromBottom);
            if (handler && handler.Get() == pad->dragArea.Get()) return Vec2(fromBottom.x, size.y - fromBottom.y);
        }
    }
    return std::nullopt;
}

std::vector<std::string> GrowthBetweenLevels(const std::vector<Bot::Played>& levels) {
    // What outlasts a level, such as pools that fill up to what the busiest level needs, settles after a few
    // levels; so does the heap where a scene is played again, once its meshes and sounds are made. Growth is a rise
    // that goes on: the middle third of the plays holds more than the first third did at the most, and the last
    // third more than the first two, give or take a little. A single step, such as a screen made the first time it
    // is needed, is not; nor are two such steps in a handful of plays, so it takes two plays a third to tell. The
    // objects of the level's own scene go with it, and differ from level to level.
    //
    // Early in a career level after level brings a screen or a pool met for the first time, and such steps follow
    // one another. So the objects of a kind first met after the first play are counted in every play before it
    // too, as many as there were when it was met: only kinds already met can rise. Objects kept past their level,
    // a list appended each level or a pool that never stops growing add to a kind met before.
    constexpr double kObjectSlack = 10;
    constexpr double kHeapSlack = 4 << 20;
    constexpr double kShare = 0.01;
    std::vector<std::string> findings;
    const auto check = [&findings](const std::vector<double>& values, double slack, const auto& describe) {
        if (values.size() < 6) return;
        const size_t early = values.size() - values.size() / 3;
        const size_t first = early / 2;
        double most = 0;
        for (size_t i = 0; i < first; ++i) most = std::max(most, values[i]);
        double middle = 0;
        for (size_t i = first; i < early; ++i) middle = std::max(middle, values[i]);
        if (first > 0 && middle <= most + std::max(slack, most * kShare)) return;
        most = std::max(most, middle);
        for (size_t i = early; i < values.size(); ++i) {
            if (values[i] > most + std::max(slack, most * kShare)) {
                findings.push_back(describe(i, values[i], most));
                return;
            }
        }
    };
    std::vector<const Bot::Played*> all;
    std::vector<double> lasting;
    std::map<int, std::vector<const Bot::Played*>> ofScene;
    std::map<int, std::vector<double>> heapOfScene;
    int metLater = 0;
    for (const Bot::Played& played : levels) {
        if (played.objects <= 0) continue;
        // The first play's objects are all met there.
        if (!all.empty()) metLater += played.firstMetObjects;
        all.push_back(&played);
        lasting.push_back(played.lastingObjects - metLater);
        ofScene[played.scene].push_back(&played);
        heapOfScene[played.scene].push_back(played.heapBytes);
    }
    for (double& count : lasting) count += metLater;
    check(lasting, kObjectSlack, [&all](size_t i, double now, double most) {
        return fmt::format(
            "growth: {} objects outlast the levels at the start of play {} (level {}), {:.0f} more of the kinds "
            "met before than at the most in the plays before the last third",
            all[i]->lastingObjects, i + 1, all[i]->displayLevel, now - most);
    });
    for (const auto& entry : ofScene) {
        const auto& plays = entry.second;
        check(heapOfScene[entry.first], kHeapSlack, [scene = entry.first, &plays](size_t i, double now, double most) {
            return fmt::format(
                "growth: {:.1f} MiB of heap at the start of level {} in scene {}, {:.1f} MiB at "
                "the most in its plays before the last third",
                now / (1 << 20), plays[i]->displayLevel, scene, most / (1 << 20));
        });
    }
    return findings;
}

}  // namespace playtest
