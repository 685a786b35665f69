#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "content/sounds/CombatSounds.h"
#include "content/sounds/SoundResources.h"
#include "content/sounds/SoundTable.h"
#include "content/worldprops/WorldPieces.h"
#include "core/sound/SoundData.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/WavFile.h"
#include "engine/audio/synth/Limiter.h"
#include "gameplay/props/OutdoorSoundManager.h"
#include "support/EngineTest.h"

namespace {

/// -1 dBFS.
constexpr float kCeiling = 0.891f;

const std::vector<AudioClipPtr>& TableClips() {
    static const std::vector<AudioClipPtr> clips = [] {
        SceneObject& object = SceneObject::Create("table");
        SoundData& data = object.Add<SoundData>();
        FillSoundTable(data);
        std::vector<AudioClipPtr> all = data.AllClips();
        object.DestroyNow();
        return all;
    }();
    return clips;
}

std::vector<AudioClipPtr> CombatClips() {
    std::vector<AudioClipPtr> clips;
    for (int style = 0; style < 4; ++style) clips.push_back(CombatSounds::Shot(style));
    for (auto make :
         {&CombatSounds::Hit, &CombatSounds::Ouch, &CombatSounds::ThiefFall, &CombatSounds::Coin, &CombatSounds::Build,
          &CombatSounds::Upgrade, &CombatSounds::TrapSnap, &CombatSounds::Reload, &CombatSounds::Reward}) {
        clips.push_back(make());
    }
    return clips;
}

/// The largest step between neighbouring samples in [from, to).
float LargestStep(const std::vector<int16_t>& s, size_t from, size_t to) {
    int largest = 0;
    for (size_t i = std::max<size_t>(from, 1); i < to; ++i) largest = std::max(largest, std::abs(s[i] - s[i - 1]));
    return largest / 32767.0f;
}

bool IsLoop(const AudioClip& clip, const SoundData& data) {
    std::set<const AudioClip*> loops = {data.bgmLoop.get()};
    for (const auto* list : {&data.bgmInGames, &data.AudioFerris, &data.AudioTrain, &data.AudioSlide}) {
        for (const AudioClipPtr& loop : *list) loops.insert(loop.get());
    }
    return loops.contains(&clip);
}

/// The loudness of a clip's loudest twentieth of a second, in dB below full scale.
float LoudnessDb(const AudioClip& clip) {
    std::vector<float> samples(clip.Samples().begin(), clip.Samples().end());
    for (float& sample : samples) sample /= 32767;
    return 20 * std::log10(Limiter::Loudness(samples, clip.SampleRate()));
}

/// The root mean square of a clip from `from` to `to` seconds, in dB below full scale; silence past its end.
float RmsDb(const AudioClip& clip, double from, double to) {
    const std::vector<int16_t>& s = clip.Samples();
    const size_t first = static_cast<size_t>(from * clip.SampleRate());
    const size_t last = static_cast<size_t>(to * clip.SampleRate());
    double sum = 0;
    for (size_t i = first; i < last && i < s.size(); ++i) sum += (s[i] / 32767.0) * (s[i] / 32767.0);
    return 10 * std::log10(std::max(sum / std::max<size_t>(last - first, 1), 1e-12));
}

struct Levels {
    float quietest;
    float median;
    float loudest;
};

/// The root mean square of a loop's quietest, middling and loudest stretches of `seconds`, in dB below full scale:
/// of those starting from `from` seconds, taken round the seam, for `span` seconds, or the whole loop.
Levels LevelsRound(const AudioClip& loop, float seconds, double from = 0, double span = 0) {
    const std::vector<int16_t>& s = loop.Samples();
    const size_t window = static_cast<size_t>(seconds * loop.SampleRate());
    if (s.empty()) return {-120, -120, -120};
    const auto length = static_cast<double>(s.size());
    const double rate = loop.SampleRate();
    const size_t first = static_cast<size_t>(std::fmod(std::fmod(from * rate, length) + length, length));
    const size_t count = span > 0 ? static_cast<size_t>(span * rate) : s.size();
    std::vector<double> levels;
    for (size_t start = 0; start < count; start += loop.SampleRate() / 100) {
        double sum = 0;
        for (size_t i = 0; i < window; ++i) {
            const double v = s[(first + start + i) % s.size()] / 32767.0;
            sum += v * v;
        }
        levels.push_back(sum / window);
    }
    std::sort(levels.begin(), levels.end());
    const auto db = [](double power) { return static_cast<float>(10 * std::log10(std::max(power, 1e-12))); };
    return {db(levels.front()), db(levels[levels.size() / 2]), db(levels.back())};
}

/// The loudness of a loop's loudest 400 ms: how loud something that goes on is heard, where a twentieth of a second
/// measures only its sharpest beat.
float SustainedDb(const AudioClip& loop) {
    return LevelsRound(loop, 0.4f).loudest;
}

class SoundTableTest : public EngineTest {};

TEST_F(SoundTableTest, EveryEntryHasAClipOfItsOwn) {
    const std::vector<AudioClipPtr>& clips = TableClips();
    std::set<std::string> names;
    std::set<std::vector<int16_t>> sounds;
    for (const AudioClipPtr& clip : clips) {
        ASSERT_TRUE(clip) << "an entry after \"" << (names.empty() ? "" : *names.rbegin()) << "\" is empty";
        EXPECT_TRUE(names.insert(clip->Name()).second) << clip->Name();
        EXPECT_TRUE(sounds.insert(clip->Samples()).second) << clip->Name() << " sounds like another";
    }
    for (const AudioClipPtr& clip : CombatClips()) EXPECT_TRUE(sounds.insert(clip->Samples()).second) << clip->Name();

    SceneObject& object = SceneObject::Create("table");
    SoundData& data = object.Add<SoundData>();
    FillSoundTable(data);
    EXPECT_EQ(data.AudioHideBox.size(), 4u);
    for (const auto* kind : {&data.baby, &data.daddy, &data.mommy}) EXPECT_EQ(kind->steps.size(), 2u);
    for (const auto* set : {&data.AudioTrampoline, &data.AudioTrampolineEnd, &data.AudioFerris, &data.AudioFerrisStart,
                            &data.AudioFerrisEnd, &data.AudioTrain, &data.AudioTrainStart, &data.AudioTrainEnd,
                            &data.AudioSlide, &data.AudioSlideStart, &data.AudioSlideEnd}) {
        EXPECT_EQ(set->size(), 2u) << "a hider's clip and a seeker's";
    }
    EXPECT_EQ(data.bgmInGames.size(), 2u);
}

TEST_F(SoundTableTest, ClipsStayUnderTheCeilingAndStartAndEndWithoutAClick) {
    SceneObject& object = SceneObject::Create("table");
    SoundData& data = object.Add<SoundData>();
    FillSoundTable(data);
    std::vector<AudioClipPtr> clips = TableClips();
    const std::vector<AudioClipPtr> combat = CombatClips();
    clips.insert(clips.end(), combat.begin(), combat.end());

    // TIPTOE_SOUND_DIR keeps the clips as WAV files, to listen to and to measure.
    const char* keep = std::getenv("TIPTOE_SOUND_DIR");
    if (keep) std::filesystem::create_directories(keep);
    const size_t ms = AudioClip::kDefaultRate / 1000;
    for (const AudioClipPtr& clip : clips) {
        SCOPED_TRACE(clip->Name());
        if (keep) WavFile::Write(std::filesystem::path(keep) / (clip->Name() + ".wav"), *clip);
        const std::vector<int16_t>& s = clip->Samples();
        ASSERT_GT(s.size(), 20 * ms);
        EXPECT_LE(clip->Peak(), kCeiling);
        EXPECT_GT(clip->Peak(), 0.1f) << "heard at all";
        double sum = 0;
        for (int16_t v : s) sum += v;
        EXPECT_LT(std::abs(sum / s.size()) / 32767, 0.01) << "no offset";
        if (IsLoop(*clip, data)) {
            // Round the seam the wave moves no more than it does anywhere near it.
            const float seam = std::abs(s.front() - s.back()) / 32767.0f;
            const float around = std::max(LargestStep(s, 1, 5 * ms), LargestStep(s, s.size() - 5 * ms, s.size()));
            EXPECT_LE(seam, around * 1.5f + 1e-3f);
            EXPECT_GT(clip->Length(), 1.5);
        } else {
            EXPECT_EQ(s.front(), 0);
            EXPECT_EQ(s.back(), 0);
            // A click is a step out of all proportion to the wave that follows: a bright strike may start steeply.
            const float body = LargestStep(s, ms, 20 * ms);
            EXPECT_LT(LargestStep(s, 0, ms), std::max(0.1f, 1.2f * body));
            EXPECT_LT(LargestStep(s, s.size() - ms, s.size()), 0.05f);
        }
    }
    // The sting has died away before its loop cuts in, and the footsteps last a whole pair of steps.
    EXPECT_LT(data.bgmStart->Length(), SoundManager::kStartClipWait);
    // It rings on until shortly before, though: play should not open on a second of silence.
    EXPECT_GT(RmsDb(*data.bgmStart, SoundManager::kStartClipWait - 0.6, SoundManager::kStartClipWait - 0.45), -45);
    for (const auto* kind : {&data.baby, &data.daddy, &data.mommy}) {
        EXPECT_NEAR(kind->steps[0]->Length(), 0.5, 0.002);
        EXPECT_NEAR(kind->steps[1]->Length(), 0.34, 0.002);
    }
}

TEST_F(SoundTableTest, TheResourceBuildsAWiredPlayerThatStartsTheLobbyTune) {
    Audio::Open(AudioOutput::Loopback);
    DefineSoundResources();
    const Ref<SoundManager> sound = SoundManager::Instance();
    ASSERT_TRUE(sound);
    const Ref<SoundData> data = SoundData::Instance();
    ASSERT_TRUE(data);
    EXPECT_EQ(&data->Object(), &sound->Object());
    for (const Ref<AudioSource>& source : {sound->bgMusic, sound->fxSound, sound->fxSoundFootStep, sound->bgFxSound}) {
        ASSERT_TRUE(source);
        EXPECT_TRUE(source->output);
    }
    const GameMixers& mixers = GameMixers::Get();
    EXPECT_EQ(sound->fxMixer, mixers.effects);
    EXPECT_EQ(sound->bgMixer, mixers.music);
    EXPECT_EQ(sound->bgFxMixer, mixers.backgroundEffects);
    EXPECT_EQ(sound->bgMusic->output, mixers.music);
    EXPECT_EQ(sound->bgFxSound->output, mixers.backgroundEffects);

    Step();
    Audio::StartRecording();
    Run(1);
    const AudioClipPtr mix = Audio::StopRecording();
    EXPECT_EQ(sound->bgMusic->clip, data->bgmLoop);
    EXPECT_GT(mix->Peak(), 0.05f);
    EXPECT_LE(mix->Peak(), 1.0f);
}

TEST_F(SoundTableTest, ABusyFightOverTheMusicStaysBelowTheCeiling) {
    Audio::Open(AudioOutput::Loopback);
    DefineSoundResources();
    const Ref<SoundManager> sound = SoundManager::Instance();
    ASSERT_TRUE(sound);
    const Ref<SoundData> data = SoundData::Instance();
    Step();
    // In play: the sting, then a loop under the turned-down music group.
    sound->PlayMusic(false);
    Run(SoundManager::kStartClipWait + 0.6);
    sound->SettingMusicIngame(true);

    // Every gun and tower at once, thieves hit and falling, coins, a build, a disguise and a catch, all starting
    // together again and again: far more than a level makes, and all of it at full strength in the middle.
    std::vector<AudioClipPtr> fight = CombatClips();
    for (const AudioClipPtr& clip : {data->fxTransform, data->fxCatchBaby, data->fxWater, data->fxTouchGround,
                                     data->daddy.chase, data->baby.jump, data->AudioOpenDoor}) {
        fight.push_back(clip);
    }
    sound->PlayBgfxSound(data->AudioTrain[0], true);
    Audio::StartRecording();
    for (int volley = 0; volley < 6; ++volley) {
        for (const AudioClipPtr& clip : fight) sound->PlayFxSound(clip);
        sound->fxSoundFootStep->clip = data->baby.steps[1];
        sound->fxSoundFootStep->Play();
        Run(0.3);
    }
    Run(1);
    const AudioClipPtr mix = Audio::StopRecording();
    if (const char* keep = std::getenv("TIPTOE_SOUND_DIR")) {
        WavFile::Write(std::filesystem::path(keep) / "busy fight.wav", *mix);
    }
    EXPECT_LE(mix->Peak(), kCeiling) << "the mix clips";
    EXPECT_GT(mix->Peak(), 0.3f) << "the fight is heard";
}

TEST_F(SoundTableTest, TheMusicAndTheYardsAirSitUnderTheSoundsPlayedOverThem) {
    SceneObject& object = SceneObject::Create("table");
    SoundData& data = object.Add<SoundData>();
    FillSoundTable(data);
    float quietestFight = 0;
    for (const AudioClipPtr& clip : CombatClips()) quietestFight = std::min(quietestFight, LoudnessDb(*clip));

    struct Case {
        AudioClipPtr music;
        float group;  // the music group's level there, in dB
        float under;  // the quietest sound played over it
        float by;     // how far the music's loudest moment stays below that, in dB
    };
    // In the lobby a tap reads over the tune; in play the music group is turned down, well under the fight.
    std::vector<Case> cases = {{data.bgmLoop, SoundManager::MaxLevel, LoudnessDb(*data.fxButton), 1}};
    for (const AudioClipPtr& loop : data.bgmInGames) {
        cases.push_back({loop, SoundManager::kInGameMusicLevel, quietestFight, 8});
    }
    // The yard's breeze and birds loop on as long as the player is out there, under the voices too.
    const Ref<AudioSource> air = WorldProps::Ambience(object)._audioSource;
    ASSERT_TRUE(air && air->clip);
    cases.push_back({air->clip, SoundManager::MaxLevel, LoudnessDb(*data.baby.chase), 6});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.music->Name());
        EXPECT_LE(LoudnessDb(*test.music) + test.group, test.under - test.by);
    }
}

