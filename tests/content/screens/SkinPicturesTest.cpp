#include <gtest/gtest.h>

#include <cmath>

#include "content/screens/ScreenIcons.h"
#include "engine/render/Image.h"

namespace {

TEST(SkinPicturesTest, EveryBustEndsOnTheRoundOfItsPictureAndNotOnAFlatCut) {
    // The pictures sit in round frames: shoulders cut flat by the bottom edge show as a straight line inside them.
    for (int id = 1; id <= 8; ++id) {
        SCOPED_TRACE(id);
        const Image picture = ScreenIcons::SkinPicture(id);
        ASSERT_FALSE(picture.IsEmpty());
        const float half = picture.width / 2.0f;
        int outside = 0;
        for (int y = picture.height / 2; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                const float fromMiddle = std::hypot(x + 0.5f - half, y + 0.5f - picture.height / 2.0f);
                if (fromMiddle > half && picture.At(x, y).a > 0) ++outside;
            }
        }
        EXPECT_EQ(outside, 0) << "pixels painted below the middle outside the round";
        EXPECT_GT(picture.At(picture.width / 2, picture.height * 9 / 10).a, 0) << "the chest reaches down";
    }
}

}  // namespace
