/*
 * Checks the fixed byte layout of an entry in the project file and the rule for when an entry
 * takes part. SampleEntry supplies one entry for all the tests; EncodeFelder writes it to bytes
 * that are compared offset by offset, and DecodeFelder must restore it from them.
 */
#include "project/entry.h"

#include <gtest/gtest.h>

#include "timecalc/byte_codec.h"

namespace vorlan {
namespace {

m_felder SampleEntry() {
    m_felder e;
    e.geloescht = 0;
    e.belegt = 1;
    e.art = 2;
    e.modus = 1;
    e.schaltzustand = 1;
    e.uhrzeit = DateTime::TimeOnDayZero(6, 30, 0);
    e.datumVon = DateTime::FromDate(2011, 12, 24);
    // A null date, so that a status other than the normal one is stored as well.
    e.datumBis = DateTime(0.0, DateTime::null);
    e.alleTage = 0;
    e.tage = {1, 0, 1, 0, 1, 0, 1};
    e.impulsDauer = DateTime::TimeOn1980(0, 1, 30);
    e.zyklusNr = -1;
    e.kanal = {1, 0, 0, 1};
    e.astroReserve = 0;
    e.astroOffset = -45;
    e.astroZeit = DateTime::TimeOnDayZero(21, 40, 0);
    e.zusatz = {0, 0, 1};
    return e;
}

TEST(Entry, LayoutPutsEveryFieldAtItsOffset) {
    const m_felder e = SampleEntry();
    const FelderBytes bytes = EncodeFelder(e);
    EXPECT_EQ(bytes[1], 1);
    EXPECT_EQ(GetU32(bytes, 4), 2u);
    EXPECT_EQ(GetU32(bytes, 8), 1u);
    EXPECT_EQ(bytes[12], 1);
    EXPECT_EQ(GetDouble(bytes, 16), e.uhrzeit.Value());  // not 8-aligned in the file
    EXPECT_EQ(GetDouble(bytes, 28), e.datumVon.Value());
    // A time takes 12 bytes, a double followed by a 32-bit status. datumBis starts at 40, which
    // puts its status at 48.
    EXPECT_EQ(GetU32(bytes, 48), 2u);  // status of datumBis
    EXPECT_EQ(bytes[53], 1);
    EXPECT_EQ(bytes[59], 1);
    EXPECT_EQ(GetDouble(bytes, 60), e.impulsDauer.Value());
    // The cycle number -1 is stored as a 32-bit two's complement value.
    EXPECT_EQ(GetU32(bytes, 72), 0xFFFFFFFFu);
    EXPECT_EQ(bytes[76], 1);
    EXPECT_EQ(bytes[79], 1);
    EXPECT_EQ(static_cast<std::int32_t>(GetU32(bytes, 84)), -45);
    EXPECT_EQ(GetDouble(bytes, 88), e.astroZeit.Value());
    EXPECT_EQ(bytes[102], 1);
    for (std::size_t padding : {2u, 3u, 13u, 14u, 15u, 103u})
        EXPECT_EQ(bytes[padding], 0);
}

TEST(Entry, DecodeIsTheInverseOfEncode) {
    const m_felder e = SampleEntry();
    const FelderBytes bytes = EncodeFelder(e);
    EXPECT_EQ(DecodeFelder(bytes), e);
    // Comparing the bytes again doesn't depend on the equality operator of m_felder.
    EXPECT_EQ(EncodeFelder(DecodeFelder(bytes)), bytes);
}

TEST(Entry, TakesPart) {
    m_felder e = SampleEntry();
    EXPECT_TRUE(e.TakesPart());
    e.geloescht = 1;
    EXPECT_FALSE(e.TakesPart());
    // Cleared again so that the last check fails through belegt alone.
    e.geloescht = 0;
    e.belegt = 0;
    EXPECT_FALSE(e.TakesPart());
}

}  // namespace
}  // namespace vorlan
