#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"

class LevelManager;
class SceneObject;

namespace playtest {

class Driver;
class Watch;
struct ScreenGlance;

/// Plays like a fair player who has read nothing: it taps the buttons a person would, found by their names, lets ads
/// run and closes them, and in a level walks by the stick, turns the camera with the look pad, runs from thieves,
/// shoots the nearest one, builds at spots it can pay for, upgrades towers and hides or seeks as the level asks. It
/// reads the world through the game's own objects and acts only through fingers, keys and the stick.
class Bot {
public:
    Bot(Driver& driver, Watch& watch, uint64_t seed);

    /// A level as the bot ended it.
    struct Played {
        int level = 0;
        int displayLevel = 0;
        int scene = 0;
        bool won = false;
        /// From the first frame of play to the result.
        double seconds = 0;
        /// Live scene objects and heap bytes at the first frame of play, and the objects that outlast the level:
        /// those of every other scene and the kept ones.
        int objects = 0;
        int lastingObjects = 0;
        /// Of those, the ones of a kind met for the first time in this bot's plays, such as a screen's rows made
        /// when it was first shown; a kind is the object's name and those of its parents. All of them at the first
        /// play.
        int firstMetObjects = 0;
        double heapBytes = 0;
    };

    /// Plays for that many seconds of the simulated clock.
    void Play(double seconds);
    /// Plays on, losing or winning, until that many more levels have ended or the seconds are up; true when they
    /// have ended.
    bool PlayLevels(int levels, double seconds);

    int Wins() const { return wins_; }
    int Losses() const { return losses_; }
    const std::vector<Played>& Levels() const { return played_; }
    /// One line a level for the user's character held still for 20 s while the bot steered it: a stall of the bot
    /// or of the world round it. Not a violation, since a baby cornered by a thief holds still as well.
    const std::vector<std::string>& Stuck() const { return stuck_; }

    /// Walks the user's character there by the stick, along a path; true once within `reach` units, false when the
    /// seconds are up or there is nobody to walk. Lets go of the stick either way.
    bool WalkTo(Vec3 target, float reach, double seconds);
    /// Drags the look pad until the camera aims at the point, within a degree and a half; false when the seconds
    /// are up first. Lifts the finger either way.
    bool FaceTowards(Vec3 point, double seconds);

private:
    /// Plays until the clock reaches `end` or that many levels have ended in all, with 0 for no such limit.
    void PlayUntil(double end, int results);
    /// Steps frames, letting the watch look every quarter second.
    void Advance(int frames);
    void CountResult();
    /// Taps a reachable button by its name; false when no finger reaches it.
    bool Tap(const std::string& name);
    /// One decision on a screen with no play going on; steps a little.
    void UseScreens(const std::vector<std::string>& buttons);
    void AnswerAd(std::string_view ad);
    /// A quarter second of play, steering every frame.
    void PlayLevel(const std::vector<std::string>& buttons);
    void ChooseGoal(LevelManager& level, Vec3 at);
    /// Walks towards the goal along a path; lets go of the stick on arrival.
    void Steer(Vec3 at);
    void Aim(LevelManager& level, Vec3 at);
    /// One drag step of the look pad towards aiming along `look`; true when it already aims there.
    bool AimAlong(Vec3 look, bool pitch);
    void LetGo();
    void TapUpgradeWhenCheap();
    /// Jumps when the stick has held for a moment and the user's character has not moved; notes it stuck when that
    /// has lasted as long as an AI character may stand while meaning to walk.
    void WatchSteering(LevelManager& level, double seconds);
    /// A point of the look pad where a finger lands on it, in pixels from the top left.
    std::optional<Vec2> LookPadPoint() const;

    Driver& driver_;
    Watch& watch_;
    RandomGenerator random_;
    int wins_ = 0;
    int losses_ = 0;
    double clock_ = 0;
    double sinceLook_ = 0;
    Ref<LevelManager> counted_;
    /// The level in play and when its play began.
    Ref<LevelManager> started_;
    double startedAt_ = 0;
    int startObjects_ = 0;
    int startLasting_ = 0;
    int startFirstMet_ = 0;
    /// The kinds of the lasting objects met at the starts of play so far.
    std::unordered_set<std::string> kindsMet_;
    int startLevel_ = 0;
    int startDisplayLevel_ = 0;
    double startHeap_ = 0;
    std::vector<Played> played_;
    /// The level last reported for lasting too long.
    Ref<LevelManager> longReported_;
    /// Where the user's character stood when the stick last moved it, the seconds of play it has been held since
    /// without moving it, and the level last reported for that.
    Vec3 steeredFrom_;
    double steeredStill_ = 0;
    Ref<LevelManager> stuckReported_;
    std::vector<std::string> stuck_;

    // Screens.
    /// The screen last seen and for how long, kept by the driver over the bot's runs.
    ScreenGlance& glance_;
    /// Seconds of the game standing still with no ad up, and whether that has been told.
    double still_ = 0;
    bool stillReported_ = false;

    // Play.
    std::optional<Vec3> goal_;
    const char* goalKind_ = "";
    double sinceGoal_ = 1e9;
    std::vector<Vec3> path_;
    size_t corner_ = 0;
    double sincePath_ = 1e9;
    /// A step another way out of a nook off the mesh: its heading in degrees, its seconds left, and the steps taken,
    /// each turned from the way held up on by the next of the turns.
    float sidestepHeading_ = 0;
    double sidestepFor_ = 0;
    int sidesteps_ = 0;
    Ref<SceneObject> hideBox_;
    double sinceStartTouch_ = 1e9;
    double sinceAction_ = 1e9;
    // The look finger.
    bool lookDown_ = false;
    Vec2 lookStart_;
    Vec2 lookAt_;
    bool stickHeld_ = false;
};

/// "growth" findings over levels played one after another: objects that outlast the levels, or heap where the
/// same scene is played again, that keep rising instead of settling.
std::vector<std::string> GrowthBetweenLevels(const std::vector<Bot::Played>& levels);

}  // namespace playtest
