#pragma once

// Random projects for the differential test and fuzz target. Values are drawn mostly from small
// sets of times and dates where the rules have edges (midnight, the year's first and last minute,
// 29 February, the same minute for several entries), so that entries meet often.

#include <array>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "evaluation/evaluation.h"
#include "timecalc/cycles.h"
#include "timecalc/date_tools.h"

namespace vorlan::test {

struct RandomProject {
    int year = 2000;
    CZyklus zyklen;
    std::vector<m_felder> entries;
    WriteChannels writeChannels{};
};

// Draws from `Source`, a callable that gives unsigned numbers: a seeded generator for the
// differential test, the fuzzer's input bytes for the differential fuzz target.
template <class Source>
class BasicRandomProjectMaker {
  public:
    // Tala astro projects (family 1) are drawn with more astro and fixed-time entries.
    BasicRandomProjectMaker(Source source, int modellFamilie)
        : m_rng(std::move(source)), m_talaAstro(modellFamilie == familie::kTalaAstro) {}

    RandomProject Make() {
        RandomProject project;
        // Leap years (2000, 2012, 2024) and others, among them 2100, which divides by 4 but has no
        // 29 February.
        static constexpr int kYears[] = {1999, 2000, 2011, 2012, 2023, 2024, 2100};
        project.year = kYears[Below(std::size(kYears))];
        for (int slot = 0; slot < CZyklus::kSlots; ++slot) {
            project.zyklen.SetActive(slot, Chance(70));
            project.zyklen.SetPulse(slot, CycleTime());
            project.zyklen.SetPause(slot, CycleTime());
        }
        // 15 % of projects have one entry, 0.85 * 0.85 = about 72 % have 2 to 8, and the remaining
        // 13 % have 9 to 16.
        const int count = Chance(15) ? 1 : Chance(85) ? Between(2, 8) : Between(9, 16);
        for (int e = 0; e < count; ++e) {
            // Near copies of an earlier entry make entries meet in the same minute.
            if (e > 0 && Chance(35)) {
                // Below() needs a non-empty list, which e > 0 ensures. Variant() works on a copy,
                // so the chosen entry keeps its values.
                project.entries.push_back(Variant(project.entries[Below(project.entries.size())]));
            } else {
                project.entries.push_back(Entry());
            }
        }
        for (bool& box : project.writeChannels)
            box = Chance(75);
        return project;
    }

  private:
    // n is the divisor and must not be 0. The result lies in 0 to n - 1.
    int Below(std::size_t n) { return static_cast<int>(m_rng() % n); }
    // Both ends can be drawn: Between(-3, 12) is -3 + Below(16).
    int Between(int low, int high) { return low + Below(static_cast<std::size_t>(high - low + 1)); }
    bool Chance(int percent) { return Below(100) < percent; }

    DateTime CycleTime() {
        if (Chance(3))
            return DateTime::Invalid();
        static constexpr int kSeconds[] = {0, 1, 29, 30, 31, 59};
        return DateTime::TimeOn1980(Chance(10) ? 1 : 0, Between(0, 6),
                                    kSeconds[Below(std::size(kSeconds))]);
    }

    DateTime TimeOfDay() {
        if (Chance(2))
            return DateTime::Invalid();
        static constexpr int kHot[][2] = {{0, 0},   {0, 1},   {6, 0},  {6, 0},
                                          {12, 30}, {23, 58}, {23, 59}};
        if (Chance(75)) {
            const auto& t = kHot[Below(std::size(kHot))];
            return DateTime::TimeOnDayZero(t[0], t[1], Chance(20) ? Between(0, 59) : 0);
        }
        return DateTime::TimeOnDayZero(Between(0, 23), Between(0, 59), 0);
    }

    DateTime Date() {
        if (Chance(2))
            return DateTime::Invalid();
        static constexpr int kHot[][2] = {{1, 1}, {2, 1},   {3, 1},   {28, 2},  {29, 2}, {1, 3},
                                          {5, 3}, {24, 12}, {26, 12}, {30, 12}, {31, 12}};
        // The stored year does not matter; only day and month are placed in the project year.
        const int storedYear = Chance(50) ? 2000 : Between(1990, 2030);
        if (Chance(70)) {
            const auto& d = kHot[Below(std::size(kHot))];
            // The table holds day before month, while FromDate() takes year, month, day. 29
            // February does not exist in a stored year such as 2011, so it falls back to 2000, a
            // leap year.
            const DateTime date = DateTime::FromDate(storedYear, d[1], d[0]);
            return date.IsValid() ? date : DateTime::FromDate(2000, d[1], d[0]);
        }
        // Stopping at day 28 keeps the date valid in every month.
        return DateTime::FromDate(storedYear, Between(1, 12), Between(1, 28));
    }

