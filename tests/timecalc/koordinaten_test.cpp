#include "timecalc/koordinaten.h"

#include <gtest/gtest.h>

namespace vorlan {
namespace {

_stadtKoordinaten City(int country, std::string name, int latHour, int latMin, char latDir,
                       int longHour, int longMin, char longDir, int tz) {
    return {country, std::move(name), latHour, latMin, latDir, longHour, longMin, longDir, tz};
}

TEST(Koordinaten, CountryAndFurtherCityLines) {
    const Koordinaten k = ParseKoordinaten(
        "1;Deutschland;x;Berlin;52;31;N;13;24;E;x;1;\r\n"
        ";x;Frankfurt$am$Main;50;7;N;8;41;E;x;1;\r\n"
        "2;Vereinigtes$K\xF6nigreich;;London;51;30;North;0;7;West;;0;\n"
        ";abc;Lissabon;38;43;N;9;8;W;;-1;\n");
    ASSERT_EQ(k.laender, (std::vector<std::string>{"Deutschland", "Vereinigtes K\xF6nigreich"}));
    ASSERT_EQ(k.staedte.size(), 4u);
    EXPECT_EQ(k.staedte[0], City(1, "Berlin", 52, 31, 'N', 13, 24, 'E', 1));
    EXPECT_EQ(k.staedte[1], City(1, "Frankfurt am Main", 50, 7, 'N', 8, 41, 'E', 1));
    EXPECT_EQ(k.staedte[2], City(2, "London", 51, 30, 'N', 0, 7, 'W', 0));
    EXPECT_EQ(k.staedte[3], City(2, "Lissabon", 38, 43, 'N', 9, 8, 'W', -1));

    EXPECT_EQ(k.CityNames(1), (std::vector<std::string>{"London", "Lissabon"}));
    ASSERT_NE(k.FindCity(0, "Frankfurt am Main"), nullptr);
    EXPECT_EQ(k.FindCity(0, "Frankfurt am Main")->LongMin, 41);
    EXPECT_EQ(k.FindCity(1, "Berlin"), nullptr);  // a city of another country
}

TEST(Koordinaten, ZeroLinesAreSkippedAndAnEmptyLineEndsTheList) {
    const Koordinaten k = ParseKoordinaten(
        "0;comment;\n"
        "1;A;x;B;1;2;N;3;4;E;x;5;\n"
        "0;another comment\n"
        ";x;C;1;2;N;3;4;E;x;5;\n"
        "\r\n"
        "2;Late;x;D;1;2;N;3;4;E;x;5;\n");
    EXPECT_EQ(k.laender, std::vector<std::string>{"A"});
    ASSERT_EQ(k.staedte.size(), 2u);
    EXPECT_EQ(k.staedte[1].City, "C");
}

TEST(Koordinaten, NumbersStopAtTheFirstNonDigit) {
    const Koordinaten k = ParseKoordinaten("1;A;x;B;52x;;S;13.5;-4;e;x;+2 h;\n");
    ASSERT_EQ(k.staedte.size(), 1u);
    EXPECT_EQ(k.staedte[0], City(1, "B", 52, 0, 'S', 13, -4, 'e', 2));
}

TEST(Koordinaten, TimeZoneNeedsItsSemicolon) {
    const Koordinaten k = ParseKoordinaten(
        "1;A;x;B;1;2;N;3;4;E;x;5\n"
        "2;A2;x;B2;1;2;N;3;4;E;x;5;\n");
    ASSERT_EQ(k.staedte.size(), 2u);
    EXPECT_EQ(k.staedte[0].TZ, 0);
    EXPECT_EQ(k.staedte[1].TZ, 5);
}

TEST(Koordinaten, ShortLinesStillAddACityWithZeros) {
    const Koordinaten k = ParseKoordinaten(
        "3;Kurz\n"
        ";\n"
        ";;Name;7;\n");
    EXPECT_EQ(k.laender, std::vector<std::string>{"Kurz"});
    ASSERT_EQ(k.staedte.size(), 3u);
    EXPECT_EQ(k.staedte[0], City(3, "", 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(k.staedte[1], City(3, "", 0, 0, 0, 0, 0, 0, 0));
    // With an empty second field the search for the name starts inside the name, so the field
    // after it is taken for the name.
    EXPECT_EQ(k.staedte[2].City, "7");
}

TEST(Koordinaten, CityLineBeforeAnyCountryBelongsToNoCountry) {
    const Koordinaten k = ParseKoordinaten(";x;Waise;1;2;N;3;4;E;x;5;\n1;A;x;B;1;2;N;3;4;E;x;5;");
    ASSERT_EQ(k.staedte.size(), 2u);
    EXPECT_EQ(k.staedte[0].Country, 0);
    EXPECT_EQ(k.CityNames(0), std::vector<std::string>{"B"});
    EXPECT_EQ(ParseKoordinaten("1;A;x;B;99999999999999;2;N;3;4;E;x;5;").staedte[0].LatHour,
              2147483647);
}

}  // namespace
}  // namespace vorlan
