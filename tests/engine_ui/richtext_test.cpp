/*
 * Checks how tagged text is split into runs, each with its own text, colour, size and weight.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

using namespace engine;

TEST(RichText, TagsChangeTheStyleOfTheTextThatFollows) {
    auto runs =
        RichText::Parse("高楼 <color=#ffff00>Tower</color> <b>金</b><size=20>币</size>", 40, Color::White());
    // The space between the two tagged parts is a run of its own, which makes five. ASSERT stops
    // here on a wrong count, before the indexing below.
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "高楼 ");
    EXPECT_EQ(runs[0].color, Color::White());
    EXPECT_EQ(runs[1].text, "Tower");
    EXPECT_EQ(runs[1].color, (Color{1, 1, 0, 1}));
    EXPECT_EQ(runs[2].color, Color::White()) << "the colour ends with its closing tag";
    EXPECT_TRUE(runs[3].bold);
    EXPECT_EQ(runs[3].text, "金");
    EXPECT_FLOAT_EQ(runs[4].size, 20);
    EXPECT_EQ(runs[4].text, "币");
}

TEST(RichText, UnknownOrUnclosedTagsStayAsWritten) {
    auto runs = RichText::Parse("a<x>b</b>c", 40, Color::White());
    // An unknown tag and a closing tag without an opening one split nothing.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "a<x>b</b>c");
}
