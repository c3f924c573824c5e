// The calendar strips of the installer's project: building the week and day grids from the
// minute grids and painting the year, week and day charts into images of their size, each
// alone and the three together (the redraw after a recalculation).
//
//   build/bin/bench_views --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "controls/strip_painter.h"
#include "evaluation/schalt_to_min.h"
#include "installer_project.h"
#include "resources/colour_file.h"
#include "support/scripted_user.h"

namespace vorlan {
namespace {

constexpr int kChartHeight = 96;

// The evaluated project with the shipped colours and texts, week 22 (with Whit Monday) and
// its Tuesday selected.
struct StripsFixture {
    StripsFixture() : texts(std::string(VORLAN_SOURCE_DIR) + "/data/INI/Deutsch/") {
        test::ScriptedUser port;
        CSchaltToMin(state, port)
            .Evaluate(test::InstallerProject(), {true, true, true, true}, false);
        state.farben = ReadColourTable(CVermischtes(std::string(VORLAN_SOURCE_DIR) + "/data/INI/"));
        FillYear();
    }

    // Weekly programs all year with the three school holidays, as the editor fills the grid.
    void FillYear() {
        const std::int32_t weekly = PackColour(state.farben[ColourKey::SCHALTZEIT]);
        const std::int32_t holiday = PackColour(state.farben[ColourKey::FERIEN]);
        for (YearChannel& channel : year) {
            channel.farbe.fill(weekly);
            for (const auto [from, to, startDay, endDay] :
                 {std::array{13, 14, 1, 7}, std::array{29, 35, 1, 7}, std::array{52, 52, 1, 2}}) {
                for (int w = from; w <= to; ++w)
                    channel.farbe[static_cast<std::size_t>(w - 1)] = holiday;
                channel.symbol[static_cast<std::size_t>(from - 1)] = marker::kBegins;
                channel.starttag[static_cast<std::size_t>(from - 1)] =
                    static_cast<std::uint8_t>(startDay);
                channel.symbol[static_cast<std::size_t>(to - 1)] = marker::kEnds;
                channel.starttag[static_cast<std::size_t>(to - 1)] =
                    static_cast<std::uint8_t>(endDay);
            }
        }
    }

    void Paint(ChartMode mode, const YearGrid* yearGrid, const TraceGrid* trace) {
        const StripGeometry g = StripGeometry::ForMode(mode, kChartHeight);
        QImage& image = images[static_cast<std::size_t>(mode) - 1];
        if (image.width() != g.Width())
            image = QImage(g.Width(), g.Height(), QImage::Format_RGB32);
        QPainter painter(&image);
        PaintChart(painter, g, {mode, &state.farben, yearGrid, selection.week, trace});
    }
    void YearStrip() { Paint(ChartMode::Year, &year, nullptr); }
    void WeekStrip() {
        BuildWeekGrid(state, texts, selection.week, week);
        Paint(ChartMode::Week, nullptr, &week);
    }
    void DayStrip() {
        BuildDayGrid(state, texts, DayOfViewWeek(state.bezugsJahr, selection.week, selection.day),
                     day);
        Paint(ChartMode::Day, nullptr, &day);
    }

    ProjectState state = test::QuinState();
    ViewSelection selection{22, 1};
    CVermischtes texts;
    YearGrid year{};
    TraceGrid week;
    TraceGrid day;
    std::array<QImage, 4> images;
};

StripsFixture& Fixture() {
    static StripsFixture fixture;
    return fixture;
}

void BM_YearStrip(benchmark::State& bench) {
    StripsFixture& f = Fixture();
    for (auto _ : bench)
        f.YearStrip();
}

void BM_WeekStrip(benchmark::State& bench) {
    StripsFixture& f = Fixture();
    for (auto _ : bench)
        f.WeekStrip();
}

void BM_DayStrip(benchmark::State& bench) {
    StripsFixture& f = Fixture();
    for (auto _ : bench)
        f.DayStrip();
}

// Target: at most 10 ms, so that a recalculation and the redraw of all strips fit one frame.
void BM_AllStrips(benchmark::State& bench) {
    StripsFixture& f = Fixture();
    for (auto _ : bench) {
        f.YearStrip();
        f.WeekStrip();
        f.DayStrip();
    }
}

BENCHMARK(BM_YearStrip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeekStrip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DayStrip)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllStrips)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vorlan
