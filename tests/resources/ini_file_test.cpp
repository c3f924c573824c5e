/*
 * Checks reading and writing single values in INI text, first on strings in memory and then on
 * files. Reading takes the first matching section and, in it, the first matching key, both without
 * regard to case. Writing returns the whole new content, or nothing when the value could not be
 * read back, so a refused value never reaches the file. Files may be Windows-1252 or UTF-8, while
 * values are passed in and out as UTF-8.
 */
#include "resources/ini_file.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace vorlan {
namespace {

constexpr TextEncoding kCp = TextEncoding::Cp1252;

TEST(IniRead, FollowsTheDesktopRules) {
    // The repeated key, the repeated section and the key before the first header are there to show
    // which entry wins and which are not found.
    const std::string content =
        "key=outside any section\r\n"
        "[Main]\r\n"
        "  Cap  =  Vorlan Pro  \r\n"
        "cap=second key of the same name\r\n"
        "Quoted=\"  with blanks  \"\r\n"
        "Equation=a=b\r\n"
        "Umlaut=Schl\xFC"
        "ssel\r\n"
        "[main]\r\n"
        "CAP=second section of the same name\r\n"
        "Only=in the second section\r\n"
        "[  Spaced  ]\n"
        "k=v";
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    for (const Case& c : {
             Case{"MAIN", "CAP", "Vorlan Pro"},  // case-blind, trimmed, first match
             Case{"main", "quoted", "  with blanks  "},
             Case{"Main", "Equation", "a=b"},
             Case{"Main", "Umlaut", "Schlüssel"},
             Case{"Main", "Only", ""},  // the first matching section is the only one searched
             Case{"Spaced", "K", "v"},
             Case{"Main", "key", ""},
             Case{"Missing", "CAP", ""},
             Case{"Main", "Missing", ""},
         }) {
        EXPECT_EQ(FindIniValue(content, c.section, c.key, kCp), c.value)
            << c.section << "/" << c.key;
    }
}

TEST(IniRead, CutsValuesAt511Characters) {
    const std::string long_value(600, '\xE4');  // ä: one byte in the file, two in UTF-8
    // The limit counts characters, not UTF-8 bytes: the 511 characters kept here take 1022 bytes
    // in the result.
    const std::string value = FindIniValue("[S]\nK=" + long_value, "S", "K", kCp);
    std::string expected;
    for (int i = 0; i < 511; ++i)
        expected += "ä";
    EXPECT_EQ(value, expected);
    EXPECT_EQ(FindIniValue("[S]\nK=" + long_value, "S", "K", kCp, 3), "äää");
}

TEST(IniRead, MissingFileReadsEmpty) {
    test::TempFolder folder;
    EXPECT_EQ(ReadIniValue(folder / "none.ini", "S", "K"), "");
}

TEST(IniWrite, ChangesOnlyTheOneKey) {
    struct Case {
        const char* name;
        std::string before;
        std::string after;
    };
    // A replaced line is written afresh, so "  K = old " loses its blanks, while the other lines
    // keep theirs. New lines follow the line ending in use, CRLF or LF. A key is added before the
    // blank line that separates its section from the next, and K in section B is left alone.
    const std::vector<Case> cases = {
        {"replace keeps the rest byte for byte",
         "; note\r\n[A]\r\nx = 1\r\n  K = old \r\ny=2\r\n\r\n[B]\r\nK=b\r\n",
         "; note\r\n[A]\r\nx = 1\r\nK=new\r\ny=2\r\n\r\n[B]\r\nK=b\r\n"},
        {"new key after the last line of its section", "[A]\nx=1\n\n[B]\nz=3\n",
         "[A]\nx=1\nK=new\n\n[B]\nz=3\n"},
        {"new key in a last section without final line break", "[A]\nx=1", "[A]\nx=1\nK=new\n"},
        {"new key after a last line ended by a lone carriage return", "[A]\r", "[A]\r\nK=new\n"},
        {"new section at the end", "[B]\r\nz=3", "[B]\r\nz=3\r\n[A]\r\nK=new\r\n"},
        {"empty file", "", "[A]\nK=new\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SetIniValue(c.before, "A", "K", "new", kCp), c.after) << c.name;
    }
}

TEST(IniWrite, RefusesWhatCannotBeReadBack) {
    // A line break would end the value early and turn the rest into a line of its own.
    EXPECT_FALSE(SetIniValue("", "A", "K", "line\nbreak", kCp));
    EXPECT_FALSE(SetIniValue("", "A", "K", "\xE2\x86\x92", kCp));  // not in Windows-1252
    EXPECT_TRUE(SetIniValue("", "A", "K", "\xE2\x86\x92", TextEncoding::Utf8));
    // Reading splits a line at its first equals sign, so a=b=v would come back as key a with the
    // value b=v.
    EXPECT_FALSE(SetIniValue("", "A", "a=b", "v", kCp));
    // The bracket in the name would close the section header too early.
    EXPECT_FALSE(SetIniValue("", "A]", "K", "v", kCp));
    EXPECT_FALSE(SetIniValue("", "", "K", "v", kCp));
}

TEST(IniWrite, WrittenValuesReadBackInBothEncodings) {
    struct Case {
        TextEncoding encoding;
        const char* before;  // section Ä in the file's encoding
    };
    for (const auto& [encoding, before] :
         {Case{TextEncoding::Cp1252, "[\xC4]\nx=1\n"}, Case{TextEncoding::Utf8, "[Ä]\nx=1\n"}}) {
        // The section is asked for as ä but stands in the file as Ä, in either encoding. It has to
        // be recognised as the same one: a second section added at the end would stay hidden,
        // since only the first match is searched.
        auto content = SetIniValue(before, "ä", "Pfad", "/home/jörg/Projekte", encoding);
        ASSERT_TRUE(content);
        EXPECT_EQ(FindIniValue(*content, "Ä", "PFAD", encoding), "/home/jörg/Projekte");
        // The older key is still found in the same section after the new one was added.
        EXPECT_EQ(FindIniValue(*content, "Ä", "x", encoding), "1");
    }
}

TEST(IniWrite, CreatesTheFileAndKeepsItOnFailure) {
    test::TempFolder folder;
    const std::string path = folder / "CONFIG.INI";
    std::string error;
    ASSERT_TRUE(WriteIniValue(path, "PATH", "SLPATH", "/data/projekte", kCp, &error)) << error;
    EXPECT_EQ(test::TempFolder::Read(path), "[PATH]\nSLPATH=/data/projekte\n");

    EXPECT_FALSE(WriteIniValue(path, "PATH", "SLPATH", "\xE2\x86\x92", kCp, &error));
    EXPECT_FALSE(error.empty());
    // The arrow has no Windows-1252 byte, so the write is refused and the file keeps its previous
    // content.
    EXPECT_EQ(test::TempFolder::Read(path), "[PATH]\nSLPATH=/data/projekte\n");

    // Cleared so that the next check proves a new message and not the one left by the refused
    // value.
    error.clear();
    EXPECT_FALSE(WriteIniValue(folder / "missing/CONFIG.INI", "P", "K", "v", kCp, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace vorlan
