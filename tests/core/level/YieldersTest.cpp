/*
 * Checks that waits are shared by length, rounded to hundredths of a second.
 */
#include "core/level/Yielders.h"

#include <gtest/gtest.h>

#include "support/EngineTest.h"

namespace {

class YieldersTest : public EngineTest {};

TEST_F(YieldersTest, SharesOneWaitPerHundredthRoundingHalvesToEven) {
    // 0.125 is exact in binary: 12.5 hundredths, and the half goes to the even 12.
    EXPECT_EQ(&Quenda::Yielders::Get(0.125f), &Quenda::Yielders::Get(0.12f));
    EXPECT_NE(&Quenda::Yielders::Get(0.12f), &Quenda::Yielders::Get(0.13f));
    EXPECT_FLOAT_EQ(Quenda::Yielders::Get(2.125f).seconds, 2.12f);
    EXPECT_FLOAT_EQ(Quenda::Yielders::Get(0.375f).seconds, 0.38f);
    EXPECT_EQ(Quenda::Yielders::Get(1).kind, Wait::Kind::GameTime);
}

}  // namespace
