#include "resources/terminal_text.h"

#include <gtest/gtest.h>

namespace vorlan {
namespace {

TEST(TerminalSafe, ControlsBecomeVisibleEscapes) {
    struct Case {
        std::string text;
        std::string safe;
    };
    const Case cases[] = {
        {"Flur 1\tÄußen €", "Flur 1\tÄußen €"},  // printable UTF-8 and tab stay
        {"\x1b]0;owned\x07x", "\\x1b]0;owned\\x07x"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"a\rb\x7f", "a\\x0db\\x7f"},
        {"\xc2\x9b" "31m", "\\xc2\\x9b31m"},      // C1 CSI in UTF-8
        {"\x9b" "31m", "\\x9b31m"},               // C1 CSI as a lone byte
        {"\xc3", "\\xc3"},                        // cut sequence
        {"\xc0\xaf", "\\xc0\\xaf"},               // overlong '/'
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},      // surrogate
        {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},  // four-byte character
        {"one\ntwo", "one two"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TerminalSafe(c.text), c.safe) << c.safe;
    EXPECT_EQ(TerminalSafe("one\ntwo\x1b", LineBreaks::Keep), "one\ntwo\\x1b");
}

}  // namespace
}  // namespace vorlan
