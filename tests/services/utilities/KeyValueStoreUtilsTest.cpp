/*
 * Stores a small record as JSON text under a key and reads it back. Read makes a new record and
 * falls back to its initial values, while ReadOverwrite fills an existing one and tells whether it
 * did.
 */
#include "services/utilities/KeyValueStoreUtils.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace {

using Vorlen::KeyValueStoreUtils;

struct Chest {
    int keys = 3;
    std::string opened = "never";

    // Names the fields for both directions, writing and reading. The order of the calls is the
    // order of the keys in the stored text.
    void Fields(auto& json) {
        json("keys", keys);
        json("opened", opened);
    }
};

class KeyValueStoreUtilsTest : public EngineTest {
protected:
    KeyValueStore& store = KeyValueStore::Current();
};

TEST_F(KeyValueStoreUtilsTest, AMissingKeyReadsAsAFreshRecordAndWritesNothing) {
    const Chest chest = KeyValueStoreUtils::Read<Chest>("chest");
    EXPECT_EQ(chest.keys, 3);
    EXPECT_EQ(chest.opened, "never");
    // Differs from the initial 3, so a reset to a fresh record would be noticed.
    Chest target{.keys = 9};
    EXPECT_FALSE(KeyValueStoreUtils::ReadOverwrite("chest", target));
    EXPECT_EQ(target.keys, 9);
    EXPECT_FALSE(store.Has("chest"));
    EXPECT_FALSE(store.HasUnsavedChanges());
}

TEST_F(KeyValueStoreUtilsTest, RecordsRoundTripAndOverwriteOnlyTheFieldsTheTextHas) {
    KeyValueStoreUtils::Write("chest", Chest{1, "2027-01-04"});
    EXPECT_EQ(store.GetString("chest", ""), R"({"keys":1,"opened":"2027-01-04"})");
    EXPECT_EQ(KeyValueStoreUtils::Read<Chest>("chest").opened, "2027-01-04");

    store.SetString("chest", R"({"keys":7})");
    Chest target{.opened = "kept"};
    EXPECT_TRUE(KeyValueStoreUtils::ReadOverwrite("chest", target));
    EXPECT_EQ(target.keys, 7);
    // The text has no such field, so the value already in the target stays.
    EXPECT_EQ(target.opened, "kept");

    store.SetString("chest", "not json");
    EXPECT_EQ(KeyValueStoreUtils::Read<Chest>("chest").keys, 3);

    KeyValueStoreUtils::Clear("chest");
    EXPECT_FALSE(store.Has("chest"));
}

}  // namespace
