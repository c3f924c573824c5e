// Build an image from random valid projects of every family and import it again.
//
// Compared, per channel, as multisets: kind, mode, state; time of day (hour and minute) and
// weekdays of weekly and special-day entries; impulse length (minutes and seconds); cycle
// number; astro offset; day and month of dates; the additional options. Also the channel names
// and the active cycles with their times. Not compared, because the key does not keep them:
// the year of dates (fixed dates and periods come back in 2004, Easter-relative periods in the
// project year), the astro times (computed anew for the reference date), the order of entries
// and how entries share channels (records that are equal on several channels come back as one
// entry, first channel first).
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "datakey/key_import.h"
#include "datakey_test_support.h"
#include "project/channel_lists.h"
#include "project/project_file_open.h"
#include "timecalc/date_tools.h"

namespace vorlan {
namespace {

constexpr std::array<bool, kChannels> kAllChannels = {true, true, true, true};

// Draws random but valid projects and entries for one family. Project has to run first: Entry
// needs its channel count, year and active cycles, and expectedNames is filled there. The draws
// come from one seeded engine, so a failing family and seed can be repeated, but adding or moving
// a draw changes everything drawn after it.
class Generator {
  public:
    Generator(unsigned seed, int family) : m_rng(seed), m_family(family) {}

    // Both ends are included.
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }
    bool Chance(int percent) { return Between(1, 100) <= percent; }

    ProjectState Project() {
        ProjectState state;
        state.modellFamilie = m_family;
        // Bit 1 picks the alternative layout in about 30 of 100 projects. The largest value is
        // 0xFF80 | 0x12 = 0xFF92, so the code never becomes 0xFFFF, which is what a key full of
        // 0xFF bytes would show.
        state.uhrTypCode = (Between(0, 0x1FF) << 7) | (Chance(30) ? 0x02 : 0x00) | 0x10;
        state.kanalAnzahl = Between(1, 4);
        state.bezugsJahr = Between(2004, 2030);
        // More than the 301 records a key can hold, so the place limit never refuses an entry
        // here.
        state.maxPlaetze = 400;
        state.location = {50, 7, 'N', 8, 16, 'E', 1};
        // The names below use only 'B' and 'Ä'. Both are in this table, because a character
        // without a pair would end the name when it is read back.
        for (int k = 0; k < 4; ++k) {
            state.zeichenTabelle[k] = {0x41 + k, static_cast<char32_t>(U'A' + k)};
        }
        state.zeichenTabelle[4] = {0x5B, U'Ä'};
        expectedNames = {};
        for (int k = 0; k < state.kanalAnzahl; ++k) {
            state.kanalNameGesetzt[k] = Chance(70) ? 1 : 0;
            // Up to 25 characters, so that some names exceed the 21 that the key keeps.
            const int length = Between(0, 25);
            for (int n = 0; n < length; ++n) {
                const char* character = Chance(20) ? "Ä" : "B";
                state.kanalName[k] += character;
                // n counts characters, not bytes: 'Ä' adds two bytes to the string but one to the
                // length.
                if (n < 21 && state.kanalNameGesetzt[k] != 0)
                    expectedNames[k] += character;
            }
        }
        // Mode never picks a cycle for the Tala astro family, so its projects get none.
        if (m_family != familie::kTalaAstro) {
            for (int n = 0; n < 4; ++n) {
                state.zyklen.SetActive(n, Chance(60));
                // 35999 seconds are 9:59:59. Inactive cycles get times too, but those are not
                // compared later.
                state.zyklen.SetPulse(n, RandomSeconds(1, 35999));
                state.zyklen.SetPause(n, RandomSeconds(1, 35999));
            }
        }
        return state;
    }

