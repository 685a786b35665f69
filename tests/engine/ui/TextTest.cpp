/*
 * Checks text from markup to placed glyphs. RichText turns a string into styled characters,
 * TextLayout breaks and aligns them with a Font's measures, and Label joins the two with size
 * fitting on top. Expected widths are measured with the same font instead of being written as
 * numbers, so the checks don't depend on the letter shapes.
 */
#include "UiFixture.h"
#include "engine/ui/Font.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace {

TEST(RichTextTest, ReadsColoursSizesAndBreaks) {
    struct Case {
        const char* markup;
        const char* plain;
    };
    // Plain removes a tag only when it can read it. An unknown colour or a negative size leaves
    // the tag in the text, while a valid tag that is never closed is still removed.
    for (const Case& c : {
             Case{"<color=green>0</color>/<color=#FF0000>12</color>", "0/12"},
             Case{"a<br>b<br/>c", "a\nb\nc"},
             Case{"<size=46><color=yellow>∞</color></size>", "∞"},
             // What is not markup stays as text, closing tags with nothing open included.
             Case{"1 < 2 and <b>bold</b>", "1 < 2 and <b>bold</b>"},
             Case{"</color>x<color=nocolour>y", "</color>x<color=nocolour>y"},
             Case{"<size=-4>z</size>", "<size=-4>z</size>"},
             Case{"<color=red>unclosed", "unclosed"},
         }) {
        EXPECT_EQ(RichText::Plain(c.markup), c.plain) << c.markup;
    }
}

TEST(RichTextTest, NestedStylesEndInOrder) {
    // The inner tags end before the outer ones: after </size>, c is back at the base size 20 but
    // keeps the outer colour, d has the inner colour, and e has none.
    const std::vector<StyledChar> chars =
        RichText::Parse("a<color=#102030><size=50>b</size>c<color=#FFFFFF80>d</color></color>e", 20);
    ASSERT_EQ(chars.size(), 5u);
    EXPECT_FALSE(chars[0].color);
    EXPECT_EQ(chars[1].color, Color::Hex(0x102030));
    EXPECT_EQ(chars[1].size, 50);
    EXPECT_EQ(chars[2].size, 20);
    EXPECT_EQ(chars[2].color, Color::Hex(0x102030));
    // The last two hex digits are alpha: 0x80 is 128 of 255, about half.
    EXPECT_EQ(chars[3].color, Color::Hex(0xFFFFFF, 128 / 255.0f));
    EXPECT_FALSE(chars[4].color);
}

TEST(RichTextTest, DecodesUtf8AndMarksBrokenBytes) {
    EXPECT_EQ(RichText::DecodeUtf8("∞é"), std::u32string(U"∞é"));
    // These two bytes start a three-byte character that never ends. Each becomes its own
    // replacement mark, so the result has three characters.
    EXPECT_EQ(RichText::DecodeUtf8("a\xE2\x88"), std::u32string(U"a\uFFFD\uFFFD"));
    EXPECT_TRUE(Font::Default().Has(U'∞'));
}

TEST(TextLayoutTest, WrapsAtBlanksAndBreaksLongWords) {
    Font& font = Font::Default();
    const std::vector<StyledChar> words = RichText::Parse("hide and seek", 40);
    const float hideAnd = TextLayout::Measure(RichText::Parse("hide and", 40), font, kInfinity, 1).x;
    // One unit wider than "hide and", so "seek" must go to the second line. The blank at the break
    // isn't counted, or the width would come out larger than hideAnd.
    const TextLayout two = TextLayout::Make(words, font, hideAnd + 1, 1, Alignment::UpperLeft, {0, 0, 1000, 1000});
    EXPECT_EQ(two.lines, 2);
    EXPECT_NEAR(two.size.x, hideAnd, 0.01f);

    // Ten letters without a blank leave no place to wrap, so the word itself is split to stay
    // within 100.
    const TextLayout broken =
        TextLayout::Make(RichText::Parse("aaaaaaaaaa", 40), font, 100, 1, Alignment::UpperLeft, {0, 0, 100, 1000});
    EXPECT_GT(broken.lines, 1);
    EXPECT_LE(broken.size.x, 100.01f);
    EXPECT_EQ(broken.glyphs.size(), 10u) << "a letter went missing at a break";
}

TEST(TextLayoutTest, AlignsLinesInTheBox) {
    Font& font = Font::Default();
    const std::vector<StyledChar> text = RichText::Parse("ab", 40);
    const float width = TextLayout::Measure(text, font, kInfinity, 1).x;
    // Spans x -200 to 200 and y -50 to 50. Text aligned right therefore starts at 200 minus its
    // width, and centred text at minus half its width.
    const Rect box{-200, -50, 400, 100};
    const TextLayout right = TextLayout::Make(text, font, kInfinity, 1, Alignment::LowerRight, box);
    EXPECT_NEAR(right.glyphs.front().pen.x, 200 - width, 0.01f);
    const TextLayout centre = TextLayout::Make(text, font, kInfinity, 1, Alignment::MiddleCenter, box);
    EXPECT_NEAR(centre.glyphs.front().pen.x, -width / 2, 0.01f);
    EXPECT_GT(right.glyphs.front().pen.y, -50) << "the baseline leaves room below for descenders";
    // y grows upwards, so the lower line has the smaller value.
    EXPECT_LT(right.glyphs.front().pen.y, centre.glyphs.front().pen.y);
}

class LabelTest : public UiTest {};

TEST_F(LabelTest, BestFitShrinksToTheLargestSizeThatFits) {
    RectTransform& rect = UiSystem::AddElement(*canvas, "title");
    rect.sizeDelta = {300, 60};
    Label& label = rect.Object().Add<Label>();
    // The markup size is twice the base size of 40, and fitting has to scale both together.
    label.text = "COLLECT <size=80>1000</size>";
    label.fontSize = 40;
    // Keeps the text on one line, so only a smaller size can bring it within the width of 300.
    label.wrap = false;
    label.bestFit = true;
    label.minSize = 8;
    label.maxSize = 200;
    UiSystem::Layout();
    const float fitted = label.FittedSize();
    EXPECT_LT(fitted, 40);
    const TextLayout layout = label.Layout();
    EXPECT_LE(layout.size.x, 300.5f);
    // The markup size keeps its proportion to the base size.
    EXPECT_NEAR(layout.glyphs.back().size / layout.glyphs.front().size, 2, 1e-4f);
    // With the limit just one above the fitted size, the same answer must come out, so the fit
    // neither depends on the old limit of 200 nor stops a whole size short.
    label.maxSize = fitted + 1;
    EXPECT_EQ(label.FittedSize(), fitted) << "one size up should not have fitted";
    // Without fitting, the plain fontSize is returned and the limits have no say.
    label.bestFit = false;
    EXPECT_EQ(label.FittedSize(), 40);
}

TEST_F(LabelTest, PreferredSizeFollowsTheText) {
    RectTransform& rect = UiSystem::AddElement(*canvas, "count");
    Label& label = rect.Object().Add<Label>();
    label.text = "12";
    const float two = label.PreferredSize(kInfinity)->x;
    label.text = "1234";
    // Twice the digits should be about twice as wide. The factor of 1.5 leaves room for digits of
    // different widths.
    EXPECT_GT(label.PreferredSize(kInfinity)->x, two * 1.5f);
    label.text = "12<br>34";
    EXPECT_GT(label.PreferredSize(kInfinity)->y, label.fontSize * 2);
}

}  // namespace
