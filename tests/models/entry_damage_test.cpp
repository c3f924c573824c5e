/*
 * Checks that DamageOf names the part of an entry that holds a value its family cannot have, and
 * reports None for a sound entry. One table supplies the cases: a builder makes a sound entry,
 * damaged() spoils one field of it where the builder cannot, and the loop at the end looks the
 * family up by number and compares the result. What counts as damage depends on the family, so
 * each case carries its own family number.
 */
#include "models/entry_damage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "project/project_state.h"
#include "support/entry_builder.h"

namespace vorlan {
namespace {

using test::Astro;
using test::Cycle;
using test::Impulse;
using test::Period;
using test::SpecialDays;
using test::Switch;

// A damaged byte in a sound entry: what the check must name, and nothing for the sound ones.
TEST(EntryDamageTest, NamesTheFieldThatLeftItsRange) {
    // Takes the entry by value, so the damage lands in the returned copy and each case starts from
    // its own builder result.
    const auto damaged = [](m_felder entry, const std::function<void(m_felder&)>& damage) {
        damage(entry);
        return entry;
    };
    // Keeps the value and replaces only the status, so a case that uses it can fail on nothing but
    // the status.
    const auto badStatus = [](DateTime& value) { value = DateTime(value.Value(), 0x100); };
    // Cycle numbers count from 0, so Cycle(3, ...) is the fourth and sound while Cycle(4, ...) is
    // the fifth and damage. An astro offset of -45 passes and 91 does not.
    const struct {
        const char* what;
        int familie;
        m_felder entry;
        EntryDamage expected;
    } cases[] = {
        {"sound switch", familie::kQuin, Switch(true, 6, 30), EntryDamage::None},
        {"sound period", familie::kMero, Period(true, {1, 7}, {15, 8}), EntryDamage::None},
        {"sound special days", familie::kQuin, SpecialDays(7, {29, 3}, {1, 4}), EntryDamage::None},
        {"sound astro", familie::kTalaAstro, Astro(true, 7, 40).Offset(-45), EntryDamage::None},
        {"sound cycle", familie::kMero, Cycle(3, 8, 0), EntryDamage::None},
        // A period has no time: whatever its time field holds is no damage.
        {"period without a time", familie::kTalaList,
         damaged(Period(true, {1, 7}, {15, 8}), [&](m_felder& e) { badStatus(e.uhrzeit); }),
         EntryDamage::None},
        {"kind past the family's", familie::kMero,
         damaged(Switch(true, 6, 30), [](m_felder& e) { e.art = 7; }), EntryDamage::Kind},
        {"negative kind", familie::kQuin,
         damaged(Switch(true, 6, 30), [](m_felder& e) { e.art = -1; }), EntryDamage::Kind},
        {"astro in a list clock", familie::kMero,
         damaged(Switch(true, 6, 30), [](m_felder& e) { e.modus = modus::kAstro; }),
         EntryDamage::Mode},
        {"cycle where there are none", familie::kTalaAstro,
         damaged(Switch(true, 6, 30), [](m_felder& e) { e.modus = modus::kCycle; }),
         EntryDamage::Mode},
        {"time with a damaged status", familie::kQuin,
         damaged(Switch(true, 6, 30), [&](m_felder& e) { badStatus(e.uhrzeit); }),
         EntryDamage::Time},
        {"time far outside the calendar", familie::kQuin,
         damaged(Switch(true, 6, 30), [](m_felder& e) { e.uhrzeit = DateTime(1e300, 0); }),
         EntryDamage::Time},
        {"time not a number", familie::kQuin,
         damaged(Switch(true, 6, 30), [](m_felder& e) { e.uhrzeit = DateTime(std::nan(""), 0); }),
         EntryDamage::Time},
        {"period end", familie::kMero,
         damaged(Period(true, {1, 7}, {15, 8}), [&](m_felder& e) { badStatus(e.datumBis); }),
         EntryDamage::Date},
        {"impulse length", familie::kQuin,
         damaged(Impulse(12, 0, 5, 30), [&](m_felder& e) { badStatus(e.impulsDauer); }),
         EntryDamage::Impulse},
        {"fifth cycle", familie::kMero, Cycle(4, 8, 0), EntryDamage::Cycle},
        {"offset past 90", familie::kTalaAstro, Astro(true, 7, 40).Offset(91),
         EntryDamage::AstroOffset},
        {"channel byte", familie::kQuin,
         damaged(Switch(true, 6, 30), [](m_felder& e) { e.kanal[2] = 0x41; }), EntryDamage::Flags},
        {"weekday byte", familie::kTalaList,
         damaged(Switch(true, 6, 30), [](m_felder& e) { e.tage[6] = 0xFF; }), EntryDamage::Flags},
    };
    // The result of Family is dereferenced directly, so a new case must use a family number that
    // exists.
    for (const auto& c : cases)
        EXPECT_EQ(DamageOf(c.entry, *Family(c.familie)), c.expected) << c.what;
}

}  // namespace
}  // namespace vorlan
