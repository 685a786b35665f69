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
