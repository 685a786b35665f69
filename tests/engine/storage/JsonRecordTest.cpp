/*
 * Checks the JSON layer from both sides: records that list their own fields are written to text
 * and read back, and a JsonValue is asked for members by name. The records have no comparison of
 * their own, so most checks compare their written text, which also covers fields a test does not
 * name. Reading is forgiving about single fields but strict about the text as a whole: a misfit
 * keeps the field's earlier value, while broken text changes nothing.
 */
#include "engine/storage/JsonRecord.h"

#include <gmock/gmock.h>

namespace {

enum class WeaponType { Trap, Gun };

struct OwnedWeapon {
    WeaponType weaponType = WeaponType::Trap;
    bool isSpecial = false;
    int id = 0;
    int count = 0;
    float damageUpgrade = 0;

    // One list serves both directions: the object passed in either writes each field or fills it.
    // The order of the calls is the order in the written text, and the strings are the names in
    // the file, so changing one loses the values already saved under it.
    void Fields(auto& json) {
        json("weaponType", weaponType);
        json("isSpecial", isSpecial);
        json("id", id);
        json("count", count);
        json("damageUpgrade", damageUpgrade);
    }
};

struct Key {
    int level = 0;
    std::string mode;

    void Fields(auto& json) {
        json("level", level);
        json("mode", mode);
    }
};

struct Statistics {
    std::vector<Key> keys;
    // Not empty by default, so a test can tell a list that kept its value from one that was
    // cleared.
    std::vector<int> counts = {9};
    std::map<std::string, int64_t, std::less<>> params;
    OwnedWeapon weapon;

    void Fields(auto& json) {
        json("m_Keys", keys);
        json("counts", counts);
        json("params", params);
        json("weapon", weapon);
    }
};

TEST(JsonRecordTest, WritesFieldsCompactlyInOrderWithEnumsAsNumbersAndFloatsWithAPoint) {
    EXPECT_EQ(Json::Write(OwnedWeapon{WeaponType::Gun, false, 2, 1, 0}),
              R"({"weaponType":1,"isSpecial":false,"id":2,"count":1,"damageUpgrade":0.0})");
    EXPECT_THAT(Json::Write(OwnedWeapon{.damageUpgrade = 16.5f}), testing::EndsWith(R"("damageUpgrade":16.5})"));
    // Widened to a double, 0.1f would print as 0.10000000149011612.
    EXPECT_THAT(Json::Write(OwnedWeapon{.damageUpgrade = 0.1f}), testing::EndsWith(R"("damageUpgrade":0.1})"))
        << "the float's own shortest form, not the double's";

    // The mode holds a quote, a backslash, a newline and the control character 1, each of which
    // needs an escape in JSON.
    const Statistics statistics{{{2, ""}, {3, "HIDE \"\\ \n\x01"}}, {1, 2}, {{"level", 2}}, {.id = 4}};
    const std::string text = Json::Write(statistics);
    EXPECT_THAT(text,
                testing::StartsWith(R"({"m_Keys":[{"level":2,"mode":""},{"level":3,"mode":"HIDE \"\\ \n\u0001"}],)"));
    const std::optional<Statistics> back = Json::Parse<Statistics>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(Json::Write(*back), text);
    EXPECT_EQ(back->keys[1].mode, "HIDE \"\\ \n\x01");
}

