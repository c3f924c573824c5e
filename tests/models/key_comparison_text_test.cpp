// What the comparison window, the service record and the strips' layer say of a comparison.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "models/comparison_marks.h"
#include "models/key_comparison_report.h"
#include "models/key_comparison_text.h"
#include "resources/ini_file.h"

namespace vorlan {
namespace {

// 1 January is the Saturday of view week 0, the year strip's first column; week 1 begins on
// Monday 3 January.
constexpr int kYear = 2011;
// Minutes are counted from 1 January 00:00, so Monday 3 January begins after two full days, at
// minute 2880.
constexpr int kJanuary3 = 2 * 1440;

// Records on channel 1, a name on channel 3 and a cycle differ; the light on channel 1 goes
// on an hour late on the working days of the first two weeks.
KeyComparison Differing() {
    KeyComparison comparison;
    comparison.keyClock = comparison.projectClock = 0x10;
    comparison.year = kYear;
    // Channels are indexed from 0 here but shown from 1: this 0 appears as "Kanal 1" and the 2 in
    // the name below as "Kanal 3".
    ChannelRecords records{0, {}, {}};
    // The two records differ only in the hour, 07:00 on the key and 06:00 in the project. A
    // changed record therefore counts as two differences, one on each side.
    records.onlyOnKey.push_back({kEmptyRecord, test::Weekly(modus::kSwitch, {0}, {0, 1}, 7, 0)});
    records.onlyInProject.push_back(
        {kEmptyRecord, test::Weekly(modus::kSwitch, {0}, {0, 1}, 6, 0)});
    comparison.records.push_back(records);
    comparison.names.push_back({2, "TOR", ""});
    // The key's side comes first, the project's second. 90 and 3600 are seconds, expected as
    // 00:01:30/01:00:00 in the sections test, and the false of the project's side becomes "aus".
    comparison.cycles.push_back({0, {true, 90, 3600}, {false, 0, 0}});
    ChannelMinutes light{0, 0, {}};
    // Days count from Monday 3 January, so leaving out 5 and 6 skips the first weekend.
    for (const int day : {0, 1, 2, 3, 4, 7, 8, 9, 10, 11}) {
        const int from = kJanuary3 + day * 1440 + 6 * 60;
        // Both ends are inclusive: day 0 gives 2880 + 360 = 3240 to 3299, which is 06:00 to 06:59.
        // The flags mean off on the key and on in the project. The total in differ is kept by hand
        // and must match the runs: ten of 60 minutes make 600.
        light.intervals.push_back({from, from + 59, false, true});
        light.differ += 60;
    }
    comparison.minutes.push_back(light);
    return comparison;
}

TEST(ComparisonSummary, CountsDifferencesChannelsAndDays) {
    // The texts come from the data directory and not from a bench, so the expected sentences
    // depend on the wording kept there.
    const CVermischtes texts(VORLAN_DATA_DIR "/INI/");
    EXPECT_EQ(ComparisonSummary(KeyComparison{}, texts),
              "Datenschlüssel und Projekt stimmen überein");
    // The 4 are two records, one name and one cycle. The differing minutes do not raise the count;
    // their ten runs on ten dates supply the days.
    EXPECT_EQ(ComparisonSummary(Differing(), texts),
              "4 Unterschiede auf Kanal 1 und 3, an 10 Tagen");
    KeyComparison name;
    // A name belongs to no day, so without differing minutes the sentence ends after the channel,
    // and a count of one takes the singular.
    name.names.push_back({1, "A", "B"});
    EXPECT_EQ(ComparisonSummary(name, texts), "1 Unterschied auf Kanal 2");
    KeyComparison oneDay = Differing();
    oneDay.minutes[0].intervals.resize(1);
    // The run left on channel 1 and this single minute at 01:00 on channel 4 both fall on 3
    // January. Days are thus counted by date across the channels, and a second minute list adds a
    // channel while the total stays 4.
    oneDay.minutes.push_back({3, 1, {{kJanuary3 + 60, kJanuary3 + 60, true, false}}});
    EXPECT_EQ(ComparisonSummary(oneDay, texts), "4 Unterschiede auf Kanal 1, 3 und 4, an 1 Tag");
}

TEST(ComparisonSections, NameEachDifferenceAsTheTableShowsIt) {
    test::EditorBench bench(familie::kMero);
    const std::string strings = bench.folder / "INI/STRINGS.TXT";
    // Only the first element spells out std::pair; the braced ones after it take their type from
    // the list deduced from it.
    for (const auto& [key, value] : {std::pair{"13", "Kanal %d"},
                                     {"14", "Nur Schluessel:"},
                                     {"15", "Nur Projekt:"},
                                     {"16", "Name %s statt %s"},
                                     {"17", "%d Minuten ab %s"},
                                     {"18", "Zyklus %d: %s statt %s"},
                                     {"19", "aus"},
                                     {"20", "%s/%s"},
                                     {"23", "Zyklen"},
                                     {"29", "(leer)"}}) {
        WriteIniValue(strings, "VERGLEICH", key, value);
    }
    // The heading carries a channel's name only where one is set, so channel 1 reads "Kanal 1:
    // Licht" and channel 3 stays plain.
    bench.state.kanalName[0] = "Licht";
    const std::vector<ComparisonSection> sections = ComparisonSections(Differing(), *bench.editor);
    // Within a channel the records come before the minutes, and the cycles follow all channels in
    // a section of their own. The minutes line gives the total of all ten runs but only the start
    // of the first, minute 3240.
    const std::vector<ComparisonSection> expected = {
        {"Kanal 1: Licht",
         {"Nur Schluessel: Wöchentlich, Schalten, EIN, 07:00, Mo, Di",
          "Nur Projekt: Wöchentlich, Schalten, EIN, 06:00, Mo, Di",
          "600 Minuten ab 03.01.2011 06:00"}},
        {"Kanal 3", {"Name TOR statt (leer)"}},
        {"Zyklen", {"Zyklus 1: 00:01:30/01:00:00 statt aus"}},
    };
    EXPECT_EQ(sections, expected);
}

// The service record: the check's time, the key's clock type and the result in place of the
// printing date, and one table row per difference.
TEST(ComparisonReport, ListsEveryDifferenceUnderTheProjectsFields) {
    test::EditorBench bench(familie::kMero);
    const std::string strings = bench.folder / "INI/STRINGS.TXT";
    for (const auto& [section, key, value] : {std::tuple{"VERGLEICH", "13", "Kanal %d"},
                                              {"VERGLEICH", "14", "Nur Schluessel:"},
                                              {"VERGLEICH", "15", "Nur Projekt:"},
                                              {"VERGLEICH", "16", "Name %s statt %s"},
                                              {"VERGLEICH", "17", "%d Minuten ab %s"},
                                              {"VERGLEICH", "18", "Zyklus %d"},
                                              {"VERGLEICH", "2", "%d Unterschiede"},
                                              {"VERGLEICH", "4", "auf Kanal"},
                                              {"VERGLEICH", "5", "und"},
                                              {"VERGLEICH", "6", "an %d Tagen"},
                                              {"VERGLEICH", "25", "Pruefbericht"},
                                              {"VERGLEICH", "26", "Geprueft:"},
                                              {"VERGLEICH", "27", "Ergebnis:"},
                                              {"VERGLEICH", "28", "Unterschiede"},
                                              {"VERGLEICH", "30", "Betrifft"},
                                              {"VERGLEICH", "31", "Schluessel:"},
                                              {"REP", "3", "Gedruckt:"}}) {
        // The label "Gedruckt:" is written although its field must be missing: with the label
        // known, the lookup below would find the field if the report still carried it.
        WriteIniValue(strings, section, key, value);
    }
    bench.state.projektName = "Halle";
    const ReportContents report = ComparisonReportContents(
        Differing(), *bench.editor, {DateTime::FromDate(2011, 6, 1), "", 1}, "2011-06-01 10:15:00");
    EXPECT_EQ(report.projectName, "Pruefbericht: Halle");
    // A missing field gives a marker of its own, so it cannot be mistaken for a field with an
    // empty value.
    const auto field = [&](const std::string& label) -> std::string {
        for (const ReportField& f : report.fields) {
            if (f.label == label)
                return f.value;
        }
        return "(none)";
    };
    EXPECT_EQ(field("Geprueft:"), "2011-06-01 10:15:00");
    EXPECT_EQ(field("Schluessel:"), "Uhr A");
    EXPECT_EQ(field("Ergebnis:"), "4 Unterschiede auf Kanal 1 und 3, an 10 Tagen");
    EXPECT_EQ(field("Gedruckt:"), "(none)");
    EXPECT_EQ(report.headers, (std::vector<std::string>{"Betrifft", "Unterschiede"}));
    // Five rows stand against the 4 in the result, because the minutes get a row but no count. The
    // assertion stops the test before rows are indexed that may not exist.
    ASSERT_EQ(report.rows.size(), 5u);
    EXPECT_EQ(report.rows[0][0].text, "Kanal 1");
    EXPECT_EQ(report.rows[0][1].text.rfind("Nur Schluessel: ", 0), 0u) << report.rows[0][1].text;
    EXPECT_EQ(report.rows[3][0].text, "Kanal 3");
    // This test writes no text for an empty name, so the row ends after "statt " where the
    // sections test expects "(leer)".
    EXPECT_EQ(report.rows[3][1].text, "Name TOR statt ");
}

struct MarksCase {
    // Becomes the suffix of the generated test's name, so it has to be unique in the suite and
    // made of letters, digits or underscores.
    const char* name;
    ViewKind view;
    // View week, then day from Monday = 0: {1, 4} is Friday 7 January, the last differing day of
    // the first week, and {1, 5} the Saturday after it.
    ViewSelection selection;
    std::vector<int> marked;  // the steps of channel 1 that are marked
};

class ComparisonMarksTest : public ::testing::TestWithParam<MarksCase> {};

TEST_P(ComparisonMarksTest, MarkTheStepsWithADifferingMinute) {
    const MarksCase& c = GetParam();
    const ComparisonMarks marks = MarksForView(c.view, Differing(), c.selection);
    std::vector<int> marked;
    // The number of steps depends on the view, 53 columns for a year and 1440 minutes for a day,
    // so the loop follows the size of the marks.
    for (std::size_t step = 0; step < marks[0].size(); ++step) {
        if (marks[0][step] != 0)
            marked.push_back(static_cast<int>(step));
    }
    EXPECT_EQ(marked, c.marked);
    // Channel 3 must stay unmarked too, although its name differs: marks come from differing
    // minutes alone.
    for (std::size_t k = 1; k < kChannels; ++k)
        EXPECT_EQ(std::count(marks[k].begin(), marks[k].end(), 1), 0) << k;
}

std::vector<int> Range(int from, int to) {
    std::vector<int> steps;
    for (int s = from; s <= to; ++s)
        steps.push_back(s);
    return steps;
}

std::vector<int> WeekdayMornings() {
    std::vector<int> steps;
    for (int day = 0; day < 5; ++day) {
        // Six steps cover the hour, so a step is ten minutes and 36 is 06:00; 42 would be 07:00
        // and is left out.
        for (int s = 36; s < 42; ++s)
            steps.push_back(day * kWeekStepsPerDay + s);
    }
    return steps;
}

INSTANTIATE_TEST_SUITE_P(
    Views, ComparisonMarksTest,
    ::testing::Values(MarksCase{"Year", ViewKind::Year, {1, 0}, {1, 2}},
                      MarksCase{"Week", ViewKind::Week, {2, 0}, WeekdayMornings()},
                      MarksCase{"WeekWithout", ViewKind::Week, {3, 0}, {}},
                      MarksCase{"Day", ViewKind::Day, {1, 4}, Range(6 * 60, 6 * 60 + 59)},
                      MarksCase{"Weekend", ViewKind::Day, {1, 5}, {}}),
    [](const ::testing::TestParamInfo<MarksCase>& info) { return info.param.name; });

// 1 January 2011 shows in the year strip's first column and on its own day; week 52 of 2011
// ends on Sunday 1 January 2012, a day the minute grids of 2011 do not hold, where it must not
// show again.
TEST(ComparisonMarks, DaysOutsideTheYearStayUnmarked) {
    KeyComparison comparison;
    comparison.year = kYear;
    // Minutes 0 to 1439 are the whole of the first day, and the project is off while the key is
    // on.
    comparison.minutes.push_back({0, 1440, {{0, 1439, true, false}}});  // 1 January 2011
    const ComparisonMarks year = MarksForView(ViewKind::Year, comparison, {1, 0});
    ASSERT_EQ(year[0].size(), 53u);
    EXPECT_EQ(year[0][0], 1);
    EXPECT_EQ(std::count(year[0].begin(), year[0].end(), 1), 1);
    const ComparisonMarks saturday = MarksForView(ViewKind::Day, comparison, {0, 5});
    EXPECT_EQ(std::count(saturday[0].begin(), saturday[0].end(), 1), 1440);
    // Week 52 runs from Monday 26 December to Sunday 1 January 2012. That Sunday would start at
    // minute 365 * 1440 = 525600, one past the last minute of 2011, and must not wrap round to the
    // marked 1 January.
    const ComparisonMarks week = MarksForView(ViewKind::Week, comparison, {52, 0});
    EXPECT_EQ(std::count(week[0].begin(), week[0].end(), 1), 0);
    const ComparisonMarks sunday = MarksForView(ViewKind::Day, comparison, {52, 6});
    EXPECT_EQ(std::count(sunday[0].begin(), sunday[0].end(), 1), 0);
}

}  // namespace
}  // namespace vorlan
