#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StorageFixture.h"

namespace {

class SaveCrashTest : public StorageTest {
protected:
    static constexpr int kKills = 60;

    /// One frame of a game that buys: the count, the item and its price, always changed together.
    static void WriteFrame(KeyValueStore& store, int frame) {
        store.SetInt("frame", frame);
        store.SetString("item", ItemOf(frame));
        store.SetInt("GOLD", -frame);
    }

    // Of varying length, so that frames span different numbers of pages.
    static std::string ItemOf(int frame) { return fmt::format("{}:{}", frame, std::string(frame % 9 * 700, 'x')); }

    /// Saves frame after frame until killed, telling `confirmations` of each save that has returned.
    [[noreturn]] void SaveUntilKilled(int confirmations) const {
        try {
            KeyValueStore store(folder / "save.sqlite");
            for (int frame = store.GetInt("frame", 0) + 1;; ++frame) {
                WriteFrame(store, frame);
                if (store.Save() && write(confirmations, &frame, sizeof frame) != sizeof frame) _exit(3);
            }
        } catch (...) {
            _exit(2);
        }
    }
};

TEST_F(SaveCrashTest, KilledAtAnyMomentItKeepsEverySavedFrameWhole) {
    std::mt19937 random(20270104);
    std::uniform_int_distribution<int> microseconds(300, 12000);
    int confirmed = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(channel[0]);
            SaveUntilKilled(channel[1]);
        }
        close(channel[1]);
        // Each writer gets at least one save through, however loaded the machine, before the kill comes at a
        // random moment of the saves that follow.
        ASSERT_EQ(read(channel[0], &confirmed, sizeof confirmed), static_cast<ssize_t>(sizeof confirmed))
            << "the writer saved nothing";
        usleep(static_cast<useconds_t>(microseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);
        for (int frame; read(channel[0], &frame, sizeof frame) == sizeof frame;) confirmed = frame;
        close(channel[0]);

        const KeyValueStore store(folder / "save.sqlite");
        const int frame = store.GetInt("frame", 0);
        SCOPED_TRACE(fmt::format("kill {}, frame {}", kill, frame));
        EXPECT_GE(frame, confirmed) << "a save that had returned was lost";
        if (frame > 0) {
            EXPECT_EQ(store.GetInt("GOLD", 0), -frame);
            EXPECT_TRUE(store.GetString("item", "") == ItemOf(frame)) << "half a frame";
        }
    }
}

}  // namespace
