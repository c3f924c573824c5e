#include "project/settings_copies.h"

#include <gtest/gtest.h>

#include <string>

#include "../resources/temp_folder.h"

namespace vorlan {
namespace {

// One edit as the text before and after it. The verdict depends on both, since a text over the
// limit is allowed if the edit does not make it longer.
struct EditCase {
    const char* name;
    std::string previous;
    std::string next;
    bool accepted;
};

class ChannelNameEdit : public ::testing::TestWithParam<EditCase> {};

// The cases show the rule: 19 to 20 characters passes and 20 to 21 fails, but 21 to 20 and 21 to
// 21 pass, so a long name can be shortened or corrected in place.
TEST_P(ChannelNameEdit, AcceptsOnlyAllowedCharactersWithinTheLimit) {
    const EditCase& c = GetParam();
    EXPECT_EQ(AcceptChannelNameEdit(c.previous, c.next), c.accepted);
}

// The name of each case becomes part of the test name, where GoogleTest accepts only letters,
// digits and underscores, and each name must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChannelNameEdit,
    ::testing::Values(
        EditCase{"LettersDigitsBlankMinus", "", "Licht 1-Nord", true},
        EditCase{"AllLetterRanges", "", "azAZ09", true},
        EditCase{"UmlautTyped", "Licht", "Lichtä", false},
        EditCase{"PasteWithUmlautInTheMiddle", "", "ab-ö3", false},
        EditCase{"Underscore", "", "a_b", false}, EditCase{"TabIsNoBlank", "", "a\tb", false},
        EditCase{"TwentyCharacters", "1234567890123456789", "12345678901234567890", true},
        EditCase{"TwentyOneTyped", "12345678901234567890", "123456789012345678901", false},
        EditCase{"LongNameFromKeyShortened", "123456789012345678901", "12345678901234567890", true},
        EditCase{"LongNameFromKeyKeptWhenEditedInPlace", "123456789012345678901",
                 "123456789012345678902", true},
        EditCase{"Emptied", "abc", "", true}),
    [](const auto& info) { return info.param.name; });

TEST(ClockSpelling, UmlautsAndSharpSBecomeTheClocksLetters) {
    EXPECT_EQ(ClockSpelling("L\u00fcftung"), "Lueftung");
    EXPECT_EQ(ClockSpelling("\u00c4u\u00dfere T\u00fcr \u00d6st \u00dcber \u00e4\u00f6"),
              "Aeussere Tuer Oest Ueber aeoe");
    EXPECT_EQ(ClockSpelling("Licht_1"), "Licht_1");  // refused later, not respelled
    EXPECT_TRUE(AcceptChannelNameEdit("L", ClockSpelling("L\u00fc")));
    // The spelling may make a name too long for the key.
    EXPECT_FALSE(
        AcceptChannelNameEdit("1234567890123456789", ClockSpelling("1234567890123456789\u00fc")));
}

TEST(TypingLimit, CountsCharactersNotBytes) {
    const std::string forty(40, 'x');
    // 38 + 2 = 40 characters but 42 bytes, so a limit counted in bytes would refuse it.
    EXPECT_TRUE(WithinTypingLimit("", std::string(38, 'x') + "äö", 40));
    EXPECT_FALSE(WithinTypingLimit(forty, forty + "ä", 40));
    // A longer text from a project file may be shortened and stays as it is otherwise.
    EXPECT_TRUE(WithinTypingLimit(forty + "abc", forty + "ab", 40));
}

ProjectState StateWithNames() {
    ProjectState state;
    state.projektName = "Halle";
    state.projektBeschreibung = "Zeile 1\nZeile 2";
    state.kundenName = std::string(45, 'k');
    state.autor = "Autorin";
    state.kanalName = {"Licht", "", "Tor", "Pumpe"};
    state.kanalNameGesetzt = {1, 0, 7, 0};
    state.zyklen.SetActive(1, true);
    return state;
}

// The undo history decides whether the project changed, by comparing the project data: OK
// without an edit must leave it exactly as it was, and every edit must reach it.
TEST(ProjectDescriptionCopy, WritesBackTheTextsAndChangesTheDataOnlyWhenOneDiffers) {
    {
        ProjectState state = StateWithNames();
        ProjectDescription::FromState(state).ApplyTo(state);  // OK without a change
        EXPECT_EQ(state.Data(), StateWithNames().Data());
    }
    for (const auto edit : {+[](ProjectDescription& d) { d.projektBeschreibung += "!"; },
                            +[](ProjectDescription& d) { d.kundenName.clear(); },
                            +[](ProjectDescription& d) { d.autor = "B"; }}) {
        ProjectState state = StateWithNames();
        ProjectDescription copy = ProjectDescription::FromState(state);
        edit(copy);
        copy.ApplyTo(state);
        EXPECT_NE(state.Data(), StateWithNames().Data());
        EXPECT_EQ(state.kanalName, StateWithNames().kanalName);
        EXPECT_EQ(state.zyklen, StateWithNames().zyklen);
    }

    ProjectState state = StateWithNames();
    ProjectDescription copy = ProjectDescription::FromState(state);
    EXPECT_EQ(copy.kundenName.size(), 45u);  // a long customer text is shown, not cut
    copy.projektBeschreibung = "neu";
    copy.autor = "Autor";
    copy.ApplyTo(state);
    EXPECT_EQ(state.projektName, "Halle");
    // A name typed here is the one saving uses.
    copy.projektName = "Halle Nord";
    copy.ApplyTo(state);
    EXPECT_EQ(state.projektName, "Halle Nord");
    EXPECT_EQ(state.projektBeschreibung, "neu");
    EXPECT_EQ(state.kundenName, std::string(45, 'k'));
    EXPECT_EQ(state.autor, "Autor");
}

// A flag of 7 from a file is set, as 1 is: OK without an edit keeps it as the file has it, so
// that the project does not count as changed.
TEST(ChannelNameCopy, ChangesTheDataOnlyWhenANameOrAFlagDiffers) {
    {
        ProjectState state = StateWithNames();
        ChannelNameSettings::FromState(state).ApplyTo(state);
        EXPECT_EQ(state.Data(), StateWithNames().Data());
    }
    for (const auto edit : {+[](ChannelNameSettings& c) { c.kanalName[3] = "Pumpe 2"; },
                            +[](ChannelNameSettings& c) { c.kanalNameGesetzt[1] = true; },
                            +[](ChannelNameSettings& c) { c.kanalNameGesetzt[2] = false; }}) {
        ProjectState state = StateWithNames();
        ChannelNameSettings copy = ChannelNameSettings::FromState(state);
        edit(copy);
        copy.ApplyTo(state);
        EXPECT_NE(state.Data(), StateWithNames().Data());
    }
}

TEST(ChannelNameCopy, FlagsReadAsSetOrNotAndWriteBackAsZeroOrSet) {
    ProjectState state = StateWithNames();
    ChannelNameSettings copy = ChannelNameSettings::FromState(state);
    EXPECT_EQ(copy.kanalNameGesetzt, (std::array<bool, 4>{true, false, true, false}));
    copy.kanalName[1] = "Heizung";
    copy.kanalNameGesetzt[3] = true;
    copy.ApplyTo(state);
    EXPECT_EQ(state.kanalName, (std::array<std::string, 4>{"Licht", "Heizung", "Tor", "Pumpe"}));
    EXPECT_EQ(state.kanalNameGesetzt, (std::array<std::int32_t, 4>{1, 0, 7, 1}));
}

TEST(ChannelNameCopy, ANameLongerThanTwentyRefusesOk) {
    test::TempFolder folder;
    folder.Write("INI/STRINGS.TXT", "[CHD]\n8=Enter no more than %1 characters.\n");
    const CVermischtes texts(folder / "INI/");
    ChannelNameSettings copy;
    // The third name is one character too long, which is enough to refuse all four. After pop_back
    // it has exactly 20, which is allowed, so Check returns nothing.
    copy.kanalName = {"a", "b", std::string(21, 'c'), "d"};
    EXPECT_EQ(copy.Check(texts), "Enter no more than 20 characters.");
    copy.kanalName[2].pop_back();
    EXPECT_EQ(copy.Check(texts), std::nullopt);
}

}  // namespace
}  // namespace vorlan