    DateTime ImpulseLength() {
        if (Chance(3))
            return DateTime::Invalid();
        static constexpr int kMinutes[] = {0, 1, 2, 3, 10, 59};
        static constexpr int kSeconds[] = {0, 20, 30, 31, 40, 59};
        return DateTime::TimeOn1980(0, kMinutes[Below(std::size(kMinutes))],
                                    kSeconds[Below(std::size(kSeconds))]);
    }

    int Art() {
        const int roll = Below(100);
        if (roll < 33)
            return art::kWeekly;
        if (roll < 45)
            return art::kPeriod;
        if (roll < 57)
            return art::kDate;
        // 3 to 5 get 60 + 40 * 3 / 10 = 72 % of this branch, so that entries with the same art
        // often meet.
        if (roll < 97)
            return Chance(60) ? Between(3, 5) : Between(3, 12);
        return Chance(50) ? 13 : -1;
    }

    int Modus(int art) {
        if (art >= art::kFirstSpecialDay && art <= art::kLastSpecialDay && Chance(40)) {
            return modus::kSpecialDayRange;
        }
        if (Chance(3))
            return 6;
        // Percentages: each row adds up to 100, so a roll of 0 to 99 lands in one of its columns.
        // If a row fell short, the rest would go to modus::kSwitch.
        static constexpr int kWeights[2][6] = {{30, 18, 16, 16, 5, 15},   // modus 0..5
                                               {14, 10, 10, 30, 6, 30}};  // Tala astro
        int roll = Below(100);
        for (int m = 0; m < 6; ++m) {
            // In the first row a roll of 50 becomes 20, then 2, which is below 16: modus 2.
            if (roll < kWeights[m_talaAstro][m])
                return m;
            roll -= kWeights[m_talaAstro][m];
        }
        return modus::kSwitch;
    }

    m_felder Entry() {
        m_felder e;
        e.geloescht = Chance(5) ? 1 : 0;
        e.belegt = Chance(5) ? 0 : 1;
        e.art = Art();
        e.modus = Modus(e.art);
        e.schaltzustand = static_cast<std::uint8_t>(Chance(50) ? 1 : Chance(5) ? 2 : 0);
        e.uhrzeit = TimeOfDay();
        e.datumVon = Date();
        // Periods and special days mostly a few days long; some end before they begin.
        if (Chance(60) && e.datumVon.IsValid()) {
            // The sum can cross the year's end: 30 December plus 5 days gives 4 January. As only
            // day and month count, that end precedes the start in the project year.
            const DateTime end = CMyDateTimeTools().AddDays(e.datumVon, Between(-3, 12));
            e.datumBis = end;
        } else {
            e.datumBis = Date();
        }
        // Entries compare their weekday flags as a whole: draw them mostly from a few patterns.
        static constexpr std::uint8_t kPatterns[] = {0x7F, 0x7F, 0x1F, 0x60, 0x01, 0x00};
        const int pattern = Chance(75) ? kPatterns[Below(std::size(kPatterns))] : Below(128);
        for (int w = 0; w < 7; ++w)
            e.tage[w] = static_cast<std::uint8_t>(pattern >> w & 1);
        // Derived from the pattern so that the flag agrees with the seven days, also when
        // Below(128) gives 0x7F.
        e.alleTage = pattern == 0x7F ? 1 : 0;
        e.impulsDauer = ImpulseLength();
        e.zyklusNr = Chance(85) ? Between(0, 3) : Chance(50) ? -1 : Between(4, 9);
        const bool allChannels = Chance(25);
        for (auto& channel : e.kanal)
            channel = allChannels || Chance(45) ? 1 : 0;
        return e;
    }

    // The entry with one or two of its fields drawn anew.
    m_felder Variant(m_felder e) {
        const m_felder fresh = Entry();
        // Both changes may hit the same field; a switch state of 1 toggled twice is 1 again, which
        // leaves an exact copy.
        for (int change = Between(1, 2); change > 0; --change) {
            switch (Below(7)) {
                case 0:
                    e.schaltzustand = e.schaltzustand != 0 ? 0 : 1;
                    break;
                case 1:
                    // Drawn to go with the fresh entry's art, so it need not suit the art kept
                    // here.
                    e.modus = fresh.modus;
                    break;
                case 2:
                    e.art = fresh.art;
                    break;
                case 3:
                    e.impulsDauer = fresh.impulsDauer;
                    break;
                case 4:
                    e.kanal = fresh.kanal;
                    break;
                case 5:
                    e.zyklusNr = fresh.zyklusNr;
                    break;
                default:
                    e.datumBis = fresh.datumBis;
                    break;
            }
        }
        return e;
    }

    Source m_rng;
    bool m_talaAstro;
};

class RandomProjectMaker : public BasicRandomProjectMaker<std::mt19937_64> {
  public:
    RandomProjectMaker(std::uint64_t seed, int modellFamilie)
        : BasicRandomProjectMaker(std::mt19937_64(seed), modellFamilie) {}
};

}  // namespace vorlan::test
