/*
 * Checks the helper that turns text into an event name and the one that tells whether a name is
 * valid.
 */
#include <string>

#include <gtest/gtest.h>

#include "services/analytics/AnalyticsHelper.h"

namespace {

using namespace Vorlen::AnalyticsHelper;

TEST(AnalyticsHelperTest, EventNamesAreShortPlainWordsJoinedByUnderscores) {
    // Each space becomes its own underscore, so two in a row give two.
    EXPECT_EQ(ToValidEventString("level win  hide"), "level_win__hide");
    struct Case {
        std::string name;
        bool valid;
    };
    // An empty name is valid, and 40 characters are the most allowed.
    const Case cases[] = {
        {"level_win_3", true},
        {"", true},
        {"_level", false},
        {"level win", false},
        {"level-win", false},
        {"niveau_réussi", false},
        {std::string(40, 'a'), true},
        {std::string(41, 'a'), false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsValidEventString(c.name), c.valid) << '"' << c.name << '"';
    EXPECT_TRUE(IsValidEventString(ToValidEventString("earn coin chest")));
}

}  // namespace
