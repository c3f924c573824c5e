/*
 * Checks two things: the dates that the shipped holiday files give for regions and years, and how
 * the parser treats text written out in the tests. The regional tests load the files once, look a
 * region up by its code, compute its holidays for one year and compare the section name found on a
 * given day with the expected one. The parser tests need no files and also count the sections that
 * are refused. The regional tests share the loaded countries and only read them, so they can run
 * in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "timecalc/holiday_file.h"
#include "timecalc/holiday_rules.h"

namespace vorlan {
namespace {

const std::vector<HolidayCountry>& Shipped() {
    // Static, so the files are read at the first call only, and the rows computed from the
    // countries can still be read after the function that made them has returned.
    static const std::vector<HolidayCountry> countries =
        LoadHolidayCountries(std::string(VORLAN_DATA_DIR) + "/INI/");
    return countries;
}

std::vector<HolidayDate> Shipped(const std::string& region, int year) {
    const auto choice = FindRegionChoice(Shipped(), region);
    // A mistyped region would otherwise yield no rows and pass each case that expects no holiday.
    // The failure is not fatal, so the remaining cases still run.
    if (!choice) {
        ADD_FAILURE() << "no region " << region;
        return {};
    }
    return HolidaysOf(*choice, year);
}

// The holiday (by its section) that falls on that day in that region, or empty.
std::string HolidayOn(const std::string& region, int year, int month, int day) {
    // The first row in list order wins, so a second holiday on the same day is not seen here; a
    // test that cares has to look at the rows themselves.
    for (const HolidayDate& h : Shipped(region, year)) {
        if (h.datum == DateTime::FromDate(year, month, day))
            return h.holiday->id;
    }
    return {};
}

struct DayCase {
    const char* region;
    int year, month, day;
    const char* holiday;  // empty: no holiday that day
};

void ExpectDays(const std::vector<DayCase>& cases) {
    for (const DayCase& c : cases) {
        // All cases fail on this same source line, so the message has to name the region and the
        // date.
        EXPECT_EQ(HolidayOn(c.region, c.year, c.month, c.day), c.holiday)
            << c.region << " " << c.day << "." << c.month << "." << c.year;
    }
}

// Pairs of neighbouring years pin the first or last year of a holiday, as 2018 and 2019 do for
// FRAUENTAG BE. Movable days follow Easter: 24 April 2011 plus 60 days is 23 June, FRONLEICHNAM.
TEST(RegionalHolidays, Germany) {
    ExpectDays({
        {"DE", 2011, 4, 22, "KARFREITAG"},
        {"DE-BY", 2011, 6, 23, "FRONLEICHNAM"},
        {"DE-BE", 2011, 6, 23, ""},
        {"DE", 2011, 6, 23, ""},  // the whole country keeps only what every Land keeps
        {"DE-SN", 2024, 11, 20, "BUSS- UND BETTAG"},
        // 23 November 2022 is itself a Wednesday: the one before it counts.
        {"DE-SN", 2022, 11, 16, "BUSS- UND BETTAG"},
        {"DE-SN", 2022, 11, 23, ""},
        {"DE-BY", 2024, 11, 20, ""},
        {"DE-BE", 2018, 3, 8, ""},
        {"DE-BE", 2019, 3, 8, "FRAUENTAG BE"},
        {"DE-MV", 2022, 3, 8, ""},
        {"DE-MV", 2023, 3, 8, "FRAUENTAG MV"},
        {"DE-TH", 2018, 9, 20, ""},
        {"DE-TH", 2019, 9, 20, "WELTKINDERTAG"},
        {"DE-NI", 2016, 10, 31, ""},
        {"DE-NI", 2017, 10, 31, "REFORMATIONSJUBILAEUM"},
        {"DE-NI", 2018, 10, 31, "REFORMATIONSTAG NORD"},
        {"DE-SN", 2017, 10, 31, "REFORMATIONSTAG"},
        {"DE-BE", 2020, 5, 8, "TAG DER BEFREIUNG 2020"},
        {"DE-BE", 2021, 5, 8, ""},
        {"DE-BB", 2024, 3, 31, "OSTERSONNTAG"},
        {"DE-HE", 2024, 3, 31, ""},
        {"DE-BY", 2049, 4, 19, "OSTERMONTAG"},  // Easter Sunday 18 April 2049
    });
    // The counts catch a holiday too many on a day that no case asks about. Berlin has the nine of
    // the whole country and FRAUENTAG BE, which makes ten.
    EXPECT_EQ(Shipped("DE", 2024).size(), 9u);
    EXPECT_EQ(Shipped("DE-BY", 2024).size(), 13u);
    EXPECT_EQ(Shipped("DE-BE", 2024).size(), 10u);
}

TEST(RegionalHolidays, Austria) {
    ExpectDays({
        {"AT-9", 2018, 3, 30, "KARFREITAG"},
        {"AT-9", 2019, 4, 19, ""},  // no longer kept from 2019
        {"AT-9", 2024, 11, 15, "LEOPOLD"},
        {"AT-4", 2024, 11, 15, ""},
        {"AT-2", 2024, 10, 10, "VOLKSABSTIMMUNG"},
        {"AT", 2024, 12, 8, "MARIAE EMPFAENGNIS"},
        {"AT", 2024, 5, 30, "FRONLEICHNAM"},
    });
    EXPECT_EQ(Shipped("AT", 2024).size(), 15u);
}

// In 2024 the first Sunday of September is the 1st and the third is the 15th, hence the 5th and
// the 16th. Easter 2021 is 4 April, so 1 April is Maundy Thursday and NAEFELSER FAHRT moves to the
// 8th.
TEST(RegionalHolidays, Switzerland) {
    ExpectDays({
        // Thursday after the first Sunday of September; Monday after the third Sunday.
        {"CH-GE", 2024, 9, 5, "GENFER BETTAG"},
        {"CH-VD", 2024, 9, 16, "BETTAGSMONTAG"},
        {"CH-GE", 2024, 12, 31, "RESTAURATION GE"},
        // First Thursday of April, a week later when that is Maundy Thursday.
        {"CH-GL", 2024, 4, 4, "NAEFELSER FAHRT"},
        {"CH-GL", 2021, 4, 1, ""},
        {"CH-GL", 2021, 4, 8, "NAEFELSER FAHRT"},
        {"CH-ZH", 2024, 3, 29, "KARFREITAG"},
        {"CH-TI", 2024, 3, 29, ""},
        {"CH-TI", 2024, 6, 29, "PETER UND PAUL"},
        {"CH", 2024, 8, 1, "BUNDESFEIERTAG"},
    });
    EXPECT_EQ(Shipped("CH", 2024).size(), 4u);
}

TEST(RegionalHolidays, RowsInDateOrderWithBothLanguagesNames) {
    const auto rows = Shipped("DE-BY", 2008);
    // Stops the test here, since front() on an empty vector is undefined.
    ASSERT_FALSE(rows.empty());
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_LE(rows[i - 1].datum.Value(), rows[i].datum.Value());
    EXPECT_EQ(rows.front().holiday->names.In("Deutsch"), "Neujahr");
    EXPECT_EQ(rows.front().holiday->names.In("English"), "New Year's Day");
    // 2008: Ascension Day is Labour Day; both rows, in file order.
    EXPECT_EQ(HolidayOn("DE-BY", 2008, 5, 1), "TAG DER ARBEIT");
    // Easter 2008 is 23 March, and 39 days later is 1 May. HolidayOn reports only the first of the
    // two rows, so both are checked by index.
    EXPECT_EQ(rows[4].holiday->id, "TAG DER ARBEIT");
    EXPECT_EQ(rows[5].holiday->id, "CHRISTI HIMMELFAHRT");
}

// The shipped files read completely, and every regular rule gives a day of its own year in
// every year the holiday table shows.
TEST(RegionalHolidays, ShippedFilesCoverTheThreeCountries) {
    ASSERT_EQ(Shipped().size(), 3u);
    const std::vector<HolidayRegionChoice> choices = AllRegionChoices(Shipped());
    // Each country is followed directly by its regions: DE at 0 with 1 to 16, AT at 17 with 18 to
    // 26, CH at 27 with 28 to 53.
    ASSERT_EQ(choices.size(), 3u + 16u + 9u + 26u);
    EXPECT_EQ(choices[0].Code(), "DE");
    EXPECT_EQ(choices[1].Name("English"), "Germany \u2013 Baden-W\u00fcrttemberg");
    EXPECT_EQ(choices[17].Code(), "AT");
    EXPECT_EQ(choices[18].Name("Deutsch"), "\u00d6sterreich \u2013 Burgenland");
    EXPECT_EQ(choices[27].Code(), "CH");
    for (const HolidayCountry& country : Shipped()) {
        // A section the parser refuses is only counted, so without this check a typing error in a
        // shipped file would just make a holiday disappear.
        EXPECT_EQ(country.skippedSections, 0) << country.code;
        for (const HolidayDefinition& h : country.holidays) {
            EXPECT_TRUE(h.names.Has("Deutsch") && h.names.Has("English")) << h.id;
            // A rule of this kind gives a date in a single year, so the expectation below, a date
            // in every year kept, does not fit it.
            if (h.rule.kind == HolidayRuleKind::Once)
                continue;
            for (int year = 2000; year <= 2100; ++year) {
                // Zero means no limit on that side, and both limit years are themselves kept.
                const bool kept = (h.fromYear == 0 || year >= h.fromYear) &&
                                  (h.untilYear == 0 || year <= h.untilYear);
                const auto date = h.DateIn(year);
                EXPECT_EQ(date.has_value(), kept) << country.code << " " << h.id << " " << year;
                if (date) {
                    EXPECT_EQ(date->Year(), year);
                }
            }
        }
    }
}

// Four holiday sections are good; the eight after them each break one rule. Line ends are mixed on
// purpose, and keywords and codes come in both cases.
TEST(HolidayFile, RulesAndTheirLimits) {
    const HolidayCountry country = ParseHolidayFile(
        "; a comment\n"
        "[LAND]\r\nCode=xy\r\nNr=7\r\nDeutsch=Land\r\nEnglish=Country\r\nRegionen=A1,b2,A1,??\n"
        "[REGION A1]\nDeutsch=Eins\n"
        "[FEST]\nRegel=29.2.\nGilt=*\nDeutsch=Schalttag\n"
        "[EINMAL]\nRegel=3.4.2030\nGilt=B2\nDeutsch=Einmal\nEnglish=Once\n"
        "[OSTERN]\nRegel=ostern-2\nGilt=A1,B2\nDeutsch=Karfreitag\nVon=2020\nBis=2022\n"
        "[WOCHE]\nRegel=so nach 31.8. +4\nGilt=A1\nDeutsch=Donnerstag\n"
        "[FEST]\nRegel=1.1.\nGilt=*\nDeutsch=zweite Sektion gleichen Namens\n"
        "[OHNE NAME]\nRegel=1.1.\nGilt=*\n"
        "[FALSCHE REGION]\nRegel=1.1.\nGilt=A1,C3\nDeutsch=x\n"
        "[FALSCHES DATUM]\nRegel=31.4.\nGilt=*\nDeutsch=x\n"
        "[ZU WEIT]\nRegel=Ostern+400\nGilt=*\nDeutsch=x\n"
        "[FALSCHES JAHR]\nRegel=1.1.\nVon=20x\nGilt=*\nDeutsch=x\n"
        "[AUSWEICHEN OHNE WOCHENTAG]\nRegel=1.1.\nAusweichen=Ostern,+7\nGilt=*\nDeutsch=x\n"
        "[WOCHENTAG AM 29.2.]\nRegel=MO vor 29.2.\nGilt=*\nDeutsch=x\n");
    EXPECT_EQ(country.code, "XY");
    EXPECT_EQ(country.order, 7);
    ASSERT_EQ(country.regions.size(), 2u);
    EXPECT_EQ(country.regions[1].code, "B2");
    EXPECT_EQ(country.regions[1].names.In("English"), "B2");  // no section: the code
    ASSERT_EQ(country.holidays.size(), 4u);
    // The second FEST, the one without a name, the unknown region C3, 31 April, Easter+400, the
    // year 20x, Ausweichen without a weekday rule, and a weekday counted from 29 February.
    EXPECT_EQ(country.skippedSections, 8);

    const HolidayDefinition& leap = country.holidays[0];
    EXPECT_EQ(leap.DateIn(2024), DateTime::FromDate(2024, 2, 29));
    EXPECT_FALSE(leap.DateIn(2023));
    const HolidayDefinition& once = country.holidays[1];
    EXPECT_EQ(once.rule.kind, HolidayRuleKind::Once);
    EXPECT_TRUE(once.KeptIn("b2"));
    EXPECT_FALSE(once.KeptIn("A1"));
    EXPECT_FALSE(once.KeptIn(""));
    // The rule is written day first: 3.4.2030 is 3 April.
    EXPECT_EQ(once.DateIn(2030), DateTime::FromDate(2030, 4, 3));
    EXPECT_FALSE(once.DateIn(2031));
    EXPECT_EQ(once.names.In("English"), "Once");
    const HolidayDefinition& easter = country.holidays[2];
    EXPECT_FALSE(easter.DateIn(2019));
    // Easter 2020 is 12 April, less two days. The years 2019 and 2023 lie just outside Von=2020
    // and Bis=2022.
    EXPECT_EQ(easter.DateIn(2020), DateTime::FromDate(2020, 4, 10));
    EXPECT_FALSE(easter.DateIn(2023));
    EXPECT_EQ(easter.names.In("English"), "Karfreitag");  // no English name: the German one
    // The Sunday after 31 August 2024 is 1 September, and four days on is Thursday the 5th.
    EXPECT_EQ(country.holidays[3].DateIn(2024), DateTime::FromDate(2024, 9, 5));

    EXPECT_TRUE(FindRegionChoice({country}, "xy-a1"));
    // C3 appears only in a refused section, which must not add it as a region.
    EXPECT_FALSE(FindRegionChoice({country}, "XY-C3"));
    EXPECT_FALSE(FindRegionChoice({country}, "ZZ"));
}

TEST(HolidayFile, AFileWithoutCountryReadsEmpty) {
    const HolidayCountry country = ParseHolidayFile("[NEUJAHR]\nRegel=1.1.\nGilt=*\nDeutsch=N\n");
    EXPECT_TRUE(country.code.empty());
    EXPECT_TRUE(country.regions.empty());
    // The holiday is still read, as Gilt=* names no region that would have to be known.
    EXPECT_EQ(country.holidays.size(), 1u);
}

}  // namespace
}  // namespace vorlan
