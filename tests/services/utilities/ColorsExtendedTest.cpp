/*
 * Checks the colour table and its numbering, the random draws and the mixing of two colours. Table
 * lookups are compared exactly, while mixed colours go through IsNear, since their channels come
 * from float arithmetic.
 */
#include "services/utilities/ColorsExtended.h"

#include "support/EngineTest.h"

namespace {

using Vorlen::ColorsExtended;
using Mode = ColorsExtended::ColoringMode;

// Judges by the largest of the four channel differences, so a single channel that is off by 1e-4
// or more fails. Returning an AssertionResult puts both colours into the failure message.
testing::AssertionResult IsNear(Color actual, Color expected) {
    const float error = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                                  std::abs(actual.b - expected.b), std::abs(actual.a - expected.a)});
    if (error < 1e-4f) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << actual.r << ", " << actual.g << ", " << actual.b << ", " << actual.a
                                       << ") is not near (" << expected.r << ", " << expected.g << ", " << expected.b
                                       << ", " << expected.a << ")";
}

class ColorsExtendedTest : public EngineTest {};

TEST_F(ColorsExtendedTest, NumbersTheWebColoursAlphabeticallyThenOurOwn) {
    EXPECT_EQ(ColorsExtended::ColorDictionary().size(), 142u);
    // The web colours take 0 to 139 and the two own colours 140 and 141. From 142 on an index
    // gives white, while a negative one throws.
    const std::pair<int, Color> cases[] = {
        {0, ColorsExtended::AliceBlue},
        {3, ColorsExtended::Aquamarine},
        {139, ColorsExtended::YellowGreen},
        {140, ColorsExtended::CustomYellow},
        {141, ColorsExtended::BestRed},
        {142, kWhite},
        {1000, kWhite},
    };
    for (const auto& [index, color] : cases) EXPECT_EQ(ColorsExtended::GetColorAt(index), color) << index;
    EXPECT_EQ(ColorsExtended::Gray, (Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}));
    EXPECT_EQ(ColorsExtended::CustomYellow, (Color{1, 196 / 255.0f, 0, 1}));
    EXPECT_THROW(ColorsExtended::GetColorAt(-1), std::out_of_range);
}

TEST_F(ColorsExtendedTest, RandomColoursAreWebColoursOrWithinTheGivenChannels) {
    // If the draw took in the two own colours, 300 fair draws from 142 would show at least one of
    // them about 98.6 percent of the time.
    for (int i = 0; i < 300; ++i) {
        const Color drawn = ColorsExtended::RandomColor();
        EXPECT_NE(drawn, ColorsExtended::CustomYellow);
        EXPECT_NE(drawn, ColorsExtended::BestRed);
        // Green and blue have equal limits, 0.5 and 1, and must come out exactly; red may lie
        // anywhere from 0 to 0.2.
        const Color between = ColorsExtended::RandomColor(kBlack, {0, 0.5f, 1, 0}, {0.2f, 0.5f, 1, 1});
        EXPECT_TRUE(between.r >= 0 && between.r <= 0.2f && between.g == 0.5f && between.b == 1);
    }
}

TEST_F(ColorsExtendedTest, ColorizeMixesByModeAndClampsTheAmount) {
    const Color base{0.5f, 0.5f, 0.5f, 1};
    const Color target{1, 0.2f, 0, 0.5f};
    // The base is grey, so Tint and Multiply agree: 0.5 * 0.2 gives 0.1 in green. Add is not
    // clamped, with 0.5 + 1 giving 1.5 in red, and a mode outside the enum gives white.
    const std::pair<Mode, Color> cases[] = {
        {Mode::Tint, {0.5f, 0.1f, 0, 0.5f}},
        {Mode::Multiply, {0.5f, 0.1f, 0, 0.5f}},
        {Mode::Replace, target},
        {Mode::ReplaceKeepAlpha, {1, 0.2f, 0, 1}},
        {Mode::Add, {1.5f, 0.7f, 0.5f, 1.5f}},
        {static_cast<Mode>(9), kWhite},
    };
    for (const auto& [mode, mixed] : cases) {
        EXPECT_TRUE(IsNear(ColorsExtended::Colorize(base, target, mode, 1), mixed)) << static_cast<int>(mode);
        // An amount of 2 counts as 1. An amount of 0 returns the base exactly, even for the
        // unknown mode.
        EXPECT_TRUE(IsNear(ColorsExtended::Colorize(base, target, mode, 2), mixed));
        EXPECT_EQ(ColorsExtended::Colorize(base, target, mode, 0), base);
    }
    // Halfway lies the mean of each channel: red (0.5 + 1) / 2 = 0.75, green (0.5 + 0.2) / 2 =
    // 0.35.
    EXPECT_TRUE(IsNear(ColorsExtended::Colorize(base, target, Mode::Replace, 0.5f), {0.75f, 0.35f, 0.25f, 0.75f}));
    // A tint keeps the base's brightness, unclamped, with the target's hue.
    EXPECT_TRUE(IsNear(ColorsExtended::Colorize({2, 2, 2, 1}, {0, 0, 1, 1}, Mode::Tint, 1), {0, 0, 2, 1}));
}

}  // namespace