    m_felder Entry(const ProjectState& state) {
        m_felder e;
        e.belegt = 1;
        // Draws again until at least one channel is set; an entry without a channel would take no
        // place and leave no record.
        do {
            for (int k = 0; k < state.kanalAnzahl; ++k)
                e.kanal[k] = Chance(40) ? 1 : 0;
        } while (PlacesOf(e, kAllChannels) == 0);
        e.art = Kind();
        // A period has a state and two dates but neither mode nor time of day, so it is finished
        // here.
        if (e.art == art::kPeriod) {
            e.schaltzustand = Chance(50) ? 1 : 0;
            // The two dates are drawn independently, so the first may be the later one in the
            // year.
            e.datumVon = RandomDate(state.bezugsJahr);
            e.datumBis = RandomDate(state.bezugsJahr);
            if (m_family >= familie::kMero)
                e.zusatz = OneOption(true, true, false);
            return e;
        }
        e.modus = Mode(e.art, state.zyklen);
        // A special-day range is done here as well. Its state stays at the default, and Kept
        // leaves it out.
        if (e.modus == modus::kSpecialDayRange) {
            e.datumVon = RandomDate(state.bezugsJahr);
            e.datumBis = RandomDate(state.bezugsJahr);
            e.zusatz = OneOption(true, true, false);
            return e;
        }
        e.uhrzeit = DateTime::TimeOnDayZero(Between(0, 23), Between(0, 59), 0);
        e.schaltzustand = Chance(50) ? 1 : 0;
        if (e.art == art::kDate) {
            e.datumVon = RandomDate(state.bezugsJahr);
            e.zusatz = OneOption(true, false, true);
        } else {
            for (std::uint8_t& day : e.tage)
                day = Chance(60) ? 1 : 0;
            // Must agree with the seven day flags, since Kept compares both.
            e.alleTage = std::count(e.tage.begin(), e.tage.end(), 1) == 7 ? 1 : 0;
        }
        if (e.modus == modus::kImpulse) {
            e.schaltzustand = 1;
            // At most 59:59, because an impulse length is compared in minutes and seconds only.
            e.impulsDauer = RandomSeconds(1, 3599);
        } else if (e.modus == modus::kCycle) {
            e.schaltzustand = 1;
            // Ends because Mode returns kCycle only when at least one cycle is active.
            do {
                e.zyklusNr = Between(0, 3);
            } while (!state.zyklen.IsActive(e.zyklusNr));
        } else if (e.modus == modus::kAstro) {
            e.astroOffset = Between(-90, 90);
        }
        return e;
    }

    // The names as the key gives them back: cut to 21 characters, empty when not written.
    std::array<std::string, 4> expectedNames;

  private:
    // Splits seconds into a clock time: 35999 gives 35999 / 3600 = 9 hours, 599 % 60 = 59 minutes
    // and 59 seconds.
    DateTime RandomSeconds(int low, int high) {
        const int s = Between(low, high);
        return DateTime::TimeOn1980(s / 3600, s / 60 % 60, s % 60);
    }

    // Covers the year from 1 January to 31 December, 29 February included. That day survives the
    // import because 2004, the year fixed dates come back in, is a leap year too.
    DateTime RandomDate(int year) {
        return CMyDateTimeTools().AddDays(DateTime::FromDate(year, 1, 1),
                                          Between(0, CMyDateTimeTools().DaysInYear(year) - 1));
    }

    // Sets one option at most. A draw of 3, or of an option the caller does not allow, leaves all
    // three at zero.
    std::array<std::uint8_t, 3> OneOption(bool first, bool second, bool third) {
        std::array<std::uint8_t, 3> z{};
        const int which = Between(0, 3);
        if ((which == 0 && first) || (which == 1 && second) || (which == 2 && third))
            z[which] = 1;
        return z;
    }

    int Kind() {
        // Quin mixes all kinds from 1 to 12 with the period and weekly kinds that the other
        // families are limited to.
        if (m_family == familie::kQuin && Chance(60))
            return Between(1, 12);
        return Chance(25) ? art::kPeriod : art::kWeekly;
    }

    int Mode(int kind, const CZyklus& zyklen) {
        if (m_family == familie::kTalaAstro) {
            const int modes[] = {modus::kSwitch, modus::kAstro, modus::kNight};
            return modes[Between(0, 2)];
        }
        bool anyCycle = false;
        for (int n = 0; n < 4; ++n)
            anyCycle = anyCycle || zyklen.IsActive(n);
        // Draws until the mode suits the project and the kind: no astro outside the Tala astro
        // family, cycles only if one is active, special-day ranges only from kFirstSpecialDay on.
        for (;;) {
            const int m = Between(0, 4);
            if (m == modus::kAstro)
                continue;
            if (m == modus::kCycle && !anyCycle)
                continue;
            if (m == modus::kSpecialDayRange && kind < art::kFirstSpecialDay)
                continue;
            return m;
        }
    }