TEST_F(SoundTableTest, ARidesLoopIsHeardOverTheInGameMusicForAllTheRide) {
    SceneObject& object = SceneObject::Create("table");
    SoundData& data = object.Add<SoundData>();
    FillSoundTable(data);
    float music = -120;
    for (const AudioClipPtr& loop : data.bgmInGames) music = std::max(music, SustainedDb(*loop));
    music += SoundManager::kInGameMusicLevel;
    // A ride's loop of short beats with gaps between reads loud by its beats alone and sinks into the tune, and
    // under the other rides.
    float quietest = 0;
    float loudest = -120;
    for (const auto* rides : {&data.AudioFerris, &data.AudioTrain, &data.AudioSlide}) {
        for (const AudioClipPtr& loop : *rides) {
            SCOPED_TRACE(loop->Name());
            const float sustained = SustainedDb(*loop);
            EXPECT_GE(sustained, music + 6);
            quietest = std::min(quietest, sustained);
            loudest = std::max(loudest, sustained);
        }
    }
    EXPECT_LE(loudest - quietest, 1.5f) << "the rides are heard as loud as each other";
}

TEST_F(SoundTableTest, EveryLoopHoldsRoundItsSeam) {
    SceneObject& object = SceneObject::Create("table");
    SoundData& data = object.Add<SoundData>();
    FillSoundTable(data);
    const Ref<AudioSource> air = WorldProps::Ambience(object)._audioSource;
    ASSERT_TRUE(air && air->clip);
    if (const char* keep = std::getenv("TIPTOE_SOUND_DIR")) {
        std::filesystem::create_directories(keep);
        WavFile::Write(std::filesystem::path(keep) / (air->clip->Name() + ".wav"), *air->clip);
    }

    enum class Kind {
        Bed,        // held right round: its quietest stretch close to its loudest
        CalledBed,  // a bed with calls over it: its quietest stretch close to its middling one
        Tune,       // rests between phrases, but none at its seam deeper than those elsewhere
    };
    struct Case {
        AudioClipPtr loop;
        Kind kind;
        float window;  // seconds over which the level is taken
    };
    // A bed that swells and dies once a loop is heard as a pulse at the loop's length, however smooth its seam; a
    // ride's rhythm is taken over half a bar, every one as full as the next, the one across the seam too.
    std::vector<Case> cases;
    for (const AudioClipPtr& loop : data.AudioFerris) cases.push_back({loop, Kind::Bed, 0.1f});
    for (const AudioClipPtr& loop : data.AudioTrain) cases.push_back({loop, Kind::Bed, 2 * 60 / 148.0f});
    for (const AudioClipPtr& loop : data.AudioSlide) cases.push_back({loop, Kind::Bed, 2 * 60 / 118.0f});
    // The yard's breeze, with birds calling over it now and then.
    cases.push_back({air->clip, Kind::CalledBed, 0.4f});
    cases.push_back({data.bgmLoop, Kind::Tune, 0.1f});
    for (const AudioClipPtr& loop : data.bgmInGames) cases.push_back({loop, Kind::Tune, 0.1f});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.loop->Name());
        const std::vector<int16_t>& s = test.loop->Samples();
        ASSERT_GT(test.loop->Length(), 1.5);
        const Levels whole = LevelsRound(*test.loop, test.window);
        switch (test.kind) {
            case Kind::Bed: EXPECT_GE(whole.quietest, whole.loudest - 3); break;
            case Kind::CalledBed: EXPECT_GE(whole.quietest, whole.median - 3); break;
            case Kind::Tune: {
                const double length = test.loop->Length();
                const Levels seam = LevelsRound(*test.loop, test.window, -0.5 - test.window, 1 + test.window);
                const Levels elsewhere = LevelsRound(*test.loop, test.window, 0.5, length - 1 - test.window);
                EXPECT_GE(seam.quietest, elsewhere.quietest - 1);
                break;
            }
        }
        // The wave runs on round the seam: no step there larger than those beside it, and nothing clipped.
        const size_t ms = test.loop->SampleRate() / 1000;
        const float step = std::abs(s.front() - s.back()) / 32767.0f;
        const float around = std::max(LargestStep(s, 1, 5 * ms), LargestStep(s, s.size() - 5 * ms, s.size()));
        EXPECT_LE(step, around * 1.5f + 1e-3f);
        // Played from silence, it starts without a jump: on its wave's way through zero.
        EXPECT_LE(std::abs(s.front()) / 32767.0f, around * 1.5f + 1e-3f);
        EXPECT_LE(test.loop->Peak(), kCeiling);
    }
}

}  // namespace
