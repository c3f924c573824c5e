/*
 * Ranks entries that meet on one channel in the same minute. Dominates compares by art first and
 * turns to WeeklyDominates when both are weekly, where modus and state decide. Neither function
 * keeps state: the walk offers hits in list order, so true on a tie lets the later entry win and
 * false keeps the earlier one.
 */
#include "evaluation/precedence.h"

namespace vorlan {

namespace {

// Between two weekly entries of one minute: OFF usually beats ON, a shorter impulse a longer
// one, a higher cycle number a lower one.
bool WeeklyDominates(const EntryFacts& n, bool nOn, const EntryFacts& c, bool cOn) {
    const bool offBeatsOn = !nOn && cOn;
    switch (n.modus) {
        // A weekly ON displaces just a cycle, whereas OFF also displaces impulse, astro and night
        // entries, and another switch entry if that is ON.
        case modus::kSwitch:
            if (nOn)
                return c.modus == modus::kCycle;
            switch (c.modus) {
                case modus::kSwitch:
                    return cOn;
                case modus::kImpulse:
                case modus::kCycle:
                case modus::kAstro:
                case modus::kNight:
                    return true;
                default:
                    return false;
            }
        case modus::kImpulse:
            switch (c.modus) {
                case modus::kSwitch:
                    return cOn;
                case modus::kImpulse:
                    // In equal states 20 seconds displace 60, but not the reverse; equal lengths
                    // go to the later entry.
                    return nOn == cOn ? n.ImpulseLength() <= c.ImpulseLength() : offBeatsOn;
                case modus::kAstro:
                    return offBeatsOn;
                case modus::kCycle:
                case modus::kNight:
                    return true;
                default:
                    return false;
            }
        case modus::kAstro:
            switch (c.modus) {
                case modus::kSwitch:
                    return cOn;
                case modus::kImpulse:
                case modus::kAstro:
                    return offBeatsOn;
                case modus::kCycle:
                case modus::kNight:
                    return true;
                default:
                    return false;
            }
        case modus::kCycle:
            return c.modus == modus::kCycle && n.zyklusNr >= c.zyklusNr;
        // Night entries end up here and displace no other weekly entry.
        default:
            return false;
    }
}

}  // namespace

bool Dominates(const EntryFacts& n, bool nOn, const CurrentEntry& current, const DayCover& cover) {
    // The first hit of a minute meets no rival, whatever its art.
    if (current.none)
        return true;
    const EntryFacts& c = *current.facts;
    // Between two periods OFF wins: an ON period cannot displace one that is OFF, and equal states
    // go to the later entry.
    if (n.art == art::kPeriod)
        return c.art != art::kPeriod || !(nOn && !current.on);
    if (n.art == art::kDate)
        return c.art != art::kPeriod;
    if (n.art >= art::kFirstSpecialDay) {
        if (c.art == art::kPeriod)
            return false;
        if (n.modus == modus::kSpecialDayRange)
            return true;
        if (cover.maxArt > n.art)
            return false;
        return cover.HasArt(n.art);
    }
    if (n.art == art::kWeekly) {
        // Uses the state as written, because IsEffective may have turned a night entry's ON into
        // OFF.
        return c.art == art::kWeekly && WeeklyDominates(n, nOn, c, current.on);
    }
    return false;
}

}  // namespace vorlan
