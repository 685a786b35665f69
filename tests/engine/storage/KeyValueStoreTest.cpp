/*
 * Writes keys through a KeyValueStore and reads them back, mostly through a second store on the
 * same file, which sees just what was really saved. Writes wait in memory and reach the file by
 * Save, at the end of a frame for the run's store, or when the store is destroyed; the inner
 * blocks in these tests are there to force that last way. Other tests make saving fail for want of
 * room or begin with a file that is no save, and check that neither old nor new values are lost.
 */
#include "engine/storage/KeyValueStore.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <climits>

#include "engine/base/Log.h"
#include "engine/storage/StorageError.h"
#include "engine/storage/StorageFixture.h"

namespace {

class KeyValueStoreTest : public StorageTest {
protected:
    std::filesystem::path SaveFile() const { return folder / "save.sqlite"; }

    /// What the file holds now, as another run would find it.
    std::string OnFile(std::string_view key) const {
        // Gives the text and the number joined by a bar, and a value of the other type shows as
        // its default. The number 4 gives "|4" and the text "hi" gives "hi|-1", so the result
        // tells the type as well.
        const KeyValueStore reader(SaveFile());
        return reader.Has(key) ? reader.GetString(key, "") + "|" + std::to_string(reader.GetInt(key, -1)) : "unset";
    }
};

TEST_F(KeyValueStoreTest, KeepsEachTypeAcrossRunsAndReadsTheDefaultOtherwise) {
    const Moment moment = *Moment::Parse("2027-02-28 23:59:07");
    {
        // Save is not called in this block: closing the store has to do it.
        KeyValueStore store(SaveFile());
        store.SetInt("int", -7);
        store.SetInt("max", INT_MAX);
        store.SetFloat("float", 0.1f);
        store.SetFloat("negative", -3.5f);
        store.SetString("text", "café \"quoted\"\n");
        store.SetString("empty", "");
        // Dates and moments are kept as text, so GetString can read them below. A day has no time
        // in it and comes back as the start of that day.
        store.SetDate("day", moment);
        store.SetMoment("moment", moment);
        EXPECT_EQ(store.GetInt("int", 0), -7) << "reads see writes before they are saved";
    }

    const KeyValueStore store(SaveFile());
    EXPECT_EQ(store.GetInt("int", 0), -7);
    EXPECT_EQ(store.GetInt("max", 0), INT_MAX);
    EXPECT_EQ(store.GetFloat("float", 0), 0.1f);
    EXPECT_EQ(store.GetFloat("negative", 0), -3.5f);
    EXPECT_EQ(store.GetString("text", ""), "café \"quoted\"\n");
    // An empty text is a value: the key exists, and reading it gives "" rather than the default.
    EXPECT_TRUE(store.Has("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_EQ(store.GetString("day", ""), "2027-02-28");
    EXPECT_EQ(store.GetString("moment", ""), "2027-02-28 23:59:07");
    EXPECT_EQ(store.GetMoment("day"), moment.StartOfDay());
    EXPECT_EQ(store.GetMoment("moment"), moment);

    // Missing, and of another type: the default of this read.
    EXPECT_EQ(store.GetInt("missing", 300), 300);
    EXPECT_EQ(store.GetInt("float", 5), 5);
    EXPECT_EQ(store.GetFloat("int", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("int", "none"), "none");
    // The key holds text, but not a date, so there is no moment to give.
    EXPECT_EQ(store.GetMoment("text"), std::nullopt);
    EXPECT_FALSE(store.Has("missing"));
}

TEST_F(KeyValueStoreTest, ReadingWritesNothingAndDeletesReachTheFile) {
    {
        KeyValueStore store(SaveFile());
        store.GetInt("GOLD", 300);
        EXPECT_FALSE(store.HasUnsavedChanges());
        store.SetInt("a", 1);
        store.SetInt("b", 2);
        store.SetInt("c", 3);
        // Saved here so that the deletes below have to remove keys from the file and not merely
        // drop waiting writes.
        store.Save();
        store.Delete("a");
        // Writes and deletes of one key count in their order, so the later 4 wins over the delete.
        store.SetInt("a", 4);
        store.Delete("b");
    }
    EXPECT_EQ(OnFile("GOLD"), "unset");
    EXPECT_EQ(OnFile("a"), "|4");
    EXPECT_EQ(OnFile("b"), "unset");
    {
        KeyValueStore store(SaveFile());
        store.DeleteAll();
        // Written after DeleteAll and before any save, so clearing must take away only what came
        // earlier.
        store.SetInt("after", 1);
        EXPECT_FALSE(store.Has("c"));
    }
    EXPECT_EQ(OnFile("c"), "unset");
    EXPECT_EQ(OnFile("after"), "|1");
}

TEST_F(KeyValueStoreTest, TheFrameLoopSavesEachFramesWritesTogether) {
    KeyValueStore::OpenForRun(SaveFile());
    KeyValueStore& store = KeyValueStore::Current();
    store.SetInt("GOLD", 100);
    store.SetString("weapon_data_save_2", R"({"isOwned":true})");
    EXPECT_EQ(OnFile("GOLD"), "unset") << "nothing lands before the frame ends";
    Step();
    EXPECT_EQ(OnFile("GOLD"), "|100");
    EXPECT_EQ(OnFile("weapon_data_save_2"), R"({"isOwned":true}|-1)");
    EXPECT_FALSE(store.HasUnsavedChanges());
}

// A full disk, made by capping the file: the purchase and its price stay out of the file together, are still read
// back, and land once there is room.
TEST_F(KeyValueStoreTest, AFailedSaveKeepsTheFileAndTheNewValuesAndTriesAgain) {
    KeyValueStore::OpenForRun(SaveFile());
    KeyValueStore& store = KeyValueStore::Current();
    store.SetInt("GOLD", 300);
    Step();

    store.LimitFileSize(1);
    store.SetInt("GOLD", 50);
    // 64 KiB cannot fit in the small file under the cap, so it is this key that fails. GOLD still
    // being 300 on file shows that a frame's writes land all together or not at all.
    store.SetString("skin_data_save_4", std::string(64 * 1024, 'x'));
    Run(3);
    EXPECT_EQ(OnFile("GOLD"), "|300");
    EXPECT_EQ(OnFile("skin_data_save_4"), "unset");
    EXPECT_EQ(store.GetInt("GOLD", 0), 50);
    EXPECT_TRUE(store.HasUnsavedChanges());
    EXPECT_EQ(Log::CountRecent("Could not save to"), 1) << "reported once, not every frame";

    store.LimitFileSize(int64_t{1} << 30);
    // Long enough for the next try, with no new write needed to set it off.
    Run(1.1);
    EXPECT_EQ(OnFile("GOLD"), "|50");
    // The 3 are the "|-1" that OnFile puts after a text.
    EXPECT_EQ(OnFile("skin_data_save_4").size(), 64 * 1024 + 3);
    EXPECT_FALSE(store.HasUnsavedChanges());
    EXPECT_EQ(Log::CountRecent("works again"), 1);
}

TEST_F(KeyValueStoreTest, AFileThatIsNoSaveFileIsSetAsideAndAFreshOneBegun) {
    const std::string torn = [this] {
        {
            KeyValueStore store(folder / "whole.sqlite");
            // 300 texts of 200 bytes make about 60000 bytes, well beyond the 12288 that the damage
            // below reaches.
            for (int i = 0; i < 300; ++i) store.SetString(fmt::format("key{}", i), std::string(200, 'v'));
        }
        std::string bytes = ReadBytes(folder / "whole.sqlite");
        // The first 4096 bytes stay whole, SQLite's header among them, so the file still looks
        // like a database and the damage lies further in.
        std::fill(bytes.begin() + 4096, bytes.begin() + 3 * 4096, '\x5a');
        return bytes;
    }();
    const std::string otherTable = [this] {
        // A database of some other program, with a table of the same name.
        sqlite3* db = nullptr;
        sqlite3_open((folder / "other.sqlite").c_str(), &db);
        // The table's name matches but its columns do not, so the name alone must not pass for a
        // save file.
        EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE store(a, b, c)", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        return ReadBytes(folder / "other.sqlite");
    }();
    const std::string contents[] = {"settings, not a save", std::string(5000, '\0') + "x", torn, otherTable};

    for (size_t i = 0; i < std::size(contents); ++i) {
        SCOPED_TRACE(i);
        WriteBytes(SaveFile(), contents[i]);
        {
            KeyValueStore store(SaveFile());
            // The torn file did hold key1, but nothing is carried over from a file set aside.
            EXPECT_FALSE(store.Has("key1"));
            store.SetInt("fresh", 1);
        }
        EXPECT_EQ(OnFile("fresh"), "|1");
        // The files set aside pile up over the rounds, so each needs a free name: the first is
        // plain, the second ends in -2 and the fourth in -4.
        const std::string aside = i == 0 ? "save.sqlite.unreadable" : fmt::format("save.sqlite.unreadable-{}", i + 1);
        // Compared inside EXPECT_TRUE, so that a failure does not print thousands of raw bytes.
        EXPECT_TRUE(ReadBytes(folder / aside) == contents[i]) << "kept whole, never overwritten";
        EXPECT_EQ(Log::CountRecent(aside), 1);
        std::filesystem::remove(SaveFile());
    }
}

TEST_F(KeyValueStoreTest, AFileThatCannotBeMadeIsAClearError) {
    // A plain file stands where the path needs a folder, so SQLite cannot make the save file
    // there.
    WriteBytes(folder / "file", "");
    try {
        KeyValueStore store(folder / "file" / "save.sqlite");
        FAIL() << "opened";
    } catch (const StorageError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("file/save.sqlite cannot be used"));
    }
}

}  // namespace
