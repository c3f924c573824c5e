/*
 * Checks the conversion between Windows-1252 bytes and UTF-8, then the text rules for case,
 * integers and prefixes. The conversion is tested in both directions on the same data, so a table
 * changed on one side only shows up. Functions that may refuse their input return an optional, and
 * an empty one counts as the refusal.
 */
#include "resources/cp1252.h"

#include <gtest/gtest.h>

#include "resources/text_rules.h"
#include "resources/utf8.h"

namespace vorlan {
namespace {

TEST(Cp1252, EveryByteSurvivesDecodeAndEncode) {
    std::string all;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // not end.
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    const auto back = Utf8ToCp1252(Cp1252ToUtf8(all));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, all);
}

TEST(Cp1252, DecodesTheCodePageAndTheUnassignedBytes) {
    struct Case {
        unsigned char byte;
        char32_t codePoint;
    };
    // 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no character in the code page. They map to the code
    // point of the same number, which lets all 256 bytes make the round trip.
    for (const Case& c : {Case{0x41, U'A'}, Case{0x80, U'€'}, Case{0x81, 0x81}, Case{0x8D, 0x8D},
                          Case{0x8F, 0x8F}, Case{0x90, 0x90}, Case{0x9D, 0x9D}, Case{0x8A, U'Š'},
                          Case{0x9F, U'Ÿ'}, Case{0xA0, 0xA0}, Case{0xFC, U'ü'}, Case{0xDF, U'ß'}}) {
        EXPECT_EQ(Cp1252ToCodePoint(c.byte), c.codePoint) << int(c.byte);
        EXPECT_EQ(CodePointToCp1252(c.codePoint), c.byte) << int(c.byte);
    }
}

TEST(Cp1252, RefusesTextItCannotHold) {
    EXPECT_FALSE(Utf8ToCp1252("Pfeil \xE2\x86\x92").has_value());  // U+2192
    EXPECT_FALSE(Utf8ToCp1252("\xC3").has_value());                // cut sequence
    EXPECT_FALSE(Utf8ToCp1252("\xC0\x80").has_value());            // overlong
    EXPECT_EQ(Utf8ToCp1252("Grüße €"),
              "Gr\xFC\xDF"
              "e \x80");
}

TEST(TextRules, CaseBlindComparisonCoversTheCodePageLetters) {
    EXPECT_TRUE(EqualsIgnoreCase("Strings.Txt", "STRINGS.TXT"));
    EXPECT_TRUE(EqualsIgnoreCase("ÄNDERN", "ändern"));
    EXPECT_TRUE(EqualsIgnoreCase("ŠŽ", "šž"));
    EXPECT_FALSE(EqualsIgnoreCase("ß", "SS"));
    EXPECT_FALSE(EqualsIgnoreCase("abc", "abcd"));
}

TEST(TextRules, LeadingIntegersReadAsTheCLibraryDoes) {
    struct Case {
        const char* text;
        int value;
    };
    for (const Case& c :
         {Case{"", 0}, Case{"abc", 0}, Case{"  42x", 42}, Case{"-7", -7}, Case{"+5", 5},
          Case{"99999999999", 2147483647}, Case{"-99999999999", -2147483647 - 1}}) {
        EXPECT_EQ(ParseLeadingInt(c.text), c.value) << c.text;
    }
    // 300 is 0x12C, whose low byte 0x2C is 44; -1 has all bits set, which gives 255.
    EXPECT_EQ(ParseLeadingIntLowByte("300"), 44);
    EXPECT_EQ(ParseLeadingIntLowByte("-1"), 255);
    // The low byte of a number far beyond any integer type.
    EXPECT_EQ(ParseLeadingIntLowByte("123456789012345678901"), 0x35);
}

TEST(TextRules, WholeIntegersRefuseAnythingElse) {
    EXPECT_EQ(ParseWholeInt(" 120 "), 120);
    EXPECT_EQ(ParseWholeInt("+3"), 3);
    EXPECT_EQ(ParseWholeInt("-3"), -3);
    // A number too large for int is refused here, while ParseLeadingInt clamps it to the nearest
    // limit.
    for (const char* bad : {"", " ", "12a", "+-3", "1 2", "99999999999"}) {
        EXPECT_FALSE(ParseWholeInt(bad).has_value()) << bad;
    }
}

TEST(Utf8, PrefixCountsCharactersNotBytes) {
    EXPECT_EQ(Utf8Length("äöü"), 3u);
    EXPECT_EQ(Utf8Prefix("äöüx", 2), "äö");
    // The literal is split because a b directly after \xFF would be read as part of the hex
    // escape.
    EXPECT_EQ(DecodeUtf8("a\xFF"
                         "b"),
              U"a\uFFFDb");
}

}  // namespace
}  // namespace vorlan
