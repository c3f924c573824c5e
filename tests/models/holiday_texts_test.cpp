// The holiday table's dates and week in the language of the texts.

#include "models/holiday_texts.h"

#include <gtest/gtest.h>

#include "../resources/temp_folder.h"
#include "resources/cp1252.h"

namespace vorlan::test {
namespace {

TEST(HolidayTexts, WeekdayAndWeekFollowTheTexts) {
    struct Case {
        const char* texts;
        std::string date, week;
    };
    const Case cases[] = {
        {"[WOCHE]\n5=Freitag\n[PUB]\n400=%d.KW\n", "Freitag, 01.01.2010", "53.KW"},
        {"[WOCHE]\n5=Friday\n[PUB]\n400=Week %d\n", "Friday, 01.01.2010", "Week 53"},
    };
    for (const Case& c : cases) {
        TempFolder folder;
        folder.Write("INI/STRINGS.TXT", Utf8ToCp1252(c.texts).value());
        CVermischtes texts;
        texts.SetIniFolder(folder / "INI/");
        const DateTime newYear = DateTime::FromDate(2010, 1, 1);  // a Friday in week 53
        EXPECT_EQ(HolidayDateText(texts, newYear), c.date);
        EXPECT_EQ(HolidayWeekText(texts, newYear), c.week);
    }
}

}  // namespace
}  // namespace vorlan::test
