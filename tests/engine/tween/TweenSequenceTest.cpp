/*
 * Checks how a sequence lays tweens, intervals and callbacks out on one timeline and plays them as
 * a unit. Callbacks made by Note record a word and the game time, so a test can compare both the
 * order and the moment of each call. Further tests cover start values, loops, and what ends when a
 * part's target or the sequence's owner is destroyed.
 */
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace {

class TweenSequenceTest : public EngineTest {
protected:
    SceneObject& box = SceneObject::Create("box");
    std::vector<std::pair<std::string, double>> calls;

    /// Notes the word and the game time of the call.
    std::function<void()> Note(std::string word) {
        // Holds its own copy of the word, and reads the clock when it is called, not when it is
        // made.
        return [this, word] { calls.emplace_back(word, Time::Now()); };
    }

    std::string Words() const {
        std::string words;
        for (const auto& [word, time] : calls) words += word;
        return words;
    }

    // Gives the time of the first call with that word, or -1 if there was none, which fails any of
    // the time checks.
    double TimeOf(const std::string& word) const {
        for (const auto& [w, time] : calls) {
            if (w == word) return time;
        }
        return -1;
    }
};

// Before the prepends, x runs from 0 to 1 with y joined at 0, the callback stands at 1.5, and the
// last move waits until 2 and ends at 2.5. Insert puts its part at 0.25 without shifting the
// others. The prepended delay and interval then push everything back by 1 + 0.5, so "a" comes at
// 1.5, "i" at 1.75, "c" at 3 and the end at 4.
TEST_F(TweenSequenceTest, LaysItsPartsOutInTime) {
    TweenSequence sequence = Tweens::NewSequence(&box);
    sequence.Append(Tweens::MoveX(box, 1, 1).OnStart(Note("a")).OnComplete(Note("A")))
        .Join(Tweens::MoveY(box, 1, 0.5f).OnComplete(Note("j")))
        .AppendInterval(0.5f)
        .AppendCallback(Note("c"))
        .Append(Tweens::MoveZ(box, 1, 0.5f).SetDelay(0.5f).OnStart(Note("d")))
        .Insert(0.25f, Tweens::Delay(&box, 0).OnComplete(Note("i")))
        .Prepend(Tweens::Delay(&box, 1).OnComplete(Note("p")))
        .PrependInterval(0.5f);
    sequence.OnComplete(Note("end"));
    Run(4.55);
    EXPECT_EQ(Words(), "paijAcdend");
    EXPECT_NEAR(TimeOf("p"), 1.5, 0.02);
    EXPECT_NEAR(TimeOf("a"), 1.5, 0.02);
    EXPECT_NEAR(TimeOf("i"), 1.75, 0.02);
    EXPECT_NEAR(TimeOf("j"), 2, 0.02);
    EXPECT_NEAR(TimeOf("A"), 2.5, 0.02);
    EXPECT_NEAR(TimeOf("c"), 3, 0.02);
    EXPECT_NEAR(TimeOf("d"), 3.5, 0.02);
    EXPECT_NEAR(TimeOf("end"), 4, 0.02);
    EXPECT_EQ(box.Position(), Vec3(1));
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenSequenceTest, ReadsStartValuesWhenItReachesThem) {
    TweenSequence sequence = Tweens::NewSequence(&box);
    // The second move is relative to where the first one leaves the box: 4 + 2 = 6, and 5 halfway
    // through. Had its start been read while the sequence was built, it would run from 0 to 2.
    sequence.Append(Tweens::MoveX(box, 4, 1).SetEase(Ease::Linear))
        .Append(Tweens::MoveX(box, 2, 1).SetRelative().SetEase(Ease::Linear));
    Run(1.5);
    EXPECT_NEAR(box.Position().x, 5, 0.1f);
    Run(0.55);
    EXPECT_EQ(box.Position().x, 6);
}

TEST_F(TweenSequenceTest, LoopsReplayTheirPartsAndCallbacks) {
    TweenSequence sequence = Tweens::NewSequence(&box);
    sequence.Append(Tweens::MoveX(box, 2, 0.5f).SetEase(Ease::Linear)).AppendCallback(Note("c"));
    sequence.SetLoops(3).OnLoop(Note("l"));
    // A quarter second into the second pass, the move is halfway from 0 again, so x is 1. The
    // callback at the end of a pass comes before that pass's loop call, hence "cl" three times.
    Run(0.75);
    EXPECT_NEAR(box.Position().x, 1, 0.1f);
    Run(0.85);
    EXPECT_EQ(Words(), "clclcl");
    EXPECT_EQ(box.Position().x, 2);

    calls.clear();
    // The first sequence left the box at 2, where a move to 2 would show nothing.
    box.SetPosition({});
    TweenSequence yoyo = Tweens::NewSequence(&box);
    yoyo.Append(Tweens::MoveX(box, 2, 0.5f).SetEase(Ease::Linear)).SetLoops(2, LoopType::Yoyo);
    Run(0.75);
    EXPECT_NEAR(box.Position().x, 1, 0.1f);
    Run(0.3);
    EXPECT_EQ(box.Position().x, 0);
}

TEST_F(TweenSequenceTest, EndsWithItsOwnerAndTakesItsPartsAlong) {
    SceneObject& owner = SceneObject::Create("owner");
    SceneObject& other = SceneObject::Create("other");
    TweenSequence sequence = Tweens::NewSequence(&owner);
    const Tween first = Tweens::MoveX(box, 1, 1).OnKill(Note("k"));
    sequence.Append(first).Join(Tweens::MoveY(other, 1, 1)).AppendCallback(Note("c"));
    sequence.OnKill(Note("K"));
    Run(0.5);
    // A part whose target goes ends alone.
    box.DestroyNow();
    Run(0.2);
    EXPECT_TRUE(sequence.IsPlaying());
    EXPECT_FALSE(first.IsActive());
    // At 0.7 s the default ease has reached 1 - 0.3 * 0.3 = 0.91, so the joined part has run on
    // past the loss of the first.
    EXPECT_GT(other.Position().y, 0.75f);
    owner.DestroyNow();
    Run(1);
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_LT(other.Position().y, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // Destroying a target or an owner ends tweens without their kill callbacks, and the callback
    // at 1 s was not reached.
    EXPECT_EQ(Words(), "");

    // Completing one completes its parts.
    TweenSequence done = Tweens::NewSequence(&other);
    done.Append(Tweens::MoveZ(other, 3, 1)).AppendCallback(Note("c"));
    done.Complete();
    EXPECT_EQ(other.Position().z, 3);
    EXPECT_EQ(Words(), "c");
    EXPECT_FALSE(done.IsActive());
}

}  // namespace
