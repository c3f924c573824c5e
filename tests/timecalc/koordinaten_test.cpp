/*
 * Describes how the semicolon-separated list of countries and cities is read, down to odd and
 * broken lines. A line with a number opens a country and also carries a city; a line with an empty
 * first field adds a city to the country opened last. The city records keep the number from the
 * file, while CityNames and FindCity take the zero-based index in laender. The last test loads the
 * delivered list and passes each city through the sun calculation.
 */
#include "timecalc/koordinaten.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "timecalc/astro.h"

namespace vorlan {
namespace {

_stadtKoordinaten City(int country, std::string name, int latHour, int latMin, char latDir,
                       int longHour, int longMin, char longDir, int tz) {
    return {country, std::move(name), latHour, latMin, latDir, longHour, longMin, longDir, tz};
}

// A dollar sign in a name stands for a space, and a direction written out as a word is cut to its
// first letter. Both kinds of line end are accepted, and what the second field of a city line
// holds has no effect on the result.
TEST(Koordinaten, CountryAndFurtherCityLines) {
    const Koordinaten k = ParseKoordinaten(
        "1;Deutschland;x;Berlin;52;31;N;13;24;E;x;1;\r\n"
        ";x;Frankfurt$am$Main;50;7;N;8;41;E;x;1;\r\n"
        "2;Vereinigtes$K\xF6nigreich;;London;51;30;North;0;7;West;;0;\n"
        ";abc;Lissabon;38;43;N;9;8;W;;-1;\n");
    // The byte F6 comes out as it went in: parsing a text does not convert its characters.
    ASSERT_EQ(k.laender, (std::vector<std::string>{"Deutschland", "Vereinigtes K\xF6nigreich"}));
    ASSERT_EQ(k.staedte.size(), 4u);
    EXPECT_EQ(k.staedte[0], City(1, "Berlin", 52, 31, 'N', 13, 24, 'E', 1));
    EXPECT_EQ(k.staedte[1], City(1, "Frankfurt am Main", 50, 7, 'N', 8, 41, 'E', 1));
    EXPECT_EQ(k.staedte[2], City(2, "London", 51, 30, 'N', 0, 7, 'W', 0));
    EXPECT_EQ(k.staedte[3], City(2, "Lissabon", 38, 43, 'N', 9, 8, 'W', -1));

    // Index 1 finds the cities whose Country is 2.
    EXPECT_EQ(k.CityNames(1), (std::vector<std::string>{"London", "Lissabon"}));
    ASSERT_NE(k.FindCity(0, "Frankfurt am Main"), nullptr);
    EXPECT_EQ(k.FindCity(0, "Frankfurt am Main")->LongMin, 41);
    EXPECT_EQ(k.FindCity(1, "Berlin"), nullptr);  // a city of another country
}

// A line that starts with 0 is passed over without ending the list, so C is still read after the
// second comment. The empty line does end it, and the country Late is not taken in.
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
    // 52x reads as 52, the empty field as 0, 13.5 as 13 and "+2 h" as 2; a minus sign is kept. The
    // direction is stored as written, here a small e.
    EXPECT_EQ(k.staedte[0], City(1, "B", 52, 0, 'S', 13, -4, 'e', 2));
}

TEST(Koordinaten, TimeZoneNeedsItsSemicolon) {
    const Koordinaten k = ParseKoordinaten(
        "1;A;x;B;1;2;N;3;4;E;x;5\n"
        "2;A2;x;B2;1;2;N;3;4;E;x;5;\n");
    ASSERT_EQ(k.staedte.size(), 2u);
    // The 5 at the end of the first line has no semicolon after it and is dropped, which leaves 0.
    EXPECT_EQ(k.staedte[0].TZ, 0);
    EXPECT_EQ(k.staedte[1].TZ, 5);
}

TEST(Koordinaten, ShortLinesStillAddACityWithZeros) {
    const Koordinaten k = ParseKoordinaten(
        "3;Kurz\n"
        ";\n"
        ";;Name;7;\n");
    EXPECT_EQ(k.laender, std::vector<std::string>{"Kurz"});
    // Even "3;Kurz" adds a nameless city besides its country. The line with a lone semicolon is
    // not empty, so it adds one too and does not end the list.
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
    // Country 0 matches no index, because CityNames(0) looks for number 1. The last line here has
    // no line end and is read all the same.
    EXPECT_EQ(k.staedte[0].Country, 0);
    EXPECT_EQ(k.CityNames(0), std::vector<std::string>{"B"});
    // A number too large for an int stops at the largest int and does not wrap.
    EXPECT_EQ(ParseKoordinaten("1;A;x;B;99999999999999;2;N;3;4;E;x;5;").staedte[0].LatHour,
              2147483647);
}

TEST(Koordinaten, MissingFileGivesEmptyLists) {
    // A file that cannot be opened raises no error; the caller sees the same as for an empty list.
    const Koordinaten k = LoadKoordinaten("/nonexistent/KOORDINATEN.TXT");
    EXPECT_TRUE(k.laender.empty());
    EXPECT_TRUE(k.staedte.empty());
}

// Gives minutes since midnight and drops the seconds. An invalid time reads -1 for both parts and
// gives -61, which fails the limits on solar noon below.
int Minutes(const DateTime& time) {
    return time.Hour() * 60 + time.Minute();
}

// The list the installation delivers. Sun times catch the faults that matter in such data: a
// west longitude written as east, a wrong time zone or a latitude off by degrees.
TEST(Koordinaten, InstalledListIsComplete) {
    const Koordinaten k = LoadKoordinaten(std::string(VORLAN_DATA_DIR) + "/INI/KOORDINATEN.TXT");
    ASSERT_GE(k.laender.size(), 15u);
    EXPECT_EQ(k.laender[1], "\xC3\x96sterreich");  // names arrive in UTF-8
    const CAstroStuff astro;
    const DateTime equinox = DateTime::FromDate(2011, 3, 20);
    const DateTime midsummer = DateTime::FromDate(2011, 6, 21);
    for (std::size_t country = 0; country < k.laender.size(); ++country) {
        const auto cities = k.CityNames(static_cast<int>(country));
        EXPECT_FALSE(cities.empty()) << k.laender[country];
        EXPECT_EQ(std::set<std::string>(cities.begin(), cities.end()).size(), cities.size())
            << k.laender[country] << ": a city listed twice cannot be chosen";
    }
    for (const _stadtKoordinaten& city : k.staedte) {
        SCOPED_TRACE(city.City);
        EXPECT_GE(city.Country, 1);
        // The number in the file has to run from 1 to the count of countries, since a city is
        // found by list index plus one.
        EXPECT_LE(city.Country, static_cast<int>(k.laender.size()));
        EXPECT_FALSE(city.City.empty());
        EXPECT_TRUE(city.LatMin >= 0 && city.LatMin < 60 && city.LongMin >= 0 && city.LongMin < 60);
        EXPECT_EQ(city.LatDir, 'N');
        EXPECT_TRUE(city.LongDir == 'E' || city.LongDir == 'W');
        Location location{city.LatHour, city.LatMin,  city.LatDir, city.LongHour,
                          city.LongMin, city.LongDir, city.TZ};
        const GeoPosition place = ToGeoPosition(location);
        // The middle between sunrise and sunset is solar noon. A degree of longitude is worth four
        // minutes, so 13 degrees east written as west moves it by 26 * 4 = 104 minutes, and a time
        // zone off by one moves it by 60.
        const int rise = Minutes(astro.SunTime(false, equinox, 0, place).sonnenzeit);
        const int set = Minutes(astro.SunTime(true, equinox, 0, place).sonnenzeit);
        // Solar noon in Europe lies between 11:30 and 13:45 of its zone's standard time.
        EXPECT_GE((rise + set) / 2, 11 * 60 + 30);
        EXPECT_LE((rise + set) / 2, 13 * 60 + 45);
        // Near and beyond the polar circle the midsummer sun hardly sets or does not set at all,
        // so the length of the day is not compared there.
        if (city.LatHour < 65) {
            const int day = Minutes(astro.SunTime(true, midsummer, 0, place).sonnenzeit) -
                            Minutes(astro.SunTime(false, midsummer, 0, place).sonnenzeit);
            EXPECT_GE(day, 14 * 60);  // everywhere from Sicily northwards
        }
    }
}

}  // namespace
}  // namespace vorlan
