#include <gtest/gtest.h>

#include "platform/ui/text/text_layout.h"
#include "platform/ui/text/utf8.h"

namespace quib {
namespace {

TEST(Utf8, ValidTextSurvivesAndEachBadByteIsReplaced) {
    EXPECT_EQ(DecodeUtf8("aé€😀"), U"aé€😀");
    EXPECT_EQ(EncodeUtf8(U"aé€😀"), "aé€😀");
    for (const std::string_view bad :
         {"\x80", "\xff", "\xe2\x82", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"}) {
        EXPECT_EQ(DecodeUtf8("a" + std::string(bad)),
                  U"a" + std::u32string(bad.size(), kReplacementCharacter));
    }
}

TEST(TextLayout, TextStaysInItsBoxByWrappingThenShrinkingThenCutting) {
    struct Case {
        std::string text;
        bool wraps;
        int lines;
        bool isShrunk;
        bool isCut;
    };
    const Rect box{0, 0, 100, 50};
    for (const auto& [text, wraps, lines, isShrunk, isCut] : std::vector<Case>{
             {"Go", false, 1, false, false},
             {"Go\nhome", false, 2, false, false},
             {"\xff 山", false, 1, false, false},
             {"Suspension", false, 1, true, false},
             {"Suspension of the rear axle", false, 1, true, true},
             {"Over the hills", true, 2, false, false},
             {std::string(5000, 'W'), true, 3, true, true},
         }) {
        SCOPED_TRACE(text.substr(0, 30));
        const TextLayout layout = LayOutText(text, {.size = 20, .wraps = wraps}, box);
        EXPECT_EQ(layout.lineCount, lines);
        EXPECT_EQ(layout.fontSize < 20, isShrunk);
        EXPECT_EQ(layout.isCut, isCut);
        EXPECT_LE(layout.size.x, box.width);
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            EXPECT_NE(glyph.index, 0u);
            EXPECT_TRUE(box.Contains(glyph.pen));
        }
    }
}

}  // namespace
}  // namespace quib