TEST(JsonRecordTest, AFieldThatIsMissingOrDoesNotFitKeepsItsDefault) {
    const struct {
        const char* text;
        const char* read;
    } cases[] = {
        {R"({})", R"({"weaponType":0,"isSpecial":false,"id":7,"count":0,"damageUpgrade":2.5})"},
        {R"({"id":3,"extra":[1],"count":4,"damageUpgrade":1})",
         R"({"weaponType":0,"isSpecial":false,"id":3,"count":4,"damageUpgrade":1.0})"},
        {R"({"id":"3","isSpecial":1,"count":2.5,"damageUpgrade":null,"weaponType":true})",
         R"({"weaponType":0,"isSpecial":false,"id":7,"count":0,"damageUpgrade":2.5})"},
        {R"({"id":4294967296,"count":-2147483648,"isSpecial":true,"weaponType":1})",
         R"({"weaponType":1,"isSpecial":true,"id":7,"count":-2147483648,"damageUpgrade":2.5})"},
    };
    for (const auto& [text, read] : cases) {
        // Neither 7 nor 2.5 is the type's own default, so a kept value differs from a reset one.
        // In the last case 4294967296 is 2^32, which would become 0 if cut to 32 bits; id stays 7
        // instead, while -2147483648 is the lowest int and still fits.
        OwnedWeapon weapon{.id = 7, .damageUpgrade = 2.5f};
        EXPECT_TRUE(Json::Read(text, weapon)) << text;
        EXPECT_EQ(Json::Write(weapon), read) << text;
    }

    // A list or map with one element that does not fit keeps what it held, as a whole.
    Statistics statistics;
    EXPECT_TRUE(Json::Read(R"({"m_Keys":[{"level":5},{"mode":"SEEK"},{"level":"x"}],"counts":[1,"2"],
                               "params":{"a":1,"b":"c"},"weapon":{"id":9}})",
                           statistics));
    // Each key is an object and so fits as an element; the "x" only leaves that key's level at 0.
    // In counts the "2" is itself an element that does not fit, so the list stays {9} rather than
    // becoming {1}.
    ASSERT_EQ(statistics.keys.size(), 3);
    EXPECT_EQ(statistics.keys[0].level, 5);
    EXPECT_EQ(statistics.keys[1].mode, "SEEK");
    EXPECT_EQ(statistics.keys[2].level, 0);
    EXPECT_EQ(statistics.counts, std::vector<int>{9});
    EXPECT_TRUE(statistics.params.empty());
    EXPECT_EQ(statistics.weapon.id, 9);
}

TEST(JsonRecordTest, TextThatIsNoObjectReadsNothing) {
    // The unclosed object and the one with a tail both hold a good id of 1, yet 7 must stay, so no
    // field may be filled before the whole text has proved good.
    for (const char* text : {"", "  ", "level", R"({"id":1)", "[1]", "3", R"("text")", "{\"id\":1} tail"}) {
        OwnedWeapon weapon{.id = 7};
        EXPECT_FALSE(Json::Read(text, weapon)) << text;
        EXPECT_EQ(weapon.id, 7) << text;
        EXPECT_FALSE(Json::Parse<OwnedWeapon>(text)) << text;
    }
}

TEST(JsonValueTest, ReadsFlatFilesAndSaysWhereTheyGoWrong) {
    // The text begins with the UTF-8 byte order mark, which some editors put in front of a file
    // and which has to be skipped.
    const std::optional<JsonValue> file =
        JsonValue::Parse("\xEF\xBB\xBF{\"name\": \"ads\", \"count\": 3, \"rate\": 0.5, \"on\": true, \"count\": 4}");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->Text("name", ""), "ads");
    EXPECT_EQ(file->Int("count", 0), 4) << "the last of a repeated name counts";
    // Five members are written, but the two named "count" are one.
    EXPECT_EQ(file->Members().size(), 4);
    EXPECT_EQ(file->Real("rate", 0), 0.5);
    EXPECT_EQ(file->Real("count", 0), 4.0);
    // A whole number may be read as a real one, but 0.5 is not cut to 0: it does not fit and gives
    // the default.
    EXPECT_EQ(file->Int("rate", -1), -1);
    EXPECT_TRUE(file->Bool("on", false));
    EXPECT_EQ(file->Text("missing", "default"), "default");
    EXPECT_EQ(file->Text("count", "default"), "default");

    std::string error;
    EXPECT_FALSE(JsonValue::Parse("{\n  \"a\": 1,\n  \"b\" 2\n}", &error));
    // On the third line two spaces, "b" and another space fill columns 1 to 6, so the 2 found in
    // place of the colon stands in column 7.
    EXPECT_EQ(error.substr(0, 33), "parse error at line 3, column 7: ");
    // The brackets balance, so only the depth can be the reason for the refusal.
    EXPECT_FALSE(JsonValue::Parse(std::string(100000, '[') + std::string(100000, ']'), &error));
    EXPECT_EQ(error, "nested deeper than 200 levels");
}

}  // namespace
