#include <cstring>

#include "engine/animation/Pose.h"
#include "support/EngineTest.h"

namespace {

bool SameBits(Vec4 a, Vec4 b) {
    return std::memcmp(&a, &b, sizeof(Vec4)) == 0;
}

}  // namespace

// The turns worked out once for a clip's rotation keys give every sampled rotation bit for bit as slerping the keys
// does: near and far turns, the long way round, keys that all but meet or are the same, and times off both ends.
TEST(PoseTest, RotationsSampleTheSameWithTheKeysTurnsFound) {
    const Quat turned = FromEuler({10, 20, 30});
    const Quat nudged = glm::normalize(Quat(turned.w, turned.x + 1e-5f, turned.y, turned.z));
    const std::vector<std::vector<Quat>> tracks = {
        {Quat(), FromEuler({0, 90, 0}), FromEuler({0, 180, 0}), FromEuler({170, -60, 5})},
        {turned, -FromEuler({15, 25, 20}), turned},
        {turned, nudged, nudged, turned},
        {FromEuler({0, 0, 179.9f}), FromEuler({0, 0, -179.9f})},
    };
    for (size_t t = 0; t < tracks.size(); ++t) {
        AnimationClip clip;
        clip.length = 1.5f;
        AnimationClip::BoneTrack& track = clip.tracks.emplace_back();
        track.bone = "Arm";
        for (size_t k = 0; k < tracks[t].size(); ++k) {
            track.rotations.push_back(
                {0.5f * static_cast<float>(k) * clip.length / static_cast<float>(tracks[t].size()), tracks[t][k]});
        }
        AnimationClip found = clip;
        found.FindTurns();
        ASSERT_EQ(found.tracks[0].turns.size() + 1, track.rotations.size());
        for (float seconds = -0.1f; seconds <= clip.length + 0.1f; seconds += 0.0137f) {
            Pose slerped;
            Pose quick;
            slerped.Reset(1);
            quick.Reset(1);
            slerped.AddClip(clip, seconds, {0}, 1);
            quick.AddClip(found, seconds, {0}, 1);
            EXPECT_TRUE(SameBits(slerped[0].rotation, quick[0].rotation)) << "track " << t << " at " << seconds;
        }
    }
}

// A written clip keys every track at the same times, and a pose finds its place among them once for the clip: every
// sampled part comes out bit for bit as when each list finds its own place. Tracks keyed otherwise find their own.
TEST(PoseTest, TracksKeyedAtTheSameTimesSampleAsEachAlone) {
    const auto keyed = [](int keys, float length, float nudge) {
        std::vector<float> times;
        for (int k = 0; k <= keys; ++k) times.push_back(length * static_cast<float>(k) / static_cast<float>(keys));
        times.back() += nudge;
        return times;
    };
    const struct {
        const char* clip;
        int scaleKeys;
        float scaleNudge;
        bool shared;
    } cases[] = {
        {"every track at the same times", 16, 0, true},
        {"the scales a key short", 15, 0, false},
        {"the last scale a hair late", 16, 1e-6f, false},
    };
    for (const auto& c : cases) {
        AnimationClip clip;
        clip.length = 0.8f;
        for (int b = 0; b < 3; ++b) {
            AnimationClip::BoneTrack& track = clip.tracks.emplace_back();
            track.bone = fmt::format("bone{}", b);
            for (const float time : keyed(16, clip.length, 0)) {
                track.positions.push_back({time, Vec3(time * static_cast<float>(b + 1), std::sin(time * 7), 0)});
                track.rotations.push_back(
                    {time, FromEuler({40 * std::sin(time * 9), 15.0f * static_cast<float>(b), 0})});
            }
        }
        for (const float time : keyed(c.scaleKeys, clip.length, c.scaleNudge)) {
            clip.tracks[1].scales.push_back({time, Vec3(1 + time)});
        }
        clip.FindTurns();
        EXPECT_EQ(!clip.keyTimes.empty(), c.shared) << c.clip;
        AnimationClip alone = clip;
        alone.keyTimes.clear();
        for (float seconds = -0.1f; seconds <= clip.length + 0.1f; seconds += 0.0113f) {
            Pose once;
            Pose each;
            once.Reset(3);
            each.Reset(3);
            once.AddClip(clip, seconds, {0, 1, 2}, 0.7f);
            each.AddClip(alone, seconds, {0, 1, 2}, 0.7f);
            for (size_t b = 0; b < 3; ++b) {
                EXPECT_TRUE(
                    SameBits(Vec4(once[b].position, once[b].positionWeight),
                             Vec4(each[b].position, each[b].positionWeight)) &&
                    SameBits(once[b].rotation, each[b].rotation) &&
                    SameBits(Vec4(once[b].scale, once[b].scaleWeight), Vec4(each[b].scale, each[b].scaleWeight)))
                    << c.clip << ", bone " << b << " at " << seconds;
            }
        }
    }
}