    std::mt19937 m_rng;
    int m_family;
};

std::string DayMonth(const DateTime& date) {
    return date.Format("%d.%m.");
}

// What the key keeps of an entry on one channel.
std::string Kept(const m_felder& e) {
    std::string text = "art " + std::to_string(e.art) + " modus " + std::to_string(e.modus);
    const bool dated = e.art == art::kPeriod || e.modus == modus::kSpecialDayRange;
    if (dated) {
        text += " " + DayMonth(e.datumVon) + "-" + DayMonth(e.datumBis);
    } else {
        // The time of an astro entry is computed anew on import, so only its offset is compared.
        if (e.modus != modus::kAstro)
            text += " " + e.uhrzeit.Format("%H:%M");
        if (e.art == art::kDate) {
            text += " " + DayMonth(e.datumVon);
        } else {
            text += " days ";
            for (std::uint8_t day : e.tage)
                text += day != 0 ? '1' : '0';
            text += e.alleTage != 0 ? " all" : "";
        }
    }
    if (e.modus != modus::kSpecialDayRange)
        text += " state " + std::to_string(e.schaltzustand);
    if (e.modus == modus::kImpulse)
        text += " impulse " + e.impulsDauer.Format("%M:%S");
    if (e.modus == modus::kCycle)
        text += " cycle " + std::to_string(e.zyklusNr);
    if (e.modus == modus::kAstro)
        text += " offset " + std::to_string(e.astroOffset);
    // Entry never gives options to a weekly entry, so there is nothing to compare for that kind.
    if (e.art != art::kWeekly) {
        text += " options ";
        for (std::uint8_t option : e.zusatz)
            text += option != 0 ? '1' : '0';
    }
    return text;
}

// Writes one line per entry and channel, so an entry on channels 1 and 3 equals two entries with
// one channel each. Sorting removes the order, while duplicates stay and must match in number.
std::vector<std::string> PerChannel(const std::vector<m_felder>& entries) {
    std::vector<std::string> out;
    for (const m_felder& e : entries) {
        for (int k = 0; k < 4; ++k) {
            if (e.kanal[k] != 0)
                out.push_back(std::to_string(k + 1) + ": " + Kept(e));
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

int RecordsOf(const ProjectState& state) {
    int records = 0;
    for (const CSCData& list : state.kanalListen)
        records += static_cast<int>(list.Count());
    return records;
}

// Runs one project through the whole path: generate, build the channel lists, build the image,
// import it into a second project and compare. A failed ASSERT leaves this function only, so the
// remaining seeds still run.
void CheckRoundTrip(int family, unsigned seed) {
    SCOPED_TRACE("family " + std::to_string(family) + " seed " + std::to_string(seed));
    Generator generate(seed, family);
    ProjectState writer = generate.Project();
    const bool alternative = writer.TestClockTypeBit(1);
    std::vector<m_felder> entries;
    int places = 0;
    // Eighty entries on four channels would be 320 records, more than either layout holds, so the
    // check below is needed.
    for (int n = generate.Between(0, 80); n > 0; --n) {
        const m_felder entry = generate.Entry(writer);
        // Stops before the entry that would overrun the key, 301 records or 204 in the alternative
        // layout. This is why nothing may be dropped when the image is built.
        if (places + PlacesOf(entry, kAllChannels) > SlotCapacity(alternative))
            break;
        places += PlacesOf(entry, kAllChannels);
        entries.push_back(entry);
    }
    BuildChannelLists(entries, writer);
    // One record per entry and channel, so the channel lists together must hold exactly the places
    // counted above.
    ASSERT_EQ(RecordsOf(writer), places);
    const BuiltImage built = BuildImage(writer, {true, true, true, true});
    ASSERT_EQ(built.dropped, 0);

    test::TextFolder folder;
    test::ScriptedUser port;
    // Gets only the settings the import depends on. Names and cycles stay at their defaults, so
    // that a match can come only from the key.
    ProjectState reader;
    reader.modellFamilie = writer.modellFamilie;
    reader.uhrTypCode = writer.uhrTypCode;
    reader.kanalAnzahl = writer.kanalAnzahl;
    reader.bezugsJahr = writer.bezugsJahr;
    reader.maxPlaetze = writer.maxPlaetze;
    reader.location = writer.location;
    reader.zeichenTabelle = writer.zeichenTabelle;
    PlaceCountingSink sink(reader, folder.texts, port);
    ASSERT_TRUE(ImportDataKey(built.image, reader, DateTime::FromDate(writer.bezugsJahr, 3, 1),
                              folder.texts, port, sink));
    // No message at all: the image was accepted and the sink refused no entry.
    EXPECT_TRUE(port.shown.empty());
    EXPECT_EQ(PerChannel(sink.Entries()), PerChannel(entries));
    // Joining equal records changes the number of entries but not the places they take.
    EXPECT_EQ(reader.belegtePlaetze, places);

    // Runs over all four channels, including those beyond the project's channel count, whose
    // expected names are empty.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(reader.kanalName[k], generate.expectedNames[k]) << "channel " << k + 1;
        EXPECT_EQ(reader.zyklen.IsActive(k), writer.zyklen.IsActive(k));
        // The import leaves the times of inactive cycles as they were in the reader, so comparing
        // them would say nothing about the key.
        if (writer.zyklen.IsActive(k)) {
            EXPECT_EQ(reader.zyklen.PulseText(k), writer.zyklen.PulseText(k));
            EXPECT_EQ(reader.zyklen.PauseText(k), writer.zyklen.PauseText(k));
        }
    }
}

TEST(KeyRoundTrip, EveryFamilyGetsItsEntriesBack) {
    // Relies on the family constants being consecutive numbers from kTalaAstro to kQuin.
    for (int family = familie::kTalaAstro; family <= familie::kQuin; ++family) {
        for (unsigned seed = 1; seed <= 30; ++seed)
            CheckRoundTrip(family, seed);
    }
}

}  // namespace
}  // namespace vorlan
