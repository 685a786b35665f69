/*
 * Opens data folders inside the fixture's temporary folder and checks where they lie, who may hold
 * them, how failures read and what a run keeps there. Failures are compared as text: the thrown
 * StorageError is turned into its message, so success and failure fit one expectation. Environment
 * variables belong to the whole process, so each change is remembered and undone when the test
 * object goes. The test of a folder without write permission works in a child process, which hands
 * its message back through a pipe.
 */
#include "engine/storage/DataFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Settings.h"
#include "engine/storage/StorageError.h"
#include "engine/storage/StorageFixture.h"

namespace {

using testing::HasSubstr;

class DataFolderTest : public StorageTest {
protected:
    /// The message of the error that opening gives, or "opened".
    static std::string OpeningError(const std::filesystem::path& given) {
        try {
            // The returned folder is a temporary that ends with this statement, so a successful
            // try keeps no lock behind.
            DataFolder::Open("game", given);
            return "opened";
        } catch (const StorageError& error) {
            return error.what();
        }
    }

    /// Sets an environment variable for the test's length.
    void SetEnvironment(const char* name, const char* value) {
        const char* before = std::getenv(name);
        // The value is copied before the change, because setenv may invalidate the pointer from
        // getenv. An empty optional means the variable was unset, which differs from set but
        // empty.
        saved_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }

    ~DataFolderTest() override {
        // Undone from last to first, because one variable may be saved several times. With
        // XDG_DATA_HOME set to "/data" and then "relative/data", the entries hold the original and
        // "/data"; going backward ends at the original.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                unsetenv(it->first.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(DataFolderTest, LiesUnderTheXdgDataHomeOrElseTheHome) {
    SetEnvironment("HOME", "/home/player");
    SetEnvironment("XDG_DATA_HOME", "/data");
    EXPECT_EQ(DataFolder::DefaultPath("game"), "/data/game");
    // A relative path in this variable is passed over as if it were unset, so the path falls back
    // to the home.
    SetEnvironment("XDG_DATA_HOME", "relative/data");
    EXPECT_EQ(DataFolder::DefaultPath("game"), "/home/player/.local/share/game");
    SetEnvironment("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(DataFolder::DefaultPath("game"), "/home/player/.local/share/game");
    SetEnvironment("HOME", nullptr);
    EXPECT_THROW(DataFolder::DefaultPath("game"), StorageError);

    // HOME is still unset here, so this opening can rely on XDG_DATA_HOME alone.
    SetEnvironment("XDG_DATA_HOME", folder.c_str());
    const DataFolder made = DataFolder::Open("game");
    EXPECT_EQ(made.Path(), folder / "game");
    EXPECT_TRUE(std::filesystem::is_directory(folder / "game"));
}

TEST_F(DataFolderTest, OnlyOneRunningCopyHoldsAFolder) {
    {
        // Neither "deep" nor "down" exists yet, so opening has to make the parents too. The lock
        // also keeps out a second opening in the same process, which is why the message names this
        // process's own id.
        const DataFolder first = DataFolder::Open("game", folder / "deep" / "down");
        EXPECT_EQ(OpeningError(folder / "deep" / "down"),
                  fmt::format("The data folder {} is in use by another running copy (process {})",
                              (folder / "deep" / "down").string(), getpid()));
    }
    EXPECT_EQ(OpeningError(folder / "deep" / "down"), "opened") << "the lock ends with its holder";
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeOrWrittenIsAClearError) {
    WriteBytes(folder / "file", "");
    EXPECT_THAT(OpeningError(folder / "file" / "game"), HasSubstr("game cannot be made: Not a directory"));
    EXPECT_THAT(OpeningError(folder / "file"), HasSubstr("file cannot be made: Not a directory"));

    // Root writes anywhere, so the writer lets go of root first. Left there, a lock file proves nothing.
    std::filesystem::create_directories(folder / "locked");
    WriteBytes(folder / "locked" / DataFolder::kLockFile, "");
    // Anyone may write this file, so opening it succeeds even in the closed folder, and the error
    // has to come from the folder itself.
    std::filesystem::permissions(folder / "locked" / DataFolder::kLockFile, std::filesystem::perms::all);
    // Write permission goes last, after the file is in place. Others keep read and search
    // permission because the child may run as another user and must still reach the lock file.
    std::filesystem::permissions(folder / "locked",
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                     std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    // Root cannot be taken back once it is given up, so only a child process gives it up.
    const pid_t child = fork();
    if (child == 0) {
        constexpr uid_t kNobody = 65534;
        // The group goes first: after setuid the process no longer has the right to change it.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
        const std::string message = OpeningError(folder / "locked");
        // _exit skips destructors and the test runner's own ending, which would otherwise run
        // twice, once in each process.
        _exit(write(channel[1], message.data(), message.size()) < 0 ? 3 : 0);
    }
    // With the parent's writing end closed, the read below meets the end of the pipe when the
    // child wrote nothing, instead of waiting forever.
    close(channel[1]);
    int status = 0;
    waitpid(child, &status, 0);
    char message[512] = {};
    // One byte is left unread so that the buffer always ends in a zero.
    ASSERT_GE(read(channel[0], message, sizeof message - 1), 0);
    close(channel[0]);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(std::string(message),
              fmt::format("The data folder {} cannot be written: Permission denied", (folder / "locked").string()));
}

TEST_F(DataFolderTest, TheRunLogsSavesAndReadsItsSettingsThere) {
    WriteBytes(folder / "settings.json", R"({"graphics": "low"})");
    const DataFolder data = DataFolder::Open("game", folder);
    data.UseForRun();
    Log::Info("first words");
    KeyValueStore::Current().SetInt("GOLD", 7);
    // The value set above reaches the file when the frame ends, so the second store opened below
    // can find it.
    Step();

    EXPECT_THAT(ReadBytes(folder / "log.txt"), HasSubstr("first words"));
    EXPECT_EQ(KeyValueStore::Current().File(), folder / "save.sqlite");
    EXPECT_EQ(KeyValueStore(folder / "save.sqlite").GetInt("GOLD", 0), 7);
    EXPECT_TRUE(EngineSettings::Graphics.Is("low"));
}

}  // namespace
